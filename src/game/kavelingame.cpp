/*
 * Binds the game to a form's controls and holds the steps its handlers share. The constructor
 * looks the controls up by name; FormCreate must then fill the tile arrays before a board can be
 * painted. SetState and ShowOnTiles change the game's data and the screen together, and
 * ShowMessage stores a handler that MessageClosed runs later.
 */
#include "game/kavelingame.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

TKavelinGame::TKavelinGame(IForm &Form)
    : Form(Form), laMoves(Form.LabelNamed("laMoves")), laMove(Form.LabelNamed("laMove")),
      btStart(Form.ButtonNamed("btStart")),
      mGameNew(Form.MenuItemNamed("mGameNew")), LevelItems{&Form.MenuItemNamed("mOptionsLevel1"),
                                                           &Form.MenuItemNamed("mOptionsLevel2"),
                                                           &Form.MenuItemNamed("mOptionsLevel3")},
      IntervalItems{
          &Form.MenuItemNamed("mOptionsInterval1"), &Form.MenuItemNamed("mOptionsInterval2"),
          &Form.MenuItemNamed("mOptionsInterval3"), &Form.MenuItemNamed("mOptionsInterval4"),
          &Form.MenuItemNamed("mOptionsInterval5")},
      tiShow(Form.TimerNamed("tiShow")) {}

void TKavelinGame::FormCreate() {
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            Shapes[Row][Col] = &Form.ShapeNamed(CellName("shGrid", Row, Col));
            Texts[Row][Col] = &Form.StaticTextNamed(CellName("stGrid", Row, Col));
        }
    // Level 1 and 500, which is what ChooseInterval(1) sets: 500 * 1.
    SelectedLevel = 1;
    ShowInterval = 500;
    SeedRandom(Form.TickCount());
}

void TKavelinGame::SetState(TGameState Next) {
    State = Next;
    btStart.SetCaption(Tr(CaptionOf(Next)));
}

void TKavelinGame::ShowOnTiles(const TBoard &Shown) {
    ShowBoard(Shown, Shapes, Texts);
    OnView = Shown;
}

void TKavelinGame::ShowMessage(const TText &Title, std::u16string_view Text, THandler Then) {
    // Both members are set before the form is called, because a front end whose dialog blocks can
    // report the closing before that call returns.
    InDialog = true;
    AfterMessage = Then;
    Form.ShowMessage(Tr(Title), Text);
}

void TKavelinGame::MessageClosed() {
    if (!InDialog)
        return;
    InDialog = false;
    // The handler is taken out of AfterMessage before it runs, so it may open a message of its own
    // without losing the handler stored for that one.
    if (const THandler Then = std::exchange(AfterMessage, nullptr))
        (this->*Then)();
}

TKavelinGame::THandler TKavelinGame::HandlerNamed(std::string_view Name) {
#define KAVELIN_HANDLER_ROW(Name) {#Name, &TKavelinGame::Name},
    static constexpr std::pair<std::string_view, THandler> Handlers[] = {
        KAVELIN_HANDLERS(KAVELIN_HANDLER_ROW)};
#undef KAVELIN_HANDLER_ROW
    for (const auto &[HandlerName, Handler] : Handlers)
        if (HandlerName == Name)
            return Handler;
    // Written piece by piece: formatted output would bring all of printf into
    // the page's download for a message that a finished form never causes.
    std::fputs("kavelin: the form names the handler ", stderr);
    // A string_view need not end in a zero character, so the name is written by its length.
    std::fwrite(Name.data(), 1, Name.size(), stderr);
    std::fputs(", which the game does not have\n", stderr);
    std::abort();
}
