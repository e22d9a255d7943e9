#include "kavelin.h"

#include "controlids.h"
#include "firstpicture.h"
#include "framefit.h"
#include "utf16.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A title bar with the system menu, close and minimise, but no maximise; the
// frame may be dragged larger or smaller, and nothing on the window moves.
constexpr DWORD WindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;

// The form's one timer, which is not a control, by its ID for SetTimer.
constexpr UINT_PTR TimerId = 1;

// The control made from the form's row of Name, which the form gives as Kind.
template <class Control>
Control &Named(std::deque<Control> &Controls, std::string_view Name, TControlKind Kind) {
    const TControlDescription &Row = FormControlNamed(KavelinForm, Name, Kind);
    for (Control &Each : Controls)
        if (&Each.Description() == &Row)
            return Each;
    NoControlNamed("control", Name);
}

HICON MainIcon(HINSTANCE Instance, int Width, int Height) {
    return static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(Width),
                                         GetSystemMetrics(Height), LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

TfKavelin::TfKavelin(HINSTANCE Instance, const TTranslation &Language)
    : Form(KavelinForm), Dispatch(Form), Translation(Language), Scale(SystemDesignScale()),
      Fonts(Scale) {
    Menu.emplace(Form, Window, [this](const TCaption &Caption) { return Translation.Of(Caption); });
    CreateMainWindow(Instance);
    BuildControls();
    tiShow.emplace(Window, TimerId);
    FitClientArea();
    Play.emplace(static_cast<IForm &>(*this));
    Play->FormCreate();
}

TfKavelin::~TfKavelin() {
    if (Window)
        DestroyWindow(Window);
}

void TfKavelin::CreateMainWindow(HINSTANCE Instance) {
    const std::wstring ClassName = WideAscii(Form.ClassName);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = &TfKavelin::WindowProc;
    Class.hInstance = Instance;
    // The window has no icon of its own: the title bar, the task bar and the
    // task switcher show the program's.
    Class.hIcon = MainIcon(Instance, SM_CXICON, SM_CYICON);
    Class.hIconSm = MainIcon(Instance, SM_CXSMICON, SM_CYSMICON);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    Class.lpszClassName = ClassName.c_str();
    RegisterClassExW(&Class);

    // The place is the frame's; the size is put right if the menu bar takes
    // more than one line.
    RECT Frame{0, 0, Scale(Form.ClientWidth), Scale(Form.ClientHeight)};
    AdjustWindowRectEx(&Frame, WindowStyle, TRUE, 0);
    const std::wstring Caption = Wide(Translation.Of(Form.Caption));
    CreateWindowExW(0, ClassName.c_str(), Caption.c_str(), WindowStyle, Scale(Form.PlaceLeft),
                    Scale(Form.PlaceTop), Frame.right - Frame.left, Frame.bottom - Frame.top,
                    nullptr, Menu->Bar(), Instance, this);
    if (!Window)
        throw std::runtime_error("the main window cannot be created");
}

void TfKavelin::BuildControls() {
    std::vector<TDesignRect> Design;
    for (const TControlDescription &Control : Form.Controls)
        Design.push_back(Control.Box);
    std::vector<RECT> Boxes;
    for (const TDeviceRect &Box : Scale.Boxes(Design))
        Boxes.push_back(ToRect(Box));

    // Shapes first, so that what lies on one finds it.
    for (std::size_t Index = 0; Index < Form.Controls.size(); ++Index)
        if (Form.Controls[Index].Kind == TControlKind::Shape)
            Shapes.emplace_back(Form.Controls[Index], Window, Boxes[Index]);
    for (std::size_t Index = 0; Index < Form.Controls.size(); ++Index) {
        const TControlDescription &Control = Form.Controls[Index];
        HFONT Font = Fonts.Font(Control.FontHeight, Control.Bold);
        const std::u16string Caption = Translation.Of(Control.Caption);
        switch (Control.Kind) {
        case TControlKind::Shape:
            break;
        case TControlKind::StaticText:
            StaticTexts.emplace_back(Control, Window, Boxes[Index], Font, ShapeUnder(Control),
                                     Caption, Translation.Of(Control.Description),
                                     Translation.Of(Control.BlankName));
            break;
        case TControlKind::Label:
            Labels.emplace_back(
                Control, Window, Boxes[Index], Font,
                Control.RightEdge == NoRightEdge ? NoRightEdge : Scale(Control.RightEdge), Caption);
            break;
        case TControlKind::Button:
            Buttons.emplace_back(Control, Window, Boxes[Index], Font, Caption);
            break;
        }
    }
}

// The shapes are the window's own picture. The static texts on them cover
// all but their outlines, and the window paints around its controls
// (WS_CLIPCHILDREN).
void TfKavelin::PaintShapes() {
    PAINTSTRUCT Painting;
    HDC Canvas = BeginPaint(Window, &Painting);
    for (const TShapeControl &Each : Shapes)
        Each.Paint(Canvas);
    EndPaint(Window, &Painting);
}

const TShapeControl *TfKavelin::ShapeUnder(const TControlDescription &Control) const {
    for (const TShapeControl &Each : Shapes)
        if (LiesWithin(Control.Box, Each.Description().Box))
            return &Each;
    return nullptr;
}

// Once the frame is made: the client area at the form's size, the frame on
// the screen.
void TfKavelin::FitClientArea() {
    FitFrameToClient(Window, Scale(Form.ClientWidth), Scale(Form.ClientHeight));
}

void TfKavelin::Show(int ShowCommand) {
    std::vector<HWND> Controls;
    for (const TStaticTextControl &Each : StaticTexts)
        Controls.push_back(Each.Handle());
    for (const TLabelControl &Each : Labels)
        Controls.push_back(Each.Handle());
    for (const TButtonControl &Each : Buttons)
        Controls.push_back(Each.Handle());
    switch (ShowCommand) {
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_SHOWDEFAULT:
    case SW_RESTORE:
    case SW_SHOWMAXIMIZED: // the window has no maximised state
        ShowPainted(Window, Controls, 0);
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        ShowPainted(Window, Controls, SWP_NOACTIVATE);
        break;
    default:
        // Minimised: nothing is painted until the player restores it.
        ShowWindow(Window, ShowCommand);
        UpdateWindow(Window);
        break;
    }
    SetFocus(Buttons.front().Handle());
}

LRESULT CALLBACK TfKavelin::WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    if (Message == WM_NCCREATE) {
        auto *Self = static_cast<TfKavelin *>(reinterpret_cast<CREATESTRUCTW *>(L)->lpCreateParams);
        Self->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    auto *Self = reinterpret_cast<TfKavelin *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (!Self)
        return DefWindowProcW(Window, Message, W, L);
    if (Message == WM_NCDESTROY) {
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        Self->Window = nullptr;
        return DefWindowProcW(Window, Message, W, L);
    }
    return Self->Receive(Message, W, L);
}

LRESULT TfKavelin::Receive(UINT Message, WPARAM W, LPARAM L) {
    switch (Message) {
    case WM_COMMAND:
        Command(W, L);
        return 0;
    case WM_TIMER:
        if (tiShow && W == tiShow->TimerId() && Play)
            Dispatch.Run(*Play, Form.Timer.Name, TSignal::Timeout);
        return 0;
    case WM_PAINT:
        PaintShapes();
        return 0;
    case WM_CTLCOLORSTATIC:
        if (HBRUSH Brush = CaptionColours(reinterpret_cast<HWND>(L), reinterpret_cast<HDC>(W)))
            return reinterpret_cast<LRESULT>(Brush);
        break;
    case WM_SETFOCUS:
        // The push button is the only control that takes the focus; the
        // window hands it on whenever it gets it back.
        if (!Buttons.empty())
            SetFocus(Buttons.front().Handle());
        return 0;
    case DM_GETDEFID:
        // The dialog manager asks which button Enter presses: the push
        // button, the one control that takes the focus, as a dialog's focused
        // push button is its default one.
        if (!Buttons.empty())
            return MAKELRESULT(GetDlgCtrlID(Buttons.front().Handle()), DC_HASDEFID);
        break;
    case WM_SYSCOMMAND:
        if ((W & 0xFFF0) == SC_MAXIMIZE)
            return 0;
        break;
    case WM_DESTROY:
        if (tiShow)
            tiShow->SetEnabled(false);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

// A menu choice comes without a control; a click on a push button or a
// static text comes as BN_CLICKED, once the mouse is released over it.
void TfKavelin::Command(WPARAM W, LPARAM L) {
    if (!Play)
        return;
    const char *Sender = NameOfId(static_cast<std::int32_t>(LOWORD(W)));
    const UINT Code = HIWORD(W);
    TSignal Signal;
    if (L == 0 && Code == 0)
        Signal = TSignal::Triggered;
    else if (L != 0 && Code == BN_CLICKED)
        Signal = TSignal::Clicked;
    else
        return;
    if (Sender)
        Dispatch.Run(*Play, Sender, Signal);
}

HBRUSH TfKavelin::CaptionColours(HWND Control, HDC Canvas) const {
    for (const TStaticTextControl &Each : StaticTexts)
        if (Each.Handle() == Control)
            return Each.Background.Prepare(Canvas);
    for (const TLabelControl &Each : Labels)
        if (Each.Handle() == Control)
            return Each.Background.Prepare(Canvas);
    return nullptr;
}

IStaticText &TfKavelin::StaticTextNamed(std::string_view Name) {
    return Named(StaticTexts, Name, TControlKind::StaticText);
}
IShape &TfKavelin::ShapeNamed(std::string_view Name) {
    return Named(Shapes, Name, TControlKind::Shape);
}
ILabel &TfKavelin::LabelNamed(std::string_view Name) {
    return Named(Labels, Name, TControlKind::Label);
}
IButton &TfKavelin::ButtonNamed(std::string_view Name) {
    return Named(Buttons, Name, TControlKind::Button);
}

IMenuItem &TfKavelin::MenuItemNamed(std::string_view Name) {
    if (TMenuItemControl *Item = Menu->Named(FormMenuItemNamed(Form, Name).Name))
        return *Item;
    NoControlNamed("menu item", Name);
}

ITimer &TfKavelin::TimerNamed(std::string_view Name) {
    FormTimerNamed(Form, Name);
    return *tiShow;
}

// The system's message box, owned by the window so that the window takes no
// clicks while it is open; it breaks lines at CR LF and wraps long ones. It
// returns once closed, and the game goes on.
void TfKavelin::ShowMessage(std::u16string_view Title, std::u16string_view Text) {
    MessageBoxW(Window, Wide(Text).c_str(), Wide(Title).c_str(), MB_OK | MB_ICONINFORMATION);
    Play->MessageClosed();
}

// As the close box does: the window goes, and with it the message loop.
void TfKavelin::Close() { SendMessageW(Window, WM_CLOSE, 0, 0); }

std::u16string TfKavelin::Translate(const TText &Text) const { return Translation.Of(Text); }

std::uint32_t TfKavelin::TickCount() const { return GetTickCount(); }
