#include "control.h"

#include "utf16.h"

TControl::TControl(const TControlDescription &Form, HWND Parent, const wchar_t *ClassName,
                   DWORD Style, const RECT &Box, HFONT Font)
    : Form(Form),
      Window(CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Style,
                             Box.left, Box.top, Box.right - Box.left, Box.bottom - Box.top, Parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(Form.Id)),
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
