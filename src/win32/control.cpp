#include "control.h"

#include "controlids.h"
#include "utf16.h"

// Under Wine every call that reaches the window server costs the start-up
// time, and the window has many controls: a control is made with its caption,
// and the parent hears nothing of it.
TControl::TControl(const TControlDescription &Form, HWND Parent, const wchar_t *ClassName,
                   DWORD Style, const RECT &Box, HFONT Font, std::u16string_view Caption)
    : Form(Form),
      Window(CreateWindowExW(WS_EX_NOPARENTNOTIFY, ClassName, Wide(Caption).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Style, Box.left, Box.top,
                             Box.right - Box.left, Box.bottom - Box.top, Parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(Form))),
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Parent, GWLP_HINSTANCE)),
                             nullptr)) {
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
}

std::u16string TControl::Text() const {
    std::wstring Buffer(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    const int Length = GetWindowTextW(Window, Buffer.data(), static_cast<int>(Buffer.size()));
    Buffer.resize(static_cast<std::size_t>(Length > 0 ? Length : 0));
    return Utf16(Buffer);
}

void TControl::SetText(std::u16string_view Text) { SetWindowTextW(Window, Wide(Text).c_str()); }
