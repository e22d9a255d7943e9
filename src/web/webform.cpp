#include "webform.h"

#include "dom.h"
#include "game/gametexts.h"
#include "pagetable.h"
#include "pagetexts.h"

#include <cstdlib>

namespace {

const char *Attribute(TPageTextPlace Place) {
    switch (Place) {
    case TPageTextPlace::Label:
        return "aria-label";
    case TPageTextPlace::Description:
        return "aria-description";
    case TPageTextPlace::BlankName:
        return "data-blank";
    default:
        return "";
    }
}

void SetAttribute(const char *Id, const char *Name, std::u16string_view Text) {
    kavelin_dom_set_attribute(Id, Name, Text.data(), static_cast<int>(Text.size()));
}

} // namespace

TWebForm::TWebForm(TTranslation Language, std::string Tag)
    : Language(std::move(Language)), Tag(std::move(Tag)) {
    ShowTexts();
    Game.emplace(*this);
    for (std::size_t Index = 0; Index < PageConnections.size(); ++Index) {
        const TPageConnection &Connection = PageConnections[Index];
        Wires.push_back({Connection.Sender, TKavelinGame::HandlerNamed(Connection.Slot)});
        kavelin_dom_connect(Connection.Sender, static_cast<int>(Index));
    }
    Wires.push_back({PageTimer.Sender, TKavelinGame::HandlerNamed(PageTimer.Slot)});
    Game->FormCreate();
    kavelin_dom_ready();
}

// The page is written in the form's English; the player's language replaces
// every text of it that the form marks for translation.
void TWebForm::ShowTexts() {
    kavelin_dom_set_language(Tag.c_str());
    for (const TPageText &Text : PageTexts) {
        if (!Text.Translated)
            continue;
        const std::u16string Shown = Translate(Text.Text);
        if (Text.Place == TPageTextPlace::Title) {
            SetAttribute("", "title", Shown);
            SetAttribute("ended-title", "", Shown);
        } else {
            SetAttribute(Text.Id, Attribute(Text.Place), Shown);
        }
    }
    SetAttribute("ended-text", "", Translate(PageEnded));
    SetAttribute("restart", "", Translate(StateStart));
    SetAttribute("message-ok", "", Translate(PageOk));
}

std::u16string TWebForm::FormCaption(std::string_view Name) const {
    for (const TPageText &Text : PageTexts)
        if (Text.Place == TPageTextPlace::Content && Name == Text.Id)
            return Text.Translated ? Translate(Text.Text) : SourceText(Text.Text);
    return {};
}

ITimer &TWebForm::TimerNamed(std::string_view Name) {
    if (Name != PageTimer.Sender)
        std::abort();
    if (!tiShow)
        tiShow.emplace(static_cast<int>(PageConnections.size()));
    return *tiShow;
}

void TWebForm::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    kavelin_dom_show_message(Title.data(), static_cast<int>(Title.size()), Text.data(),
                             static_cast<int>(Text.size()));
}

void TWebForm::Close() {
    if (tiShow)
        tiShow->SetEnabled(false);
    kavelin_dom_close();
}

std::u16string TWebForm::Translate(const TText &Text) const { return Language.Of(Text); }

std::uint32_t TWebForm::TickCount() const { return kavelin_dom_tick_count(); }

void TWebForm::Raise(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Wires.size())
        return;
    const TWire &Wire = Wires[static_cast<std::size_t>(Index)];
    (*Game.*Wire.Handler)();
    // A press of the button or a slide changes what a screen reader should
    // hear: the button's caption and the count.
    if (Buttons.Find(Wire.Sender) || StaticTexts.Find(Wire.Sender))
        Announce();
}

void TWebForm::Run(std::string_view Sender) {
    for (const TWire &Wire : Wires)
        if (Wire.Sender == Sender)
            (*Game.*Wire.Handler)();
}

void TWebForm::Announce() {
    std::u16string Text;
    const auto Add = [&Text](const TDomCaption *Control) {
        if (Control)
            Text += (Text.empty() ? u"" : u"\n") + Control->Shown();
    };
    for (const char *Name : PageAnnounced) {
        Add(Buttons.Find(Name));
        Add(Labels.Find(Name));
    }
    kavelin_dom_announce(Text.data(), static_cast<int>(Text.size()));
}
