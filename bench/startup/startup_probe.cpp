// Times a program from exec to its main window being mapped and painted on the X
// server, then reads the program's resident memory once the window has been idle.
//
//   bench_startup_probe [--reference FILE | --save-reference FILE] [--idle-ms N]
//                       [--settle-ms N] [--timeout-ms N] PROGRAM [ARGS...]
//
// The window counts as painted when its contents on the server equal the picture in
// FILE (--reference); when they have not changed for --settle-ms, after which they
// are written to FILE (--save-reference, for an untimed first run); or, with
// neither, when they are no longer one uniform colour. The probe wakes only on X
// events (damage to the window) and on the program's exit, so it takes no CPU from
// the program it watches.
//
// Prints one line on stdout:
//   map_ms=... paint_ms=... rss_kb=... late_changes=... cpu_ms=... title=...
// cpu_ms is the processor time the program's own process had taken when its
// picture was found painted, which a busy machine changes far less than the
// wall-clock times.
// late_changes counts how often the picture changed again during the idle period,
// which a start-up that paints its window in one go never does.

#include "window_image.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

enum class Criterion { Reference, SaveReference, NotUniform };

struct Options {
    Criterion Mode = Criterion::NotUniform;
    const char *ReferencePath = nullptr;
    int IdleMs = 500;
    int SettleMs = 1000;
    int TimeoutMs = 20000;
    char **Program = nullptr;
};

[[noreturn]] void Fail(const char *Message) {
    std::fprintf(stderr, "bench_startup_probe: %s\n", Message);
    std::exit(1);
}

Options ParseOptions(int Argc, char **Argv) {
    Options Result;
    int Index = 1;
    for (; Index < Argc && Argv[Index][0] == '-'; ++Index) {
        const std::string Name = Argv[Index];
        if (Name == "--") {
            ++Index;
            break;
        }
        if (Index + 1 >= Argc)
            Fail(("missing value after " + Name).c_str());
        const char *Value = Argv[++Index];
        if (Name == "--reference" || Name == "--save-reference") {
            Result.Mode = Name == "--reference" ? Criterion::Reference : Criterion::SaveReference;
            Result.ReferencePath = Value;
        } else if (Name == "--idle-ms") {
            Result.IdleMs = std::atoi(Value);
        } else if (Name == "--settle-ms") {
            Result.SettleMs = std::atoi(Value);
        } else if (Name == "--timeout-ms") {
            Result.TimeoutMs = std::atoi(Value);
        } else {
            Fail(("unknown option " + Name).c_str());
        }
    }
    if (Index >= Argc)
        Fail("no program given");
    Result.Program = Argv + Index;
    return Result;
}

double MsBetween(Clock::time_point From, Clock::time_point To) {
    return std::chrono::duration<double, std::milli>(To - From).count();
}

int MsUntil(Clock::time_point When) {
    const double Left = MsBetween(Clock::now(), When);
    return Left <= 0 ? 0 : static_cast<int>(Left) + 1;
}

// User and system time of the process, in milliseconds; -1 if unknown.
double ProcessorMs(pid_t Pid) {
    const std::string Path = "/proc/" + std::to_string(Pid) + "/stat";
    std::unique_ptr<FILE, decltype(&std::fclose)> File(std::fopen(Path.c_str(), "r"), &std::fclose);
    char Line[1024];
    if (!File || !std::fgets(Line, sizeof Line, File.get()))
        return -1;
    // The fields after the command's name, which ends at the last ")".
    const char *After = std::strrchr(Line, ')');
    unsigned long User = 0, System = 0;
    if (!After || std::sscanf(After + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                              &User, &System) != 2)
        return -1;
    return 1000.0 * static_cast<double>(User + System) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKb(pid_t Pid) {
    const std::string Path = "/proc/" + std::to_string(Pid) + "/status";
    std::unique_ptr<FILE, decltype(&std::fclose)> File(std::fopen(Path.c_str(), "r"), &std::fclose);
    if (!File)
        return -1;
    char Line[256];
    long Kb = -1;
    while (std::fgets(Line, sizeof Line, File.get()))
        if (std::sscanf(Line, "VmRSS: %ld kB", &Kb) == 1)
            break;
    return Kb;
}

std::string WindowTitle(xcb_connection_t *Connection, xcb_window_t Window) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> Reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, Window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                               nullptr),
        &std::free);
    if (!Reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(Reply.get())),
                       xcb_get_property_value_length(Reply.get()));
}

// Watches the top-level windows of the one X server and the one program on it.
class Probe {
public:
    explicit Probe(const Options &Opts) : Opts(Opts) {
        Connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(Connection))
            Fail("cannot connect to the X server named by DISPLAY");
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const xcb_query_extension_reply_t *Damage =
            xcb_get_extension_data(Connection, &xcb_damage_id);
        if (!Damage || !Damage->present)
            Fail("the X server has no DAMAGE extension");
        DamageNotify = Damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            Connection, xcb_damage_query_version(Connection, 1, 1), nullptr));
        const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (xcb_generic_error_t *Error = xcb_request_check(
                Connection,
                xcb_change_window_attributes_checked(Connection, Root, XCB_CW_EVENT_MASK, &Mask))) {
            std::free(Error);
            Fail("cannot watch the root window");
        }
        if (Opts.Mode == Criterion::Reference) {
            Reference = LoadImage(Opts.ReferencePath);
            if (!Reference)
                Fail("cannot read the reference picture");
        }
    }

    ~Probe() { xcb_disconnect(Connection); }

    int Run() {
        // The clock starts at the last moment before the program's exec.
        Start = Clock::now();
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, STDERR_FILENO, STDOUT_FILENO);
        const int Error =
            posix_spawnp(&Child, Opts.Program[0], &Actions, nullptr, Opts.Program, environ);
        posix_spawn_file_actions_destroy(&Actions);
        if (Error != 0)
            Fail(("cannot start " + std::string(Opts.Program[0]) + ": " + std::strerror(Error))
                     .c_str());
        ChildFd = static_cast<int>(syscall(SYS_pidfd_open, Child, 0));

        const bool Shown = WaitUntilPainted();
        if (Shown)
            Idle();
        const long Kb = Shown ? ResidentKb(Child) : -1;
        const std::string Title = Target ? WindowTitle(Connection, Target) : std::string();
        StopChild();
        if (!Shown) {
            std::fprintf(stderr, "bench_startup_probe: %s\n",
                         Exited   ? "the program exited before its window was painted"
                         : Target ? "the window never showed the expected picture"
                                  : "no window was mapped");
            return 1;
        }
        std::printf("map_ms=%.2f paint_ms=%.2f rss_kb=%ld late_changes=%d cpu_ms=%.0f title=%s\n",
                    MsBetween(Start, MappedAt), MsBetween(Start, PaintedAt), Kb, LateChanges,
                    CpuAtPaint, Title.c_str());
        return 0;
    }

private:
    bool WaitUntilPainted() {
        const Clock::time_point Deadline = Start + std::chrono::milliseconds(Opts.TimeoutMs);
        while (!Exited && Clock::now() < Deadline) {
            HandlePendingEvents();
            if (Target && Dirty && Check())
                return true;
            int WaitMs = MsUntil(Deadline);
            if (Opts.Mode == Criterion::SaveReference && Target) {
                const Clock::time_point Settled =
                    LastChange + std::chrono::milliseconds(Opts.SettleMs);
                if (Clock::now() >= Settled) {
                    if (SaveSettledPicture())
                        return true;
                    LastChange = Clock::now();
                    continue;
                }
                WaitMs = std::min(WaitMs, MsUntil(Settled));
            }
            Wait(WaitMs);
        }
        return false;
    }

    // Keeps watching for the idle period, counting the changes of the picture. Damage
    // alone does not count: a paint that raced the probe's last look reports it late.
    void Idle() {
        const Clock::time_point Until = Clock::now() + std::chrono::milliseconds(Opts.IdleMs);
        while (!Exited && Clock::now() < Until) {
            HandlePendingEvents();
            if (Dirty) {
                Rearm();
                std::optional<WindowImage> Image = GrabWindow(Connection, Target);
                if (Image && !(Painted && SamePicture(*Image, *Painted))) {
                    ++LateChanges;
                    Painted = std::move(Image);
                }
            }
            Wait(MsUntil(Until));
        }
    }

    void HandlePendingEvents() {
        while (xcb_generic_event_t *Event = xcb_poll_for_event(Connection)) {
            Handle(Event);
            std::free(Event);
        }
        if (xcb_connection_has_error(Connection))
            Fail("lost the connection to the X server");
    }

    void Handle(const xcb_generic_event_t *Event) {
        const uint8_t Type = Event->response_type & 0x7f;
        if (Type == XCB_CREATE_NOTIFY) {
            // Watching damage from creation on, before the window can show anything,
            // means no paint slips by between the map and the probe's request.
            const auto *Created = reinterpret_cast<const xcb_create_notify_event_t *>(Event);
            if (Created->parent == Root && !Created->override_redirect)
                WatchDamage(Created->window);
        } else if (Type == XCB_MAP_NOTIFY) {
            const auto *Mapped = reinterpret_cast<const xcb_map_notify_event_t *>(Event);
            if (!Target && Mapped->event == Root && !Mapped->override_redirect) {
                Target = Mapped->window;
                MappedAt = Clock::now();
                WatchDamage(Target);
                MarkChanged();
            }
        } else if (Type == XCB_CONFIGURE_NOTIFY) {
            const auto *Configured = reinterpret_cast<const xcb_configure_notify_event_t *>(Event);
            if (Target && Configured->window == Target)
                MarkChanged();
        } else if (Type == DamageNotify) {
            const auto *Damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(Event);
            if (Target && Damaged->drawable == Target)
                MarkChanged();
        }
        // Errors, such as damage asked for an input-only window, need no answer.
    }

    void WatchDamage(xcb_window_t Window) {
        if (Damages.count(Window))
            return;
        const xcb_damage_damage_t Damage = xcb_generate_id(Connection);
        xcb_damage_create(Connection, Damage, Window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        Damages[Window] = Damage;
    }

    void MarkChanged() {
        Dirty = true;
        LastChange = Clock::now();
    }

    // Clears the damage seen so far, so that whatever is drawn after the next look
    // at the window raises a new event.
    void Rearm() {
        Dirty = false;
        xcb_damage_subtract(Connection, Damages[Target], XCB_NONE, XCB_NONE);
    }

    bool Check() {
        const Clock::time_point ChangedAt = LastChange;
        Rearm();
        if (Opts.Mode == Criterion::SaveReference)
            return false;
        std::optional<WindowImage> Image = GrabWindow(Connection, Target);
        if (!Image)
            return false;
        const bool Done = Opts.Mode == Criterion::Reference ? SamePicture(*Image, *Reference)
                                                            : !IsUniform(*Image);
        if (Done) {
            PaintedAt = ChangedAt;
            CpuAtPaint = ProcessorMs(Child);
            Painted = std::move(Image);
        }
        return Done;
    }

    bool SaveSettledPicture() {
        std::optional<WindowImage> Image = GrabWindow(Connection, Target);
        if (!Image || IsUniform(*Image))
            return false;
        if (!SaveImage(*Image, Opts.ReferencePath))
            Fail("cannot write the reference picture");
        PaintedAt = LastChange;
        CpuAtPaint = ProcessorMs(Child);
        Painted = std::move(Image);
        return true;
    }

    void Wait(int Ms) {
        // An event that came in while the probe awaited a reply, as when it last
        // looked at the window, waits in xcb's own queue, where polling the socket
        // would never see it.
        if (xcb_generic_event_t *Event = xcb_poll_for_queued_event(Connection)) {
            Handle(Event);
            std::free(Event);
            return;
        }
        xcb_flush(Connection);
        pollfd Fds[2] = {{xcb_get_file_descriptor(Connection), POLLIN, 0}, {ChildFd, POLLIN, 0}};
        // Without a pidfd the program's exit is noticed at the next tenth of a second.
        const int Count = ChildFd >= 0 ? 2 : 1;
        if (ChildFd < 0 && Ms > 100)
            Ms = 100;
        if (poll(Fds, Count, Ms) < 0 && errno != EINTR)
            Fail("poll failed");
        int Status = 0;
        if (waitpid(Child, &Status, WNOHANG) == Child)
            Exited = true;
    }

    void StopChild() {
        if (!Exited) {
            kill(Child, SIGTERM);
            const Clock::time_point Until = Clock::now() + std::chrono::seconds(3);
            int Status = 0;
            while (waitpid(Child, &Status, WNOHANG) == 0) {
                if (Clock::now() >= Until) {
                    kill(Child, SIGKILL);
                    waitpid(Child, &Status, 0);
                    break;
                }
                pollfd Fd = {ChildFd, POLLIN, 0};
                poll(&Fd, ChildFd >= 0 ? 1 : 0, 20);
            }
        }
        if (ChildFd >= 0)
            close(ChildFd);
    }

    const Options &Opts;
    xcb_connection_t *Connection = nullptr;
    xcb_window_t Root = XCB_NONE;
    uint8_t DamageNotify = 0;
    std::optional<WindowImage> Reference;
    std::optional<WindowImage> Painted;
    std::map<xcb_window_t, xcb_damage_damage_t> Damages;

    pid_t Child = -1;
    int ChildFd = -1;
    bool Exited = false;
    xcb_window_t Target = XCB_NONE;
    bool Dirty = false;
    int LateChanges = 0;
    Clock::time_point Start, MappedAt, LastChange, PaintedAt;
    double CpuAtPaint = -1;
};

} // namespace

int main(int Argc, char **Argv) {
    const Options Opts = ParseOptions(Argc, Argv);
    return Probe(Opts).Run();
}
