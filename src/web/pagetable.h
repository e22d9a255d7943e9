// What the script needs of the form description, generated from kavelin.ui
// with the page itself (generate/page.py): the connections of the
// controls' events to the game's handlers, and every text of the page that
// the player's language replaces, with the captions the controls start with. The places and sizes
// are the page's own business: its HTML and CSS hold them.
#pragma once

#include "texts/text.h"

#include <span>

struct TPageConnection {
    const char *Sender;
    const char *Slot;
};

// Where a text of the form goes: the element's text, an attribute of it, the
// document's title, or a part of a cell's name (its place, and the word for
// the free cell).
enum class TPageTextPlace { Content, Title, Label, Description, BlankName };

struct TPageText {
    const char *Id;
    TPageTextPlace Place;
    TText Text;
    // The tiles' numbers stay as the page writes them.
    bool Translated;
};

extern const std::span<const TPageConnection> PageConnections;
extern const std::span<const TPageText> PageTexts;
// The controls whose captions a screen reader is told of when they change:
// the push button, the label the form marks as a notification (the count)
// and the other label of its group, which a deal writes.
extern const char *const PageButton;
extern const char *const PageCountLabel;
extern const char *const PageDealLabel;
// The form's one timer, by its name, and the handler of its ticks.
extern const TPageConnection PageTimer;
