// The page's side of the game: the calls that the script library dom.js
// gives the C++ code. Elements are named by their ids, which are the form's
// control names; text crosses as UTF-16, as the game writes it.
#pragma once

#include <cstdint>

extern "C" {
void kavelin_dom_set_text(const char *Id, const char16_t *Text, int Length);
// Attribute "" is the element's text; any other name sets that attribute, and
// an empty text removes it.
void kavelin_dom_set_attribute(const char *Id, const char *Attribute, const char16_t *Text,
                               int Length);
void kavelin_dom_set_fill(const char *Id, std::uint32_t Rgb);
void kavelin_dom_set_checked(const char *Id, bool Checked);
// Clicks on the element raise the event Index of the page (kavelin_event).
void kavelin_dom_connect(const char *Id, int Index);
// Off, or on with a tick every Milliseconds raising the event Index.
void kavelin_dom_set_timer(int Index, bool Enabled, int Milliseconds);
// Shows the message dialog and returns; the page reports its closing
// (kavelin_message_closed).
void kavelin_dom_show_message(const char16_t *Title, int TitleLength, const char16_t *Text,
                              int TextLength);
void kavelin_dom_close();
void kavelin_dom_announce(const char16_t *Text, int Length);
// The page's preferred languages, navigator.languages, one at a time.
int kavelin_dom_language_count();
// Writes entry Index as a NUL-ended string of at most Size bytes.
void kavelin_dom_language(int Index, char *Name, int Size);
void kavelin_dom_set_language(const char *Tag);
// Whether the notice of a page where the game cannot start is written in the
// language Tag ("pt-BR"), and keeping only that one of its languages.
bool kavelin_dom_has_notice(const char *Tag);
void kavelin_dom_keep_notice(const char *Tag);
std::uint32_t kavelin_dom_tick_count();
// The page answers from now on: the handlers are wired.
void kavelin_dom_ready();
}
