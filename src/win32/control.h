// What the window's controls share: a child window of the main window with
// the control ID the form gives it, placed and given its caption and font
// when it is made.
#pragma once

#include "form/formdescription.h"

#include <windows.h>

#include <string>

class TControl {
public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    HWND Handle() const { return Window; }
    const TControlDescription &Description() const { return Form; }

protected:
    // Makes the child window of class ClassName on Parent at Box.
    TControl(const TControlDescription &Form, HWND Parent, const wchar_t *ClassName, DWORD Style,
             const RECT &Box, HFONT Font, std::u16string_view Caption);
    ~TControl() = default;

    std::u16string Text() const;
    void SetText(std::u16string_view Text);

private:
    const TControlDescription &Form;
    HWND Window;
};
