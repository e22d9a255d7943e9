// Reads the game's windows from another process of the same Wine prefix, the
// way a screen reader or a test tool reads native controls: every top-level
// window of the game's process with its style and place, and every child
// control with its class, ID, text and place. Menus are left out: another
// process gets nothing from GetMenu under Wine.
//
// Commands come one a line on standard input, so that a test polls without
// starting a program each time:
//   read   one JSON document on one line: {"windows": [...]}
//   close  posts WM_CLOSE to the game's main window, as its close box does
//   accessible  what a screen reader hears for each control of the main
//            window: its accessible name, description and role, through MSAA
//   hit X Y  what the window at that place of the screen says is there
//            (WM_NCHITTEST): the client area, a title bar's close box...
// End of input ends the reader. Commands given as arguments instead are
// answered in turn, and the reader ends after them: read_window.exe read
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t MainClass[] = L"TfKavelin";
// A busy or hung game must not hang the reader with it.
constexpr UINT AnswerTimeoutMs = 2000;

std::string Utf8(const std::wstring &Text) {
    if (Text.empty())
        return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Out.data(), Size,
                        nullptr, nullptr);
    return Out;
}

std::string Quoted(const std::wstring &Text) {
    std::string Out = "\"";
    for (const char Char : Utf8(Text)) {
        const auto Byte = static_cast<unsigned char>(Char);
        if (Char == '"' || Char == '\\') {
            Out += '\\';
            Out += Char;
        } else if (Byte < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", Byte);
            Out += Escape;
        } else {
            Out += Char;
        }
    }
    return Out + '"';
}

std::string Handle(HWND Window) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "\"0x%llx\"",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(Window)));
    return Text;
}

std::string Rect(const RECT &Box) {
    char Text[64];
    std::snprintf(Text, sizeof Text, "[%ld, %ld, %ld, %ld]", Box.left, Box.top, Box.right,
                  Box.bottom);
    return Text;
}

std::wstring ClassOf(HWND Window) {
    wchar_t Name[256] = {};
    GetClassNameW(Window, Name, 256);
    return Name;
}

// The text as WM_GETTEXT gives it, which is what a screen reader asks for;
// GetWindowText would not ask a control of another process. The longest text
// of the game, its help, fits the buffer many times over: one message a
// control keeps a reading of the whole window short.
std::wstring TextOf(HWND Window) {
    std::wstring Text(8192, L'\0');
    DWORD_PTR Copied = 0;
    if (!SendMessageTimeoutW(Window, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()),
                             SMTO_ABORTIFHUNG, AnswerTimeoutMs, &Copied))
        return {};
    Text.resize(Copied);
    return Text;
}

RECT ClientOnScreen(HWND Window) {
    RECT Client{};
    GetClientRect(Window, &Client);
    POINT TopLeft{Client.left, Client.top};
    POINT BottomRight{Client.right, Client.bottom};
    ClientToScreen(Window, &TopLeft);
    ClientToScreen(Window, &BottomRight);
    return {TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

std::string Flag(const char *Name, bool Value) {
    return std::string(", \"") + Name + "\": " + (Value ? "true" : "false");
}

std::string Control(HWND Child) {
    RECT Box{};
    GetWindowRect(Child, &Box);
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(Child, GWL_STYLE));
    return "{\"handle\": " + Handle(Child) + ", \"class\": " + Quoted(ClassOf(Child)) +
           ", \"id\": " + std::to_string(GetDlgCtrlID(Child)) +
           ", \"text\": " + Quoted(TextOf(Child)) + ", \"rect\": " + Rect(Box) +
           Flag("visible", IsWindowVisible(Child)) + Flag("enabled", IsWindowEnabled(Child)) +
           ", \"style\": " + std::to_string(Style) + "}";
}

BOOL CALLBACK AddChild(HWND Child, LPARAM Into) {
    reinterpret_cast<std::vector<HWND> *>(Into)->push_back(Child);
    return TRUE;
}

// The part of the window's monitor that windows may take: all of it but the
// task bar and whatever else docks at its edges.
RECT WorkArea(HWND Window) {
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), &Monitor);
    return Monitor.rcWork;
}

std::string TopLevel(HWND Window) {
    RECT Box{};
    GetWindowRect(Window, &Box);
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE));
    std::vector<HWND> Children;
    EnumChildWindows(Window, AddChild, reinterpret_cast<LPARAM>(&Children));
    std::string Controls;
    for (const HWND Child : Children)
        Controls += (Controls.empty() ? "" : ", ") + Control(Child);
    return "{\"handle\": " + Handle(Window) + ", \"class\": " + Quoted(ClassOf(Window)) +
           ", \"title\": " + Quoted(TextOf(Window)) + ", \"rect\": " + Rect(Box) +
           ", \"client\": " + Rect(ClientOnScreen(Window)) +
           ", \"workarea\": " + Rect(WorkArea(Window)) + ", \"style\": " + std::to_string(Style) +
           Flag("maximizebox", Style & WS_MAXIMIZEBOX) +
           Flag("minimizebox", Style & WS_MINIMIZEBOX) + Flag("sysmenu", Style & WS_SYSMENU) +
           Flag("visible", IsWindowVisible(Window)) + Flag("enabled", IsWindowEnabled(Window)) +
           ", \"owner\": " + Handle(GetWindow(Window, GW_OWNER)) + ", \"controls\": [" + Controls +
           "]}";
}

struct Search {
    std::vector<DWORD> Processes;
    std::vector<HWND> Windows;
};

BOOL CALLBACK FindGame(HWND Window, LPARAM Into) {
    auto &Found = *reinterpret_cast<Search *>(Into);
    if (ClassOf(Window) == MainClass) {
        DWORD Process = 0;
        GetWindowThreadProcessId(Window, &Process);
        Found.Processes.push_back(Process);
    }
    return TRUE;
}

// The game's other windows are those of its process: its message boxes, and
// whatever else it shows. Hidden helper windows are left out.
BOOL CALLBACK FindOfGame(HWND Window, LPARAM Into) {
    auto &Found = *reinterpret_cast<Search *>(Into);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    for (const DWORD Game : Found.Processes)
        if (Process == Game && (IsWindowVisible(Window) || ClassOf(Window) == MainClass))
            Found.Windows.push_back(Window);
    return TRUE;
}

std::vector<HWND> GameWindows() {
    Search Found;
    EnumWindows(FindGame, reinterpret_cast<LPARAM>(&Found));
    EnumWindows(FindOfGame, reinterpret_cast<LPARAM>(&Found));
    return Found.Windows;
}

// The system colours a window that follows the scheme paints with.
std::string SystemColours() {
    const std::pair<const char *, int> Named[] = {
        {"face", COLOR_BTNFACE}, {"window", COLOR_WINDOW}, {"windowtext", COLOR_WINDOWTEXT}};
    std::string Out;
    for (const auto &[Name, Index] : Named) {
        const COLORREF Colour = GetSysColor(Index);
        Out += std::string(Out.empty() ? "{" : ", ") + "\"" + Name + "\": [" +
               std::to_string(GetRValue(Colour)) + ", " + std::to_string(GetGValue(Colour)) + ", " +
               std::to_string(GetBValue(Colour)) + "]";
    }
    return Out + "}";
}

std::string Read() {
    std::string Windows;
    for (const HWND Window : GameWindows())
        Windows += (Windows.empty() ? "" : ", ") + TopLevel(Window);
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    return "{\"dpi\": " + std::to_string(Dpi) + ", \"colours\": " + SystemColours() +
           ", \"foreground\": " + Handle(GetForegroundWindow()) + ", \"windows\": [" + Windows +
           "]}";
}

std::string Close() {
    const HWND Main = FindWindowW(MainClass, nullptr);
    const bool Posted = Main && PostMessageW(Main, WM_CLOSE, 0, 0);
    return std::string("{\"closed\": ") + (Posted ? "true" : "false") + "}";
}

// IAccessible's interface ID, written out: MinGW's import library links the
// one that oleacc.dll exports as data as if it were code.
constexpr GUID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string AccessibleOf(HWND Control) {
    IAccessible *Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT),
                                          AccessibleInterface,
                                          reinterpret_cast<void **>(&Object))) ||
        !Object)
        return "{\"id\": " + std::to_string(GetDlgCtrlID(Control)) + ", \"name\": null}";
    VARIANT Self;
    VariantInit(&Self);
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Name = nullptr;
    const bool Named = Object->get_accName(Self, &Name) == S_OK && Name;
    BSTR Description = nullptr;
    const bool Described = Object->get_accDescription(Self, &Description) == S_OK && Description;
    VARIANT Role;
    VariantInit(&Role);
    const bool HasRole = Object->get_accRole(Self, &Role) == S_OK && Role.vt == VT_I4;
    const std::string Answer =
        "{\"id\": " + std::to_string(GetDlgCtrlID(Control)) +
        ", \"name\": " + (Named ? Quoted(std::wstring(Name, SysStringLen(Name))) : "null") +
        ", \"description\": " +
        (Described ? Quoted(std::wstring(Description, SysStringLen(Description))) : "null") +
        ", \"role\": " + (HasRole ? std::to_string(Role.lVal) : "null") + "}";
    SysFreeString(Name);
    SysFreeString(Description);
    VariantClear(&Role);
    Object->Release();
    return Answer;
}

std::string Accessible() {
    std::vector<HWND> Children;
    if (const HWND Main = FindWindowW(MainClass, nullptr))
        EnumChildWindows(Main, AddChild, reinterpret_cast<LPARAM>(&Children));
    std::string Controls;
    for (const HWND Child : Children)
        Controls += (Controls.empty() ? "" : ", ") + AccessibleOf(Child);
    return "{\"controls\": [" + Controls + "]}";
}

std::string Hit(const std::string &Place) {
    POINT At{};
    if (std::sscanf(Place.c_str(), "%ld %ld", &At.x, &At.y) != 2)
        return "{\"error\": \"hit needs X and Y\"}";
    const HWND Window = WindowFromPoint(At);
    DWORD_PTR Code = 0;
    if (Window)
        SendMessageTimeoutW(Window, WM_NCHITTEST, 0, MAKELPARAM(At.x, At.y), SMTO_ABORTIFHUNG,
                            AnswerTimeoutMs, &Code);
    const HWND Root = Window ? GetAncestor(Window, GA_ROOT) : nullptr;
    return "{\"window\": " + Handle(Window) + ", \"root\": " + Handle(Root) +
           ", \"class\": " + Quoted(Root ? ClassOf(Root) : L"") +
           ", \"hit\": " + std::to_string(static_cast<LONG_PTR>(Code)) + "}";
}

std::string Answer(const std::string &Command) {
    if (Command == "read")
        return Read();
    if (Command == "close")
        return Close();
    if (Command == "accessible")
        return Accessible();
    if (Command.starts_with("hit "))
        return Hit(Command.substr(4));
    return "{\"error\": \"unknown command\"}";
}

void Say(const std::string &Answer) {
    std::fputs((Answer + "\n").c_str(), stdout);
    // The test waits for each answer before it asks again.
    std::fflush(stdout);
}

} // namespace

int wmain(int Count, wchar_t **Arguments) {
    // Places in physical pixels, as the game, which is DPI-aware, has them.
    SetProcessDPIAware();
    CoInitialize(nullptr);
    if (Count > 1) {
        for (int Each = 1; Each < Count; ++Each)
            Say(Answer(Utf8(Arguments[Each])));
        return 0;
    }
    char Line[256];
    while (std::fgets(Line, sizeof Line, stdin))
        Say(Answer(std::string(Line, std::strcspn(Line, "\r\n"))));
    return 0;
}
