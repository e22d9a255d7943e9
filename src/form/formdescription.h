// The form description kavelin.ui as data, the way uic makes it code for Qt:
// the build generates the one table KavelinForm from it
// (form/generate/form_table.py), and a front end that lays its window out
// from data reads that table alone. All places, sizes and font heights are
// design units, pixels at 120 pixels per inch.
#pragma once

#include "form/colour.h"
#include "texts/text.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class TControlKind { StaticText, Label, Shape, Button };

struct TDesignRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
};

inline constexpr std::int32_t NoRightEdge = -1;

struct TControlDescription {
    TControlKind Kind;
    const char *Name;
    TDesignRect Box;
    // Character height and weight; a control without a font of its own has
    // the window's, written here too.
    std::int32_t FontHeight;
    bool Bold;
    TCaption Caption;
    // The fill of a shape.
    TColor Fill;
    // A label grows to the left rather than past this line.
    std::int32_t RightEdge;
    // The colour of the caption where the form gives one, on every scheme;
    // elsewhere the caption has the system's.
    bool OwnFontColor;
    TColor FontColor;
    // What assistive technology says of the control beyond its caption, and
    // what it calls it while the caption is empty; empty texts where the form
    // gives none.
    TCaption Description;
    TCaption BlankName;
};

struct TMenuEntryDescription {
    const char *Name;
    // The entry it opens from, by its place in the table; -1 for the menu bar.
    std::int32_t Parent;
    bool Submenu;
    TCaption Caption;
    bool Checked;
};

// What a control (Clicked) or a menu item (Triggered) does, and the timer's
// tick (Timeout), which the form gives by its timer rather than by a
// connection.
enum class TSignal { Clicked, Triggered, Timeout };

// The form's connection of a control's or menu item's event to the window's
// slot, which the game names the same.
struct TConnection {
    const char *Sender;
    TSignal Signal;
    const char *Slot;
};

// The window's one timer, which is not a control: its name, and the handler
// that each of its ticks runs.
struct TTimerDescription {
    const char *Name;
    const char *Handler;
};

struct TFormDescription {
    const char *ClassName;
    TCaption Caption;
    std::int32_t ClientWidth;
    std::int32_t ClientHeight;
    std::int32_t PlaceLeft;
    std::int32_t PlaceTop;
    std::span<const TControlDescription> Controls;
    // Depth first: every entry after the one it opens from, each menu's
    // entries in their order.
    std::span<const TMenuEntryDescription> Menu;
    std::span<const TConnection> Connections;
    TTimerDescription Timer;
};

extern const TFormDescription KavelinForm;

// The control, menu item or timer of Form by the name a front end asks for.
// A name the form does not have, or not as that kind, is a fault of the
// build: the program stops there, at start-up, naming it on stderr, the same
// in every front end (the page's program has no exceptions to throw).
const TControlDescription &FormControlNamed(const TFormDescription &Form, std::string_view Name,
                                            TControlKind Kind);
const TMenuEntryDescription &FormMenuItemNamed(const TFormDescription &Form, std::string_view Name);
const TTimerDescription &FormTimerNamed(const TFormDescription &Form, std::string_view Name);
// Stops the program the same way for a name that a front end found no
// control of; What is the kind in words ("static text").
[[noreturn]] void NoControlNamed(std::string_view What, std::string_view Name);
