// A storm of random player actions on the real window: clicks on and around
// the tiles, on the button and on every menu item, timer ticks in every
// state, and the game's dialogs closed every way a player can. After each
// action the game must be whole and must have done what that action does in
// the state it met, and nothing else.
//
// KAVELIN_STORM_SEED replays a run (it is printed at the start and on a
// failure); KAVELIN_STORM_ACTIONS sets its length.
//
// The storm gives every tick itself, by calling the timer's slot, and mutes
// the timer's own signal: a run then depends on its seed alone, not on how
// fast the machine gets through it. Game > Exit is left out: it ends the
// window's life, which the run of the real program under memcheck covers.

#include "gamesnapshot.h"
#include "stormactions.h"
#include "stormchecks.h"
#include "stormdialogs.h"
#include "stormpointer.h"
#include "windowfixture.h"

#include "englishtexts.h"
#include "game/gametexts.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <deque>
#include <map>

namespace {

bool Neighbours(Cell A, std::int32_t Row, std::int32_t Col) {
    return (A.Row == Row && std::abs(A.Col - Col) == 1) ||
           (A.Col == Col && std::abs(A.Row - Row) == 1);
}

// The tile at Tile slides into the free cell of Game.
void Slide(GameSnapshot &Game, Cell Tile) {
    Game.Board[Game.EmptyRow][Game.EmptyCol] = Game.Board[Tile.Row][Tile.Col];
    Game.Board[Tile.Row][Tile.Col] = EmptyCell;
    Game.EmptyRow = Tile.Row;
    Game.EmptyCol = Tile.Col;
}

template <std::size_t N> std::array<bool, N> MarkOn(int Item) {
    std::array<bool, N> Marks{};
    Marks[static_cast<std::size_t>(Item - 1)] = true;
    return Marks;
}

class Storm {
public:
    Storm(TfKavelin &Window, std::uint32_t Seed)
        : Window(Window), Random(Seed), Pointer(Window), Dialogs(Window, Pointer) {
        for (const char *Caption : {"Start", "Done", "Show", "Stop"}) {
            const double *Weights = WeightsIn(QLatin1String(Caption));
            Choosers.emplace(QString::fromLatin1(Caption),
                             std::discrete_distribution<int>(Weights, Weights + KindCount));
        }
        InitBoard(Ordered);
    }

    // Runs one action and checks what it left; returns what went wrong.
    QString Step() {
        const GameSnapshot Before = SnapshotOf(Window);
        const Action A = Next(Before);
        Last = Describe(A);
        Dialogs.Arm(A.Dialog);
        Perform(Window, Pointer, A);
        const DialogsSeen Seen = Dialogs.Disarm();
        const GameSnapshot After = SnapshotOf(Window);
        ++Count[A.What];

        GameSnapshot Expected = Before;
        QString Fault = Expect(A, Before, After, Seen, Expected);
        if (Fault.isEmpty())
            Fault = FirstDifference(Expected, After);
        if (Fault.isEmpty())
            Fault = Invariants(Window, After, Dealt);
        return Fault;
    }

    const QString &LastAction() const { return Last; }

    void Report(qint64 Millis) const {
        QStringList Kinds;
        for (const auto &[What, Times] : Count)
            Kinds << QStringLiteral("%1 %2").arg(KindName(What)).arg(Times);
        qInfo("%s", qPrintable(Kinds.join(", ")));
        qInfo(
            "%ld deals, %ld tile moves, %ld clicks that moved nothing, %ld boards judged "
            "ordered and %ld not, %ld demonstrations started: %ld ran to the end, %ld were halted, "
            "%ld dealt over; %ld steps, %ld ticks that took none; %ld dialogs; %lld ms",
            Deals, Moves, IdleClicks, Right, Wrong, Started, Finished, Halted, DealtOver, Steps,
            IdleTicks, DialogCount, static_cast<long long>(Millis));
    }

private:
    Action Next(const GameSnapshot &Game) {
        if (!Planned.empty()) {
            const Action A = Planned.front();
            Planned.pop_front();
            return A;
        }
        Action A;
        auto Chooser = Choosers.find(Game.Caption);
        // A caption outside the four is reported by the checks; keep going
        // with the weights of play until then.
        if (Chooser == Choosers.end())
            Chooser = Choosers.find(QString(EnglishText::Done));
        A.What = static_cast<Kind>(Chooser->second(Random));
        A.Dialog.How = static_cast<CloseBy>(Pick(0, 3));
        A.Dialog.Extra = static_cast<WhileOpen>(Pick(0, 2));
        A.Dialog.Where = Pick(0, 1) ? StormPointer::Inside(Random, Pointer.Button())
                                    : StormPointer::Inside(Random, Pointer.TextBox(AnyTile()));
        switch (A.What) {
        case Kind::TileClick:
        case Kind::RightClick:
        case Kind::DoubleClick:
            A.At = StormPointer::Inside(Random, Pointer.TextBox(AnyTile()));
            break;
        case Kind::OutlineClick: {
            const Cell Tile = AnyTile();
            const std::optional<QPoint> At = Pointer.OnOutline(Random, Tile);
            // Where the text covers the whole shape there is no outline to
            // hit; its edge is the nearest a player gets.
            A.At = At ? *At : Pointer.ShapeBox(Tile).topLeft();
            break;
        }
        case Kind::ClientClick: {
            const QRect Client(Window.centralWidget()->mapTo(&Window, QPoint(0, 0)),
                               Window.centralWidget()->size());
            do
                A.At = StormPointer::Inside(Random, Client);
            while (Pointer.Button().contains(A.At));
            break;
        }
        case Kind::Drag:
            A.At = StormPointer::Inside(Random, Pointer.Board());
            // Half of the drags stay on the tile they started on.
            A.To = Pick(0, 1) ? StormPointer::Inside(Random, Pointer.Board())
                              : StormPointer::Inside(Random, Pointer.TextBox(AnyTile()));
            if (Pick(0, 1))
                if (const auto Tile = Pointer.TileAt(A.At))
                    A.To = StormPointer::Inside(Random, Pointer.TextBox(*Tile));
            break;
        case Kind::ButtonClick:
            A.At = StormPointer::Inside(Random, Pointer.Button());
            break;
        case Kind::Level:
            A.Item = Pick(1, 3);
            break;
        case Kind::Interval:
            A.Item = Pick(1, 5);
            break;
        case Kind::Solve:
            PlanSolution(Game);
            break;
        default:
            break;
        }
        return A;
    }

    // The clicks that take the player's moves back and then undo the deal,
    // last step first, and the click on "Done" that has it judged.
    void PlanSolution(const GameSnapshot &Game) {
        auto Click = [this](Cell Tile) {
            Action A;
            A.What = Kind::TileClick;
            A.At = StormPointer::Inside(Random, Pointer.TextBox(Tile));
            A.Scripted = true;
            Planned.push_back(A);
        };
        for (auto Step = PlayerPath.rbegin(); Step != PlayerPath.rend(); ++Step)
            Click(*Step);
        for (auto Step = Game.Moves.rbegin(); Step != Game.Moves.rend(); ++Step)
            Click({Step->Row, Step->Col});
        Action Done;
        Done.What = Kind::ButtonClick;
        Done.At = StormPointer::Inside(Random, Pointer.Button());
        Done.Dialog.How = static_cast<CloseBy>(Pick(0, 3));
        Done.Scripted = true;
        Planned.push_back(Done);
    }

    // Works out in Expected what the action should have left, from what it
    // met in Before; checks on the way what cannot be worked out in advance.
    QString Expect(const Action &A, const GameSnapshot &Before, const GameSnapshot &After,
                   const DialogsSeen &Seen, GameSnapshot &Expected) {
        if (Seen.Stuck)
            return QStringLiteral("the dialog \"%1\" did not close").arg(Seen.Title);
        DialogCount += Seen.Count;
        int Dialogs = 0;
        QString Title, Text;
        switch (A.What) {
        case Kind::TileClick:
        case Kind::OutlineClick:
        case Kind::ClientClick:
            ClickAt(Expected, Pointer.TileAt(A.At));
            break;
        case Kind::DoubleClick:
            ClickAt(Expected, Pointer.TileAt(A.At));
            ClickAt(Expected, Pointer.TileAt(A.At));
            break;
        case Kind::Drag: {
            const auto From = Pointer.TileAt(A.At);
            const auto To = Pointer.TileAt(A.To);
            ClickAt(Expected, From && To && From->Row == To->Row && From->Col == To->Col
                                  ? From
                                  : std::nullopt);
            break;
        }
        case Kind::RightClick:
            ClickAt(Expected, std::nullopt);
            break;
        case Kind::ButtonClick:
        case Kind::ButtonKey:
            if (Before.Caption == Translated(StateStart)) {
                if (QString Fault = Deal(Before, After, Expected); !Fault.isEmpty())
                    return Fault;
            } else if (Before.Caption == Translated(StateDone)) {
                Dialogs = 1;
                Title = QString::fromUtf8(EnglishText::VerdictTitle);
                GameSnapshot Ordered = Before;
                ShowOnTiles(this->Ordered, Ordered);
                const bool Correct = Before.TileTexts == Ordered.TileTexts;
                Text = QString::fromUtf8(Correct ? EnglishText::Won : EnglishText::Lost);
                ++(Correct ? Right : Wrong);
                Expected.Caption = Translated(StateShow);
            } else if (Before.Caption == Translated(StateShow)) {
                Expected.Board = Before.StartBoard;
                ShowOnTiles(Expected.Board, Expected);
                Expected.MoveLabel = QString(EnglishText::ActualMove);
                Expected.EmptyRow = 4;
                Expected.EmptyCol = 4;
                Expected.MoveCounter = static_cast<std::int32_t>(Before.Moves.size()) - 1;
                Expected.TimerInterval = Before.ShowInterval;
                Expected.TimerOn = true;
                Expected.Caption = Translated(StateStop);
                Ticks = 0;
                ++Started;
            } else {
                Expected.TimerOn = false;
                Expected.Caption = Translated(StateShow);
                ++Halted;
            }
            break;
        case Kind::Tick:
            if (QString Fault = Tick(Expected, After); !Fault.isEmpty())
                return Fault;
            break;
        case Kind::GameNew:
            if (QString Fault = Deal(Before, After, Expected); !Fault.isEmpty())
                return Fault;
            break;
        case Kind::Level:
            Expected.SelectedLevel = A.Item;
            Expected.LevelMarks = MarkOn<3>(A.Item);
            break;
        case Kind::Interval:
            Expected.ShowInterval = 500 * A.Item;
            Expected.IntervalMarks = MarkOn<5>(A.Item);
            break;
        case Kind::Help:
            Dialogs = 1;
            Title = QString::fromUtf8(EnglishText::HelpTitle);
            Text = QString::fromUtf8(EnglishText::HelpText);
            break;
        case Kind::About:
            Dialogs = 1;
            Title = QString::fromUtf8(EnglishText::AboutTitle);
            Text = QString::fromUtf8(EnglishText::AboutGame) + "\n\n" +
                   QString::fromUtf8(EnglishText::AboutVersion);
            break;
        case Kind::Solve:
            break;
        }

        if (Seen.Count != Dialogs)
            return QStringLiteral("%1 dialogs opened (\"%2\"), expected %3")
                .arg(Seen.Count)
                .arg(Seen.Title)
                .arg(Dialogs);
        if (Dialogs == 1) {
            if (Seen.Title != Title || Seen.Text != Text)
                return QStringLiteral("the dialog showed \"%1\": \"%2\", expected \"%3\": \"%4\"")
                    .arg(Seen.Title, Seen.Text, Title, Text);
            // A click on the blocked window does nothing; a tick falls
            // between two handlers, here into the dialog's event loop. The
            // verdict's dialog comes while the timer is off, Help's and
            // About's may come in any state.
            if (A.Dialog.Extra == WhileOpen::Tick)
                if (QString Fault = Tick(Expected, After); !Fault.isEmpty())
                    return Fault;
        }
        return QString();
    }

    // A left click whose press and release both reached the tile at Tile,
    // or that reached no tile.
    void ClickAt(GameSnapshot &Expected, std::optional<Cell> Tile) {
        if (!Tile || Expected.Caption != Translated(StateDone) ||
            !Neighbours(*Tile, Expected.EmptyRow, Expected.EmptyCol)) {
            ++IdleClicks;
            return;
        }
        PlayerPath.push_back({Expected.EmptyRow, Expected.EmptyCol});
        Slide(Expected, *Tile);
        ShowOnTiles(Expected.Board, Expected);
        ++Expected.MoveCounter;
        Expected.MoveLabel = QString(EnglishText::ActualMoveCount).arg(Expected.MoveCounter);
        ++Moves;
    }

    // One tick of tiShow: a step of the demonstration while one runs,
    // nothing otherwise.
    QString Tick(GameSnapshot &Expected, const GameSnapshot &After) {
        if (!Expected.TimerOn) {
            ++IdleTicks;
            return QString();
        }
        const auto N = static_cast<std::int32_t>(Expected.Moves.size());
        const std::int32_t K = Expected.MoveCounter;
        if (K < 0 || K >= N)
            return QStringLiteral("a demonstration ticks with MoveCounter %1 of %2 steps")
                .arg(K)
                .arg(N);
        const TMoveStep Undo = Expected.Moves[static_cast<std::size_t>(K)];
        Slide(Expected, {Undo.Row, Undo.Col});
        ShowOnTiles(Expected.Board, Expected);
        Expected.MoveLabel = QString(EnglishText::ActualMoveCount).arg(N - K);
        Expected.MoveCounter = K - 1;
        ++Ticks;
        ++Steps;
        if (Expected.MoveCounter >= 0)
            return QString();
        Expected.TimerOn = false;
        Expected.Caption = Translated(StateShow);
        ++Finished;
        if (Ticks != N)
            return QStringLiteral("the demonstration ended after %1 ticks, not %2")
                .arg(Ticks)
                .arg(N);
        if (After.Board != Ordered || After.EmptyRow != 4 || After.EmptyCol != 4)
            return QStringLiteral("the demonstration ended at %1, free cell (%2, %3)")
                .arg(Describe(After.Board))
                .arg(After.EmptyRow)
                .arg(After.EmptyCol);
        return QString();
    }

    // A new game: what it must be, since its board cannot be known ahead.
    QString Deal(const GameSnapshot &Before, const GameSnapshot &After, GameSnapshot &Expected) {
        if (Before.TimerOn)
            ++DealtOver;
        ++Deals;
        Dealt = true;
        PlayerPath.clear();
        const auto N = static_cast<std::int32_t>(After.Moves.size());
        const TLevelRange Range = ScrambleRange(Before.SelectedLevel);
        if (N < Range.Fewest || N > Range.Most)
            return QStringLiteral("a level %1 deal of %2 steps").arg(Before.SelectedLevel).arg(N);
        // Undoing the steps must lead home, one neighbour at a time.
        GameSnapshot Replay = After;
        Replay.Board = After.StartBoard;
        Replay.EmptyRow = 4;
        Replay.EmptyCol = 4;
        if (After.Moves.front() != TMoveStep{4, 4})
            return QStringLiteral("the deal's first step is not from (4, 4)");
        for (auto Step = After.Moves.rbegin(); Step != After.Moves.rend(); ++Step) {
            if (!Neighbours({Step->Row, Step->Col}, Replay.EmptyRow, Replay.EmptyCol))
                return QStringLiteral("the deal %1 holds a jump to (%2, %3)")
                    .arg(Describe(After.StartBoard))
                    .arg(Step->Row)
                    .arg(Step->Col);
            Slide(Replay, {Step->Row, Step->Col});
        }
        if (Replay.Board != Ordered)
            return QStringLiteral("undoing the deal %1 gives %2")
                .arg(Describe(After.StartBoard), Describe(Replay.Board));

        Expected.TimerOn = false;
        Expected.GameLevel = Before.SelectedLevel;
        Expected.Board = After.StartBoard;
        Expected.StartBoard = After.StartBoard;
        Expected.Moves = After.Moves;
        ShowOnTiles(Expected.Board, Expected);
        Expected.EmptyRow = 4;
        Expected.EmptyCol = 4;
        Expected.MoveCounter = 0;
        Expected.MovesLabel = QString(EnglishText::MaximumMovesCount).arg(N);
        Expected.MoveLabel = QString(EnglishText::ActualMove);
        Expected.Caption = Translated(StateDone);
        return QString();
    }

    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
    Cell AnyTile() { return {Pick(1, 4), Pick(1, 4)}; }

    TfKavelin &Window;
    std::mt19937 Random;
    StormPointer Pointer;
    StormDialogs Dialogs;
    std::map<QString, std::discrete_distribution<int>> Choosers;
    TBoard Ordered;
    std::deque<Action> Planned;
    // Where the free cell stood before each of the player's moves in this game.
    std::vector<Cell> PlayerPath;
    bool Dealt = false;
    // Ticks that took a step since the demonstration started.
    std::int32_t Ticks = 0;
    QString Last;

    std::map<Kind, long> Count;
    long Deals = 0, Moves = 0, IdleClicks = 0, Right = 0, Wrong = 0, Started = 0, Finished = 0,
         Halted = 0, DealtOver = 0, Steps = 0, IdleTicks = 0, DialogCount = 0;
};

// The offscreen platform warns so each time a dialog fixes its size. QtTest
// would count every one against its limit of warnings and then drop the
// storm's own report.
QtMessageHandler PassOn = nullptr;
void DropPlatformNoise(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
    if (Type == QtWarningMsg &&
        Message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    PassOn(Type, Context, Message);
}

std::uint32_t SeedFromEnvironment() {
    bool Ok = false;
    const std::uint32_t Seed = qEnvironmentVariable("KAVELIN_STORM_SEED").toUInt(&Ok, 0);
    return Ok ? Seed : std::random_device{}();
}

long ActionsFromEnvironment() {
    bool Ok = false;
    const long Actions = qEnvironmentVariable("KAVELIN_STORM_ACTIONS").toLong(&Ok, 0);
    return Ok && Actions > 0 ? Actions : 100000;
}

} // namespace

class TestStorm : public QObject {
    Q_OBJECT
private slots:
    void storm() {
        const std::uint32_t Seed = SeedFromEnvironment();
        const long Actions = ActionsFromEnvironment();
        qInfo("storm: KAVELIN_STORM_SEED=%u KAVELIN_STORM_ACTIONS=%ld", Seed, Actions);

        PassOn = qInstallMessageHandler(DropPlatformNoise);
        const auto Restore = qScopeGuard([] { qInstallMessageHandler(PassOn); });
        auto Window = ShownWindow();
        // The game's own deals follow from the seed as well.
        SeedRandom(Seed ^ 0x5EEDu);
        Window->tiShow->blockSignals(true);
        Storm Run(*Window, Seed);

        QElapsedTimer Clock;
        Clock.start();
        for (long Index = 0; Index < Actions; ++Index) {
            const QString Fault = Run.Step();
            if (!Fault.isEmpty()) {
                Run.Report(Clock.elapsed());
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, action %2 of %3 (%4): %5\n"
                                   "replay: KAVELIN_STORM_SEED=%1 KAVELIN_STORM_ACTIONS=%6")
                        .arg(Seed)
                        .arg(Index + 1)
                        .arg(Actions)
                        .arg(Run.LastAction(), Fault)
                        .arg(Index + 1)));
            }
        }
        Run.Report(Clock.elapsed());
    }
};

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
