// The pace of the demonstration under the real event loop: deals a game,
// judges it, clicks Show at the 0,5 s interval and notes the time of every
// tick until the demonstration ends. Prints how far the intervals between
// consecutive ticks stray from 500 ms.
//
//   bench_demo_pace [level 2 or 3, default 3] [runs, default 1]
//
// Runs on the platform Qt picks (xcb when DISPLAY is set), or offscreen when
// there is no display at all.

#include "window/kavelin.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double IntervalMs = 500.0;
constexpr double TargetMs = 5.0;

// Closes the verdict as soon as it is up, so that the run needs no player.
void CloseNextDialog() {
    auto *Poll = new QTimer;
    Poll->setInterval(0);
    QObject::connect(Poll, &QTimer::timeout, [Poll] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        Poll->stop();
        Poll->deleteLater();
        Box->button(QMessageBox::Ok)->click();
    });
    Poll->start();
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t Mid = Values.size() / 2;
    return Values.size() % 2 ? Values[Mid] : (Values[Mid - 1] + Values[Mid]) / 2;
}

struct Run {
    std::size_t Steps = 0;
    double FirstMs = 0;            // from the click on Show to the first tick
    std::vector<double> Deviation; // |tick-to-tick interval - 500 ms|
    std::vector<double> Signed;    // interval - 500 ms
};

Run Demonstrate(TfKavelin &Window, QApplication &App) {
    Run Result;
    Window.mGameNew->trigger();
    CloseNextDialog();
    Window.btStart->click(); // Done: the verdict, closed at once
    if (Window.btStart->text() != QLatin1String("Show")) {
        std::fprintf(stderr, "the verdict did not lead to Show\n");
        std::exit(1);
    }
    Result.Steps = Window.Game.Moves.size();

    std::vector<Clock::time_point> Ticks;
    Ticks.reserve(Result.Steps + 1);
    // Connected after the window's own handler, so each time is taken just
    // after the step it belongs to; the last step ends the loop.
    const auto Connection = QObject::connect(Window.tiShow, &QTimer::timeout, [&] {
        Ticks.push_back(Clock::now());
        if (!Window.tiShow->isActive())
            App.quit();
    });
    // Should the demonstration never end, the run ends anyway.
    QTimer Deadline;
    Deadline.setSingleShot(true);
    QObject::connect(&Deadline, &QTimer::timeout, &App, &QApplication::quit);
    Deadline.start(static_cast<int>(IntervalMs * static_cast<double>(Result.Steps + 10)));

    QTimer::singleShot(0, &Window, [&] {
        Ticks.push_back(Clock::now());
        Window.btStart->click(); // Show
    });
    App.exec();
    QObject::disconnect(Connection);

    if (Ticks.size() != Result.Steps + 1 || Window.btStart->text() != QLatin1String("Show")) {
        std::fprintf(stderr, "expected %zu ticks, saw %zu\n", Result.Steps, Ticks.size() - 1);
        std::exit(1);
    }
    const auto Ms = [](Clock::duration D) {
        return std::chrono::duration<double, std::milli>(D).count();
    };
    Result.FirstMs = Ms(Ticks[1] - Ticks[0]);
    for (std::size_t Tick = 2; Tick < Ticks.size(); ++Tick) {
        const double Interval = Ms(Ticks[Tick] - Ticks[Tick - 1]);
        Result.Signed.push_back(Interval - IntervalMs);
        Result.Deviation.push_back(std::abs(Interval - IntervalMs));
    }
    return Result;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);

    const int Level = argc > 1 ? std::atoi(argv[1]) : 3;
    const int Runs = argc > 2 ? std::atoi(argv[2]) : 1;
    if ((Level != 2 && Level != 3) || Runs < 1) {
        std::fprintf(stderr, "usage: bench_demo_pace [level 2 or 3] [runs]\n");
        return 2;
    }

    TfKavelin Window;
    Window.show();
    (Level == 2 ? Window.mOptionsLevel2 : Window.mOptionsLevel3)->trigger();
    Window.mOptionsInterval1->trigger();
    if (Window.Game.ShowInterval != static_cast<int>(IntervalMs)) {
        std::fprintf(stderr, "interval is %d ms, not 500\n", Window.Game.ShowInterval);
        return 1;
    }

    std::printf("platform %s, level %d, interval %.0f ms\n",
                qPrintable(QApplication::platformName()), Level, IntervalMs);
    std::printf("run  n   first tick ms  median |dev| ms  largest |dev| ms  mean dev ms  within "
                "%.0f ms\n",
                TargetMs);
    std::vector<double> All;
    bool AllWithin = true;
    for (int Index = 1; Index <= Runs; ++Index) {
        const Run Result = Demonstrate(Window, App);
        const double Largest = *std::max_element(Result.Deviation.begin(), Result.Deviation.end());
        double Mean = 0;
        for (double Value : Result.Signed)
            Mean += Value;
        Mean /= static_cast<double>(Result.Signed.size());
        const bool Within = Largest <= TargetMs;
        AllWithin = AllWithin && Within;
        All.insert(All.end(), Result.Deviation.begin(), Result.Deviation.end());
        std::printf("%3d  %-3zu %13.3f  %15.3f  %16.3f  %11.3f  %s\n", Index, Result.Steps,
                    Result.FirstMs, Median(Result.Deviation), Largest, Mean, Within ? "yes" : "no");
    }
    if (Runs > 1)
        std::printf("all  %zu intervals: median |dev| %.3f ms, largest %.3f ms, within %.0f ms: "
                    "%s\n",
                    All.size(), Median(All), *std::max_element(All.begin(), All.end()), TargetMs,
                    AllWithin ? "yes" : "no");
    return AllWithin ? 0 : 3;
}
