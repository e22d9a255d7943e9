#include "window/kavelin.h"

#include "widgets/designscale.h"
#include "widgets/messagedialog.h"
#include "widgets/nomaximise.h"

#include <stdexcept>

TfKavelin::TfKavelin(QWidget *parent) : QMainWindow(parent), Game(BuildForm()) {
    Game.FormCreate();
}

IForm &TfKavelin::BuildForm() {
    setupUi(this);
    // Title bar: system menu, close and minimise, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeepFromMaximising(*this);
    ScaleFromDesign(*this);

    tiShow = new Timer(this);
    tiShow->setObjectName(QString::fromUtf8(KavelinForm.Timer.Name));
    // Before the menu items are taken: an item puts its mark back after its
    // handler has run.
    Wire();

    for (QAction *Action : findChildren<QAction *>())
        MenuItems.emplace_back(*Action);
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            Shapes[Row][Col] = &Named<Shape>(CellName("shGrid", Row, Col));
            Texts[Row][Col] = &Named<StaticText>(CellName("stGrid", Row, Col));
        }
    return *this;
}

void TfKavelin::Wire() {
    for (const TConnection &Connection : KavelinForm.Connections) {
        const TKavelinGame::THandler Handler = TKavelinGame::HandlerNamed(Connection.Slot);
        const auto Go = [this, Handler] { Run(Handler); };
        if (Connection.Signal == TSignal::Triggered)
            connect(&Named<QAction>(Connection.Sender), &QAction::triggered, this, Go);
        else if (auto *Text = findChild<StaticText *>(QString::fromUtf8(Connection.Sender)))
            connect(Text, &StaticText::clicked, this, Go);
        else
            connect(&Named<QAbstractButton>(Connection.Sender), &QAbstractButton::clicked, this,
                    Go);
    }
    const TKavelinGame::THandler Tick = TKavelinGame::HandlerNamed(KavelinForm.Timer.Handler);
    connect(tiShow, &QTimer::timeout, this, [this, Tick] { Run(Tick); });
}

void TfKavelin::Run(TKavelinGame::THandler Handler) { (Game.*Handler)(); }

template <class Control> Control &TfKavelin::Named(std::string_view Name) {
    const QString ObjectName = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    auto *Found = ObjectName == objectName() ? nullptr : findChild<Control *>(ObjectName);
    if (!Found)
        throw std::logic_error("the form has no control " + std::string(Name));
    return *Found;
}

IStaticText &TfKavelin::StaticTextNamed(std::string_view Name) { return Named<StaticText>(Name); }
IShape &TfKavelin::ShapeNamed(std::string_view Name) { return Named<Shape>(Name); }
ILabel &TfKavelin::LabelNamed(std::string_view Name) { return Named<AutoSizeLabel>(Name); }
IButton &TfKavelin::ButtonNamed(std::string_view Name) { return Named<CaptionButton>(Name); }
ITimer &TfKavelin::TimerNamed(std::string_view Name) { return Named<Timer>(Name); }

IMenuItem &TfKavelin::MenuItemNamed(std::string_view Name) {
    const QAction &Action = Named<QAction>(Name);
    for (MenuItem &Item : MenuItems)
        if (&Item.Action == &Action)
            return Item;
    throw std::logic_error("the form has no menu item " + std::string(Name));
}

// Modal in its own event loop; once it returns, the game goes on.
void TfKavelin::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    ::ShowMessage(this, ToQString(Title), ToQString(Text));
    Game.MessageClosed();
}

void TfKavelin::Close() { close(); }

std::u16string TfKavelin::Translate(const TText &Text) const { return ToUtf16(Translated(Text)); }

std::uint32_t TfKavelin::TickCount() const { return MillisecondTicks(); }
