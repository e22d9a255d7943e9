#include "webform.h"

#include "dom.h"
#include "game/gametexts.h"
#include "pagetable.h"
#include "pagetexts.h"

namespace {

const char *Attribute(TPageTextPlace Place) {
    return Place == TPageTextPlace::Label ? "aria-label" : "";
}

// Pattern with its %1 and %2 replaced by First and Second, in one pass, so
// that a replacement is never read as a placeholder.
std::u16string WithTexts(std::u16string_view Pattern, std::u16string_view First,
                         std::u16string_view Second) {
    std::u16string Out;
    for (std::size_t At = 0; At < Pattern.size(); ++At) {
        if (Pattern[At] == u'%' && At + 1 < Pattern.size() &&
            (Pattern[At + 1] == u'1' || Pattern[At + 1] == u'2')) {
            Out += Pattern[++At] == u'1' ? First : Second;
        } else {
            Out += Pattern[At];
        }
    }
    return Out;
}

void SetAttribute(const char *Id, const char *Name, std::u16string_view Text) {
    kavelin_dom_set_attribute(Id, Name, Text.data(), static_cast<int>(Text.size()));
}

} // namespace

TWebForm::TWebForm(TTranslation Language, std::string Tag)
    : Language(std::move(Language)), Tag(std::move(Tag)) {
    ShowTexts();
    Game.emplace(*this);
    // The page numbers each event by its route; the timer's is raised by its
    // ticks, not by a click.
    const std::span<const TRoute> Routes = Dispatch.Routes();
    for (std::size_t Index = 0; Index < Routes.size(); ++Index)
        if (Routes[Index].Signal != TSignal::Timeout)
            kavelin_dom_connect(Routes[Index].Sender, static_cast<int>(Index));
    Game->FormCreate();
    Heard = Scene();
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
        } else if (Text.Place != TPageTextPlace::Description &&
                   Text.Place != TPageTextPlace::BlankName) {
            SetAttribute(Text.Id, Attribute(Text.Place), Shown);
        }
    }
    // Each cell is named anew in the player's language as it is made.
    for (const TPageText &Text : PageTexts) {
        if (Text.Place == TPageTextPlace::Description) {
            Cells.emplace_back(Text.Id);
            StaticTextNamed(Text.Id);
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

std::u16string TWebForm::FormText(std::string_view Name, TPageTextPlace Place) const {
    for (const TPageText &Text : PageTexts)
        if (Text.Place == Place && Name == Text.Id)
            return Text.Translated ? Translate(Text.Text) : SourceText(Text.Text);
    return {};
}

TDomStaticText::TNamer TWebForm::CellNamer(std::string_view Name) const {
    const std::u16string Place = FormText(Name, TPageTextPlace::Description);
    if (Place.empty())
        return {};
    return [Pattern = Translate(PageCellName), Place,
            Blank = FormText(Name, TPageTextPlace::BlankName)](std::u16string_view Caption) {
        return WithTexts(Pattern, Caption.empty() ? std::u16string_view(Blank) : Caption, Place);
    };
}

ITimer &TWebForm::TimerNamed(std::string_view Name) {
    FormTimerNamed(KavelinForm, Name);
    if (!tiShow)
        tiShow.emplace(static_cast<int>(Dispatch.TickRoute()));
    return *tiShow;
}

void TWebForm::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    kavelin_dom_show_message(Title.data(), static_cast<int>(Title.size()), Text.data(),
                             static_cast<int>(Text.size()));
}

void TWebForm::Close() {
    // From now on a screen reader hears only that the game has ended, which
    // the page says.
    Closed = true;
    if (tiShow)
        tiShow->SetEnabled(false);
    kavelin_dom_close();
}

std::u16string TWebForm::Translate(const TText &Text) const { return Language.Of(Text); }

std::uint32_t TWebForm::TickCount() const { return kavelin_dom_tick_count(); }

// What changed is told to a screen reader once the handler has run.
void TWebForm::Raise(int Index) {
    if (Index >= 0 && Dispatch.Run(*Game, static_cast<std::size_t>(Index)))
        Announce();
}

void TWebForm::MessageClosed() {
    Game->MessageClosed();
    Announce();
}

void TWebForm::Run(std::string_view Sender) { Dispatch.Run(*Game, Sender, TSignal::Triggered); }

TWebForm::TScene TWebForm::Scene() {
    TScene Now;
    const TDomButton *Button = Buttons.Find(PageButton);
    Now.Button = Button ? Button->Shown() : FormCaption(PageButton);
    const TDomLabel *Count = Labels.Find(PageCountLabel);
    Now.Count = Count ? Count->Shown() : FormCaption(PageCountLabel);
    const TDomLabel *Dealt = Labels.Find(PageDealLabel);
    Now.Deals = Dealt ? Dealt->Writes() : 0;
    for (const std::string &Cell : Cells)
        Now.Cells.push_back(StaticTexts.Named(Cell, FormCaption(Cell), CellNamer(Cell)).Shown());
    return Now;
}

// What changed since a screen reader was last told, each on a line of its
// own: after a deal its length and that a board is dealt; after a slide, the
// player's or a demonstration's, the count and which tile went where; and the
// button's caption when it has changed. What did not change is not said
// again, so that a slide never sounds like the end of the game.
void TWebForm::Announce() {
    if (Closed)
        return;
    const TScene Now = Scene();
    std::vector<std::u16string> Lines;
    if (Now.Deals != Heard.Deals) {
        Lines.push_back(Labels.Named(PageDealLabel, FormCaption(PageDealLabel)).Shown());
        Lines.push_back(Translate(PageDealt));
    } else {
        std::vector<std::size_t> Changed;
        for (std::size_t Cell = 0; Cell < Now.Cells.size(); ++Cell)
            if (Cell >= Heard.Cells.size() || Now.Cells[Cell] != Heard.Cells[Cell])
                Changed.push_back(Cell);
        if (Changed.size() == 2) {
            const bool FirstFreed = Now.Cells[Changed[0]].empty();
            const std::size_t Freed = Changed[FirstFreed ? 0 : 1];
            const std::size_t Taken = Changed[FirstFreed ? 1 : 0];
            if (Now.Cells[Freed].empty() && Heard.Cells[Taken].empty() &&
                Now.Cells[Taken] == Heard.Cells[Freed]) {
                Lines.push_back(Now.Count);
                Lines.push_back(WithTexts(Translate(PageTileMoved), Now.Cells[Taken],
                                          FormText(Cells[Taken], TPageTextPlace::Description)));
            }
        }
    }
    if (Now.Button != Heard.Button)
        Lines.push_back(Now.Button);
    Heard = Now;
    if (Lines.empty())
        return;
    std::u16string Text;
    for (const std::u16string &Line : Lines)
        Text += (Text.empty() ? u"" : u"\n") + Line;
    kavelin_dom_announce(Text.data(), static_cast<int>(Text.size()));
}
