// Every handler of the window, by the name the form's connections and slots
// give it. The game declares them from this list and looks them up by name
// from it, so that a handler is named once in the code, beside the form.
//
// KAVELIN_HANDLERS(X) expands X(Name) for each handler, in the form's order.
#pragma once

// Applies X to one handler name after another with no separator between them, so the macro passed
// in must bring its own punctuation: with X(Name) defined as "void Name();" the list becomes a row
// of declarations, and with "#Name," a row of strings. A name added here reaches every place that
// expands the list. Each line but the last must end in its backslash, with nothing after it. A //
// comment inside the list would swallow all entries below it, because lines are joined before
// comments are removed. The cell handlers run row by row, from stGrid11Click to stGrid44Click.
#define KAVELIN_HANDLERS(X)                                                                        \
    X(FormCreate)                                                                                  \
    X(mGameNewClick)                                                                               \
    X(mGameExitClick)                                                                              \
    X(mOptionsLevel1Click)                                                                         \
    X(mOptionsLevel2Click)                                                                         \
    X(mOptionsLevel3Click)                                                                         \
    X(mOptionsInterval1Click)                                                                      \
    X(mOptionsInterval2Click)                                                                      \
    X(mOptionsInterval3Click)                                                                      \
    X(mOptionsInterval4Click)                                                                      \
    X(mOptionsInterval5Click)                                                                      \
    X(mHelpHelpClick)                                                                              \
    X(mHelpAboutClick)                                                                             \
    X(stGrid11Click)                                                                               \
    X(stGrid12Click)                                                                               \
    X(stGrid13Click)                                                                               \
    X(stGrid14Click)                                                                               \
    X(stGrid21Click)                                                                               \
    X(stGrid22Click)                                                                               \
    X(stGrid23Click)                                                                               \
    X(stGrid24Click)                                                                               \
    X(stGrid31Click)                                                                               \
    X(stGrid32Click)                                                                               \
    X(stGrid33Click)                                                                               \
    X(stGrid34Click)                                                                               \
    X(stGrid41Click)                                                                               \
    X(stGrid42Click)                                                                               \
    X(stGrid43Click)                                                                               \
    X(stGrid44Click)                                                                               \
    X(btStartClick)                                                                                \
    X(tiShowTimer)
