#include "shape.h"

namespace {

constexpr wchar_t ClassName[] = L"KavelinShape";

// TColor and COLORREF are both 0x00BBGGRR.
COLORREF ColourOf(TColor Color) { return static_cast<COLORREF>(Color & 0x00FFFFFF); }

} // namespace

void TShapeControl::Register(HINSTANCE Instance) {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = &TShapeControl::WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = ClassName;
    RegisterClassExW(&Class);
}

TShapeControl::TShapeControl(const TControlDescription &Form, HWND Parent, const RECT &Box)
    : TControl(Form, Parent, ClassName, 0, Box, nullptr), Colour(ColourOf(Form.Fill)),
      FillBrush(CreateSolidBrush(Colour)) {
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TShapeControl::PutUnderneath() {
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TShapeControl::~TShapeControl() { DeleteObject(FillBrush); }

void TShapeControl::SetBrushColor(TColor Color) {
    const COLORREF Wanted = ColourOf(Color);
    if (Wanted == Colour)
        return;
    Colour = Wanted;
    DeleteObject(FillBrush);
    FillBrush = CreateSolidBrush(Colour);
    // The text on the shape shows the fill behind its caption: it is painted
    // anew with the shape.
    RECT Box;
    GetWindowRect(Handle(), &Box);
    HWND Parent = GetParent(Handle());
    MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT *>(&Box), 2);
    RedrawWindow(Parent, &Box, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TShapeControl::Paint() {
    PAINTSTRUCT Painting;
    HDC Canvas = BeginPaint(Handle(), &Painting);
    RECT Box;
    GetClientRect(Handle(), &Box);
    FillRect(Canvas, &Box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&Box, -1, -1);
    FillRect(Canvas, &Box, FillBrush);
    EndPaint(Handle(), &Painting);
}

LRESULT CALLBACK TShapeControl::WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    auto *Shape = reinterpret_cast<TShapeControl *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    switch (Message) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        // The paint covers every pixel.
        return 1;
    case WM_PAINT:
        if (Shape) {
            Shape->Paint();
            return 0;
        }
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcW(Window, Message, W, L);
}
