#include "window/kavelin.h"

#include "widgets/designscale.h"
#include "widgets/messagedialog.h"
#include "widgets/nomaximise.h"

#include <stdexcept>

TfKavelin::TfKavelin(QWidget *parent) : QMainWindow(parent), Game(BuildForm()) { FormCreate(); }

IForm &TfKavelin::BuildForm() {
    setupUi(this);
    // Title bar: system menu, close and minimise, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeepFromMaximising(*this);
    ScaleFromDesign(*this);

    tiShow = new ::Timer(this);
    tiShow->setObjectName(QStringLiteral("tiShow"));
    connect(tiShow, &QTimer::timeout, this, &TfKavelin::tiShowTimer);

    for (QAction *Action : findChildren<QAction *>())
        MenuItems.emplace_back(*Action);
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            Shapes[Row][Col] = &Named<::Shape>(CellName("shGrid", Row, Col));
            Texts[Row][Col] = &Named<::StaticText>(CellName("stGrid", Row, Col));
        }
    return *this;
}

template <class Control> Control &TfKavelin::Named(std::string_view Name) {
    const QString ObjectName = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    auto *Found = ObjectName == objectName() ? nullptr : findChild<Control *>(ObjectName);
    if (!Found)
        throw std::logic_error("the form has no control " + std::string(Name));
    return *Found;
}

IStaticText &TfKavelin::StaticText(std::string_view Name) { return Named<::StaticText>(Name); }
IShape &TfKavelin::Shape(std::string_view Name) { return Named<::Shape>(Name); }
ILabel &TfKavelin::Label(std::string_view Name) { return Named<AutoSizeLabel>(Name); }
IButton &TfKavelin::Button(std::string_view Name) { return Named<CaptionButton>(Name); }
ITimer &TfKavelin::Timer(std::string_view Name) { return Named<::Timer>(Name); }

IMenuItem &TfKavelin::MenuItem(std::string_view Name) {
    const QAction &Action = Named<QAction>(Name);
    for (::MenuItem &Item : MenuItems)
        if (&Item.Action == &Action)
            return Item;
    throw std::logic_error("the form has no menu item " + std::string(Name));
}

void TfKavelin::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    ::ShowMessage(this, ToQString(Title), ToQString(Text));
}

void TfKavelin::Close() { close(); }

std::u16string TfKavelin::Translate(const TText &Text) const { return ToUtf16(Translated(Text)); }

std::uint32_t TfKavelin::TickCount() const { return MillisecondTicks(); }

void TfKavelin::FormCreate() { Game.FormCreate(); }
void TfKavelin::mGameNewClick() { Game.mGameNewClick(); }
void TfKavelin::mGameExitClick() { Game.mGameExitClick(); }
void TfKavelin::mOptionsLevel1Click() { Game.mOptionsLevel1Click(); }
void TfKavelin::mOptionsLevel2Click() { Game.mOptionsLevel2Click(); }
void TfKavelin::mOptionsLevel3Click() { Game.mOptionsLevel3Click(); }
void TfKavelin::mOptionsInterval1Click() { Game.mOptionsInterval1Click(); }
void TfKavelin::mOptionsInterval2Click() { Game.mOptionsInterval2Click(); }
void TfKavelin::mOptionsInterval3Click() { Game.mOptionsInterval3Click(); }
void TfKavelin::mOptionsInterval4Click() { Game.mOptionsInterval4Click(); }
void TfKavelin::mOptionsInterval5Click() { Game.mOptionsInterval5Click(); }
void TfKavelin::mHelpHelpClick() { Game.mHelpHelpClick(); }
void TfKavelin::mHelpAboutClick() { Game.mHelpAboutClick(); }
void TfKavelin::stGrid11Click() { Game.stGrid11Click(); }
void TfKavelin::stGrid12Click() { Game.stGrid12Click(); }
void TfKavelin::stGrid13Click() { Game.stGrid13Click(); }
void TfKavelin::stGrid14Click() { Game.stGrid14Click(); }
void TfKavelin::stGrid21Click() { Game.stGrid21Click(); }
void TfKavelin::stGrid22Click() { Game.stGrid22Click(); }
void TfKavelin::stGrid23Click() { Game.stGrid23Click(); }
void TfKavelin::stGrid24Click() { Game.stGrid24Click(); }
void TfKavelin::stGrid31Click() { Game.stGrid31Click(); }
void TfKavelin::stGrid32Click() { Game.stGrid32Click(); }
void TfKavelin::stGrid33Click() { Game.stGrid33Click(); }
void TfKavelin::stGrid34Click() { Game.stGrid34Click(); }
void TfKavelin::stGrid41Click() { Game.stGrid41Click(); }
void TfKavelin::stGrid42Click() { Game.stGrid42Click(); }
void TfKavelin::stGrid43Click() { Game.stGrid43Click(); }
void TfKavelin::stGrid44Click() { Game.stGrid44Click(); }
void TfKavelin::btStartClick() { Game.btStartClick(); }
void TfKavelin::tiShowTimer() { Game.tiShowTimer(); }
