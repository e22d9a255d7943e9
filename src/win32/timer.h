// The timer: SetTimer on the main window, whose WM_TIMER with this timer's ID
// is its tick. Repeating; the first tick comes one interval after it is
// switched on, none after it is switched off.
#pragma once

#include "game/form.h"

#include <windows.h>

class TTimerControl final : public ITimer {
public:
    TTimerControl(HWND Window, UINT_PTR Id) : Window(Window), Id(Id) {}
    ~TTimerControl() { SetEnabled(false); }
    TTimerControl(const TTimerControl &) = delete;
    TTimerControl &operator=(const TTimerControl &) = delete;

    void SetInterval(std::int32_t Milliseconds) override;
    void SetEnabled(bool Enabled) override;
    bool Enabled() const override { return Running; }

    UINT_PTR TimerId() const { return Id; }

private:
    HWND Window;
    UINT_PTR Id;
    // A timer's interval until it is set, as the form's timers have it.
    std::int32_t Interval = 1000;
    bool Running = false;
};
