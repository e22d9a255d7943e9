// The timer that paces the demonstration: a repeating Qt timer, precise, so
// that the steps keep their pace (a coarse one may drift by 5 % of the
// interval).
#pragma once

#include "game/form.h"

#include <QTimer>

class Timer : public QTimer, public ITimer {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr) : QTimer(parent) { setTimerType(Qt::PreciseTimer); }

    void SetInterval(std::int32_t Milliseconds) override { setInterval(Milliseconds); }
    void SetEnabled(bool Enabled) override { Enabled ? start() : stop(); }
    bool Enabled() const override { return isActive(); }
};
