/*
 * Builds the game's window, joins its signals to the dispatch and hands its controls to the game
 * by name. The order of construction matters: BuildForm runs inside the initialiser of Game, so
 * the widgets, the timer and the wiring exist before the game takes its first control. After that,
 * control flows from a Qt signal through Dispatch into Game, and back through the lookups by name.
 */
#include "window/kavelin.h"

#include "widgets/designscale.h"
#include "widgets/messagedialog.h"
#include "widgets/nomaximise.h"

TfKavelin::TfKavelin(QWidget *parent)
    : QMainWindow(parent), Dispatch(KavelinForm), Game(BuildForm()) {
    // Runs in the body, once Game is fully constructed, since BuildForm returns before that is so.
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

    // The window owns the timer as its parent. The object name is what lets Wire and TimerNamed
    // find it as they find the other controls.
    tiShow = new Timer(this);
    tiShow->setObjectName(QString::fromUtf8(KavelinForm.Timer.Name));
    // Before the menu items are taken: an item puts its mark back after its
    // handler has run.
    Wire();

    // MenuItemNamed hands out references to these items. A deque keeps them valid as more are
    // appended, where a growing vector would move its elements.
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
    for (const TRoute &Route : Dispatch.Routes()) {
        // Game is not yet constructed while Wire runs. The handler reaches it through the window
        // only when a signal fires, so no signal may fire before construction ends. Sender is a
        // view, not a copy: the characters of the route's name must outlive the connection.
        const auto Go = [this, Sender = std::string_view(Route.Sender), Signal = Route.Signal] {
            Dispatch.Run(Game, Sender, Signal);
        };
        switch (Route.Signal) {
        case TSignal::Triggered:
            connect(&Named<QAction>(Route.Sender), &QAction::triggered, this, Go);
            break;
        case TSignal::Timeout:
            connect(&Named<Timer>(Route.Sender), &QTimer::timeout, this, Go);
            break;
        case TSignal::Clicked:
            // A click can come from a static text or from a button. The text is tried with a plain
            // findChild because a miss there is no error; the button goes through Named, which
            // reports one.
            if (auto *Text = findChild<StaticText *>(QString::fromUtf8(Route.Sender)))
                connect(Text, &StaticText::clicked, this, Go);
            else
                connect(&Named<QAbstractButton>(Route.Sender), &QAbstractButton::clicked, this, Go);
            break;
        }
    }
}

template <class Control> Control &TfKavelin::Named(std::string_view Name) {
    const QString ObjectName = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    // The window's own name counts as not found, even if a child should bear it too.
    auto *Found = ObjectName == objectName() ? nullptr : findChild<Control *>(ObjectName);
    if (!Found)
        NoControlNamed("control", Name);
    return *Found;
}

// Each name is checked against the form first, so that an unknown one stops
// the game with the same message in every front end.
IStaticText &TfKavelin::StaticTextNamed(std::string_view Name) {
    return Named<StaticText>(FormControlNamed(KavelinForm, Name, TControlKind::StaticText).Name);
}
IShape &TfKavelin::ShapeNamed(std::string_view Name) {
    return Named<Shape>(FormControlNamed(KavelinForm, Name, TControlKind::Shape).Name);
}
ILabel &TfKavelin::LabelNamed(std::string_view Name) {
    return Named<AutoSizeLabel>(FormControlNamed(KavelinForm, Name, TControlKind::Label).Name);
}
IButton &TfKavelin::ButtonNamed(std::string_view Name) {
    return Named<CaptionButton>(FormControlNamed(KavelinForm, Name, TControlKind::Button).Name);
}
ITimer &TfKavelin::TimerNamed(std::string_view Name) {
    return Named<Timer>(FormTimerNamed(KavelinForm, Name).Name);
}

IMenuItem &TfKavelin::MenuItemNamed(std::string_view Name) {
    const QAction &Action = Named<QAction>(FormMenuItemNamed(KavelinForm, Name).Name);
    // Matched by the address of the action, so the result is the one wrapper made for it in
    // BuildForm.
    for (MenuItem &Item : MenuItems)
        if (&Item.Action == &Action)
            return Item;
    NoControlNamed("menu item", Name);
}

// Modal in its own event loop; once it returns, the game goes on.
void TfKavelin::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    ::ShowMessage(this, ToQString(Title), ToQString(Text));
    // Runs before this function returns, so the game hears of the closing while its own call to
    // ShowMessage is still under way.
    Game.MessageClosed();
}

void TfKavelin::Close() { close(); }

std::u16string TfKavelin::Translate(const TText &Text) const { return ToUtf16(Translated(Text)); }

std::uint32_t TfKavelin::TickCount() const { return MillisecondTicks(); }
