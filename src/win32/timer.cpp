#include "timer.h"

void TTimerControl::SetInterval(std::int32_t Milliseconds) {
    Interval = Milliseconds;
    // A running timer starts its count again at the new interval.
    if (Running)
        SetTimer(Window, Id, static_cast<UINT>(Interval), nullptr);
}

void TTimerControl::SetEnabled(bool Enabled) {
    if (Enabled == Running)
        return;
    Running = Enabled;
    if (Running)
        SetTimer(Window, Id, static_cast<UINT>(Interval), nullptr);
    else
        KillTimer(Window, Id);
}
