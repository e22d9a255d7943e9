// The shape: a rectangle with a one-pixel black outline and a fill that can
// change, a small window class of its own. It takes no clicks: they fall
// through to the window under it.
#pragma once

#include "control.h"
#include "game/form.h"

class TShapeControl final : public TControl, public IShape {
public:
    TShapeControl(const TControlDescription &Form, HWND Parent, const RECT &Box);
    ~TShapeControl();

    void SetBrushColor(TColor Color) override;

    // Below every other control: what lies on a shape paints over it.
    void PutUnderneath();

    COLORREF Fill() const { return Colour; }
    HBRUSH Brush() const { return FillBrush; }

    // Registers the window class once for the program.
    static void Register(HINSTANCE Instance);

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    void Paint();

    COLORREF Colour;
    HBRUSH FillBrush;
};
