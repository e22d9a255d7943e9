/*
 * Carries the game's writes to the page's elements and keeps here the state that must be read back
 * or compared: captions, and the timer's interval and switch.
 */
#include "domcontrols.h"

#include "dom.h"

void TDomCaption::Show(std::u16string_view Caption) {
    Text = Caption;
    ++Written;
    kavelin_dom_set_text(Id.c_str(), Caption.data(), static_cast<int>(Caption.size()));
}

TDomStaticText::TDomStaticText(std::string Id, std::u16string Shown, TNamer Namer)
    : TDomCaption(std::move(Id), std::move(Shown)), Namer(std::move(Namer)) {
    // Names the cell from its starting caption, before the game has written any.
    NameCell();
}

void TDomStaticText::SetCaption(std::u16string_view Caption) {
    Show(Caption);
    NameCell();
}

void TDomStaticText::NameCell() {
    if (!Namer)
        return;
    const std::u16string Named = Namer(Shown());
    kavelin_dom_set_attribute(Id.c_str(), "aria-label", Named.data(),
                              static_cast<int>(Named.size()));
}

void TDomShape::SetBrushColor(TColor Color) {
    // The form writes 0x00BBGGRR; the page takes red, green and blue in turn.
    const std::uint32_t Rgb = (Color & 0xFF) << 16 | (Color & 0xFF00) | (Color >> 16 & 0xFF);
    // For example, 0x00112233 becomes 0x332211: the lowest and third bytes change places and green
    // stays.
    kavelin_dom_set_fill(Id.c_str(), Rgb);
}

void TDomMenuItem::SetChecked(bool Checked) { kavelin_dom_set_checked(Id.c_str(), Checked); }

void TDomTimer::SetInterval(std::int32_t Interval) {
    if (Interval == Milliseconds)
        return;
    Milliseconds = Interval;
    // While the timer is off the interval is only stored; SetEnabled passes it on later.
    if (On)
        kavelin_dom_set_timer(Index, true, Milliseconds);
}

void TDomTimer::SetEnabled(bool Enabled) {
    // Enabling a running timer again does not reach the page, so its current tick is not
    // restarted.
    if (Enabled == On)
        return;
    On = Enabled;
    kavelin_dom_set_timer(Index, On, Milliseconds);
}
