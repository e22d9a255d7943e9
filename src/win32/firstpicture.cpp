#include "firstpicture.h"

#include <algorithm>
#include <vector>

namespace {

// A control prints itself at the origin of the canvas it is given, so each
// one is printed onto a bitmap as large as the largest of them, clipped to
// its box, then copied into its place. False if there was no bitmap or
// canvas for it.
bool PrintControls(HWND Window, std::span<const HWND> Controls) {
    std::vector<RECT> Boxes;
    SIZE Largest{0, 0};
    for (const HWND Control : Controls) {
        RECT Box;
        GetWindowRect(Control, &Box);
        MapWindowPoints(nullptr, Window, reinterpret_cast<POINT *>(&Box), 2);
        Largest.cx = std::max(Largest.cx, Box.right - Box.left);
        Largest.cy = std::max(Largest.cy, Box.bottom - Box.top);
        Boxes.push_back(Box);
    }
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = Largest.cx;
    Format.bmiHeader.biHeight = -Largest.cy;
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    void *Pixels = nullptr;
    HBITMAP Bitmap = CreateDIBSection(nullptr, &Format, DIB_RGB_COLORS, &Pixels, nullptr, 0);
    if (!Bitmap)
        return false;
    // Without DCX_CLIPCHILDREN, the canvas takes in the controls' boxes.
    HDC Canvas = GetDCEx(Window, nullptr, DCX_CACHE);
    if (!Canvas) {
        DeleteObject(Bitmap);
        return false;
    }
    HDC Print = CreateCompatibleDC(Canvas);
    HGDIOBJ Before = SelectObject(Print, Bitmap);
    for (std::size_t Index = 0; Index < Controls.size(); ++Index) {
        const RECT &Box = Boxes[Index];
        const int Width = Box.right - Box.left, Height = Box.bottom - Box.top;
        const int Saved = SaveDC(Print);
        // What a control has its parent draw behind it stays in its box.
        IntersectClipRect(Print, 0, 0, Width, Height);
        SendMessageW(Controls[Index], WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Print), PRF_CLIENT);
        RestoreDC(Print, Saved);
        BitBlt(Canvas, Box.left, Box.top, Width, Height, Print, 0, 0, SRCCOPY);
    }
    SelectObject(Print, Before);
    DeleteDC(Print);
    ReleaseDC(Window, Canvas);
    DeleteObject(Bitmap);
    return true;
}

} // namespace

void ShowPainted(HWND Window, std::span<const HWND> Controls, UINT Activation) {
    // Shown without the erasing, which would go through the controls too.
    SetWindowPos(Window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_DEFERERASE | Activation);
    // Nothing is left to be painted on its own: a control asked to paint
    // through the window would first be erased and framed, too.
    RedrawWindow(Window, nullptr, nullptr,
                 RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_ALLCHILDREN);
    const bool Printed = PrintControls(Window, Controls);
    // The window's own paint comes last: Wine puts the picture on the screen
    // when a paint ends, and so it shows once, whole. Without a bitmap the
    // controls are painted with the window, the usual way round.
    RedrawWindow(Window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW |
                     (Printed ? RDW_NOCHILDREN : RDW_ALLCHILDREN));
}
