// Checks the real window from inside the game's process, where Windows lets a
// program see what another one cannot: the menu tree with its check marks,
// the interval each demonstration hands SetTimer, and the fonts the controls
// draw with. The window is the game's own, built from the same library as
// the game; the player's choices reach it as messages, as they do in play.
//
//   inside_game.exe captions   every language's button captions against the
//                              room inside the push button
//   inside_game.exe menu       the menu bar's tree: captions, order, marks,
//                              and the marks after each choice
//   inside_game.exe pace       the interval given to SetTimer after each of
//                              the five interval items
//   inside_game.exe boxes      the icon and the buttons of the verdict, Help
//                              and About boxes
// Each prints one JSON document a line, and ends with status 0 if every check
// held, 1 otherwise.
#include "controlids.h"
#include "game/gametexts.h"
#include "kavelin.h"
#include "texts/translation.h"
#include "texts/translationtable.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

bool AllHeld = true;

void Fail(const std::string &What) {
    AllHeld = false;
    std::printf("{\"failed\": \"%s\"}\n", What.c_str());
}

std::string Utf8(std::wstring_view Text) {
    if (Text.empty())
        return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Out.data(), Size,
                        nullptr, nullptr);
    return Out;
}

std::string Quoted(std::wstring_view Text) {
    std::string Out = "\"";
    for (const char Char : Utf8(Text)) {
        if (Char == '"' || Char == '\\')
            Out += '\\';
        Out += Char;
    }
    return Out + '"';
}

std::wstring Wide(std::u16string_view Text) { return {Text.begin(), Text.end()}; }

int IdOf(const char *Name) {
    for (const TControlDescription &Control : KavelinForm.Controls)
        if (std::string_view(Control.Name) == Name)
            return ControlId(Control);
    for (const TMenuEntryDescription &Entry : KavelinForm.Menu)
        if (std::string_view(Entry.Name) == Name)
            return MenuCommandId(Entry);
    return 0;
}

// Every message box the game opens is closed at once, as the player who
// reads it and presses OK closes it.
LRESULT CALLBACK CloseBoxes(int Code, WPARAM W, LPARAM L) {
    if (Code == HCBT_ACTIVATE) {
        wchar_t Class[16] = {};
        GetClassNameW(reinterpret_cast<HWND>(W), Class, 16);
        if (std::wstring_view(Class) == L"#32770")
            PostMessageW(reinterpret_cast<HWND>(W), WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, Code, W, L);
}

// What the message boxes showed, as they came up.
struct TBoxSeen {
    std::wstring Title;
    bool Information;
    std::vector<std::wstring> Buttons;
};
std::vector<TBoxSeen> BoxesSeen;

BOOL CALLBACK NoteControl(HWND Control, LPARAM Into) {
    auto &Box = *reinterpret_cast<TBoxSeen *>(Into);
    wchar_t Class[16] = {}, Text[64] = {};
    GetClassNameW(Control, Class, 16);
    GetWindowTextW(Control, Text, 64);
    const auto Style = static_cast<DWORD>(GetWindowLongPtrW(Control, GWL_STYLE));
    // The box is not on view yet when it is activated; its buttons that
    // will be are those with the style.
    if (CompareStringOrdinal(Class, -1, L"Button", -1, TRUE) == CSTR_EQUAL && (Style & WS_VISIBLE))
        Box.Buttons.push_back(Text);
    // The system's information icon is one shared icon: the box shows that
    // very one, or another.
    if (CompareStringOrdinal(Class, -1, L"Static", -1, TRUE) == CSTR_EQUAL &&
        (Style & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageW(Control, STM_GETICON, 0, 0)) ==
            LoadIconW(nullptr, IDI_INFORMATION))
        Box.Information = true;
    return TRUE;
}

LRESULT CALLBACK NoteAndCloseBoxes(int Code, WPARAM W, LPARAM L) {
    if (Code == HCBT_ACTIVATE) {
        const HWND Box = reinterpret_cast<HWND>(W);
        wchar_t Class[16] = {}, Title[256] = {};
        GetClassNameW(Box, Class, 16);
        if (std::wstring_view(Class) == L"#32770") {
            GetWindowTextW(Box, Title, 256);
            TBoxSeen Seen{Title, false, {}};
            EnumChildWindows(Box, NoteControl, reinterpret_cast<LPARAM>(&Seen));
            BoxesSeen.push_back(Seen);
            PostMessageW(Box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, Code, W, L);
}

void Choose(TfKavelin &Window, const char *Item) {
    SendMessageW(Window.Handle(), WM_COMMAND, MAKEWPARAM(IdOf(Item), 0), 0);
}

void PressButton(TfKavelin &Window) {
    SendMessageW(GetDlgItem(Window.Handle(), IdOf("btStart")), BM_CLICK, 0, 0);
}

// The room a push button leaves its caption: its client area but for the
// raised edge all round, the focus rectangle inside it, and a pixel between
// that and the text.
int CaptionRoom(HWND Button) {
    RECT Client;
    GetClientRect(Button, &Client);
    RECT Margin{};
    SendMessageW(Button, BCM_GETTEXTMARGIN, 0, reinterpret_cast<LPARAM>(&Margin));
    return Client.right - Client.left - 2 * (GetSystemMetrics(SM_CXEDGE) + 2) - Margin.left -
           Margin.right;
}

// The width of Text in Control's font, and the face that font found.
int TextWidth(HWND Control, const std::wstring &Text, std::wstring &Face) {
    HDC Canvas = GetDC(Control);
    HGDIOBJ Before =
        SelectObject(Canvas, reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)));
    SIZE Extent{};
    GetTextExtentPoint32W(Canvas, Text.c_str(), static_cast<int>(Text.size()), &Extent);
    wchar_t Found[LF_FACESIZE] = {};
    GetTextFaceW(Canvas, LF_FACESIZE, Found);
    Face = Found;
    SelectObject(Canvas, Before);
    ReleaseDC(Control, Canvas);
    return Extent.cx;
}

void Captions(HINSTANCE Instance) {
    std::vector<TTranslation> Languages{TTranslation()};
    for (const TLanguageTable &Language : CompiledLanguages)
        Languages.emplace_back(Language);
    for (const TTranslation &Language : Languages) {
        TfKavelin Window(Instance, Language);
        HWND Button = GetDlgItem(Window.Handle(), IdOf("btStart"));
        const int Room = CaptionRoom(Button);
        for (const TText &State : {StateStart, StateDone, StateShow, StateStop}) {
            const std::wstring Caption = Wide(Language.Of(State));
            std::wstring Face;
            const int Width = TextWidth(Button, Caption, Face);
            std::printf("{\"language\": \"%s\", \"caption\": %s, \"face\": %s, \"width\": %d, "
                        "\"room\": %d}\n",
                        Language.Name(), Quoted(Caption).c_str(), Quoted(Face).c_str(), Width,
                        Room);
            if (Width > Room)
                Fail(std::string(Language.Name()) + ": " + Utf8(Caption) + " is " +
                     std::to_string(Width) + " pixels wide, the button has room for " +
                     std::to_string(Room));
        }
    }
}

// The tree as Windows holds it, depth first: each entry's menu, place,
// caption, whether it opens a submenu, and its check mark.
void ReadMenu(HMENU Menu, const std::string &Path, std::string &Out) {
    const int Count = GetMenuItemCount(Menu);
    for (int Place = 0; Place < Count; ++Place) {
        wchar_t Caption[256] = {};
        MENUITEMINFOW Item{};
        Item.cbSize = sizeof Item;
        Item.fMask = MIIM_STRING | MIIM_STATE | MIIM_SUBMENU | MIIM_ID | MIIM_FTYPE;
        Item.dwTypeData = Caption;
        Item.cch = 255;
        GetMenuItemInfoW(Menu, static_cast<UINT>(Place), TRUE, &Item);
        const std::string Here = Path + "/" + std::to_string(Place);
        Out += (Out.empty() ? "" : ", ") + std::string("{\"path\": \"") + Here +
               "\", \"id\": " + std::to_string(Item.hSubMenu ? 0 : Item.wID) +
               ", \"caption\": " + Quoted(Caption) +
               ", \"submenu\": " + (Item.hSubMenu ? "true" : "false") +
               ", \"separator\": " + ((Item.fType & MFT_SEPARATOR) ? "true" : "false") +
               ", \"checked\": " + ((Item.fState & MFS_CHECKED) ? "true" : "false") + "}";
        if (Item.hSubMenu)
            ReadMenu(Item.hSubMenu, Here, Out);
    }
}

std::string MenuNow(TfKavelin &Window) {
    std::string Entries;
    ReadMenu(GetMenu(Window.Handle()), "", Entries);
    return "[" + Entries + "]";
}

// The form's names of the items whose marks the player sets.
constexpr const char *Marked[] = {"mOptionsLevel1",    "mOptionsLevel2",    "mOptionsLevel3",
                                  "mOptionsInterval1", "mOptionsInterval2", "mOptionsInterval3",
                                  "mOptionsInterval4", "mOptionsInterval5"};

void Menu(HINSTANCE Instance) {
    TfKavelin Window(Instance, TTranslation());
    std::printf("{\"chosen\": null, \"menu\": %s}\n", MenuNow(Window).c_str());
    for (const char *Item : Marked) {
        Choose(Window, Item);
        std::printf("{\"chosen\": \"%s\", \"menu\": %s}\n", Item, MenuNow(Window).c_str());
    }
}

// SetTimer as the game calls it, through the program's import table, which
// the check points at a stand-in that notes the interval and hands the call
// on.
extern "C" {
extern decltype(&SetTimer) __imp_SetTimer;
}
decltype(&SetTimer) RealSetTimer = nullptr;
std::vector<UINT> Intervals;

UINT_PTR WINAPI NotedSetTimer(HWND Window, UINT_PTR Id, UINT Elapse, TIMERPROC Proc) {
    Intervals.push_back(Elapse);
    return RealSetTimer(Window, Id, Elapse, Proc);
}

void Redirect(decltype(&SetTimer) To) {
    DWORD Before = 0;
    VirtualProtect(&__imp_SetTimer, sizeof __imp_SetTimer, PAGE_READWRITE, &Before);
    __imp_SetTimer = To;
    VirtualProtect(&__imp_SetTimer, sizeof __imp_SetTimer, Before, &Before);
}

void Pace(HINSTANCE Instance) {
    RealSetTimer = __imp_SetTimer;
    Redirect(&NotedSetTimer);
    HHOOK Hook = SetWindowsHookExW(WH_CBT, CloseBoxes, nullptr, GetCurrentThreadId());
    TfKavelin Window(Instance, TTranslation());
    // Start deals, Done gives the verdict: the button reads Show.
    PressButton(Window);
    PressButton(Window);
    const char *Items[] = {"mOptionsInterval1", "mOptionsInterval2", "mOptionsInterval3",
                           "mOptionsInterval4", "mOptionsInterval5"};
    for (int Choice = 0; Choice < 5; ++Choice) {
        Choose(Window, Items[Choice]);
        Intervals.clear();
        PressButton(Window); // Show
        const UINT Set = Intervals.empty() ? 0 : Intervals.back();
        PressButton(Window); // Stop
        const UINT Wanted = 500u * static_cast<UINT>(Choice + 1);
        std::printf("{\"item\": \"%s\", \"interval\": %u, \"calls\": %zu}\n", Items[Choice], Set,
                    Intervals.size());
        if (Set != Wanted)
            Fail(std::string(Items[Choice]) + " sets " + std::to_string(Set) + " ms, not " +
                 std::to_string(Wanted));
    }
    UnhookWindowsHookEx(Hook);
    Redirect(RealSetTimer);
}

void Boxes(HINSTANCE Instance) {
    HHOOK Hook = SetWindowsHookExW(WH_CBT, NoteAndCloseBoxes, nullptr, GetCurrentThreadId());
    TfKavelin Window(Instance, TTranslation());
    PressButton(Window); // Start
    PressButton(Window); // Done: the verdict
    Choose(Window, "mHelpHelp");
    Choose(Window, "mHelpAbout");
    UnhookWindowsHookEx(Hook);
    for (const TBoxSeen &Box : BoxesSeen) {
        std::string Buttons;
        for (const std::wstring &Each : Box.Buttons)
            Buttons += (Buttons.empty() ? "" : ", ") + Quoted(Each);
        std::printf("{\"title\": %s, \"information\": %s, \"buttons\": [%s]}\n",
                    Quoted(Box.Title).c_str(), Box.Information ? "true" : "false", Buttons.c_str());
    }
}

} // namespace

int wmain(int Count, wchar_t **Arguments) {
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);
    const std::wstring Check = Count > 1 ? Arguments[1] : L"";
    if (Check == L"captions")
        Captions(Instance);
    else if (Check == L"menu")
        Menu(Instance);
    else if (Check == L"pace")
        Pace(Instance);
    else if (Check == L"boxes")
        Boxes(Instance);
    else {
        std::fputs("inside_game.exe captions|menu|pace|boxes\n", stderr);
        return 2;
    }
    std::fflush(stdout);
    return AllHeld ? 0 : 1;
}
