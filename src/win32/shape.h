// The shape: a rectangle with a one-pixel black outline and a fill that can
// change. It takes no clicks, so it needs no window of its own: the main
// window paints it with its background, which costs the start-up far less
// than a child window for each of the sixteen shapes.
#pragma once

#include "form/formdescription.h"
#include "game/form.h"

#include <windows.h>

class TShapeControl final : public IShape {
public:
    // Box is in the client area of Window, which paints the shape.
    TShapeControl(const TControlDescription &Form, HWND Window, const RECT &Box);
    ~TShapeControl();
    TShapeControl(const TShapeControl &) = delete;
    TShapeControl &operator=(const TShapeControl &) = delete;

    void SetBrushColor(TColor Color) override;

    // Paints the outline and the fill onto the window's canvas.
    void Paint(HDC Canvas) const;

    const TControlDescription &Description() const { return Form; }
    COLORREF Fill() const { return Colour; }
    HBRUSH Brush() const { return FillBrush; }

private:
    const TControlDescription &Form;
    HWND Window;
    RECT Box;
    COLORREF Colour;
    HBRUSH FillBrush;
};
