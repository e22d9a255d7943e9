// What the game-flow tests share besides the window fixture: deals that are
// known in advance, ticks driven through the timer's own signal, boards worked
// out from the move list, the verdict caught together with the caption the
// button showed while it was open, and a window brought into a state.
#pragma once

#include "windowfixture.h"

#include "englishtexts.h"
#include "puzzle/scramble.h"
#include "shared/statetable.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <cstdint>
#include <optional>

// A deal as the generator makes it, worked out without the window.
struct KnownDeal {
    TBoard Board;
    TMoves Moves;
};

inline KnownDeal DealFrom(std::uint32_t Seed, std::int32_t Level) {
    KnownDeal Deal;
    SeedRandom(Seed);
    ScrambleBoard(Level, Deal.Board, Deal.Moves);
    return Deal;
}

// The first seed from First on whose level-1 deal is the ordered layout.
inline std::optional<std::uint32_t> SeedOfOrderedDeal(std::uint32_t First = 1) {
    for (std::uint32_t Seed = First; Seed < First + 200000; ++Seed)
        if (IsOrdered(DealFrom(Seed, 1).Board))
            return Seed;
    return std::nullopt;
}

// One tick of tiShow, delivered through its timeout signal as the event loop
// would deliver it, so that the connection to the handler is exercised too.
inline bool Tick(TfKavelin &Window) {
    return QMetaObject::invokeMethod(Window.tiShow, "timeout", Qt::DirectConnection);
}

// The board the scramble had after its first Steps steps, replayed forwards
// from the ordered layout: before step i + 1 the free cell stood at Moves[i],
// and the tile slid into it from where the free cell stands next.
inline TBoard ScrambleAfter(const TMoves &Moves, std::size_t Steps) {
    TBoard Board = OrderedLayout();
    std::int32_t Row = BoardSize, Col = BoardSize;
    for (std::size_t Step = 0; Step < Steps; ++Step) {
        const TMoveStep Next =
            Step + 1 < Moves.size() ? Moves[Step + 1] : TMoveStep{BoardSize, BoardSize};
        SlideTile(Board, Next.Row, Next.Col, Row, Col);
    }
    return Board;
}

// Where the board on view has its free cell.
inline TMoveStep FreeCellShown(const TfKavelin &Window) {
    const TBoard Shown = BoardShown(Window);
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            if (Shown[Row][Col] == EmptyCell)
                return {Row, Col};
    return {0, 0};
}

// A tile that shares a side with the free cell on view.
inline TMoveStep NeighbourOfFreeCell(const TfKavelin &Window) {
    const TMoveStep Free = FreeCellShown(Window);
    return Free.Col > 1 ? TMoveStep{Free.Row, Free.Col - 1} : TMoveStep{Free.Row, Free.Col + 1};
}

// A tile that neither is the free cell on view nor touches it.
inline TMoveStep FarFromFreeCell(const TfKavelin &Window) {
    const TMoveStep Free = FreeCellShown(Window);
    return {Free.Row > 2 ? 1 : BoardSize, Free.Col > 2 ? 1 : BoardSize};
}

inline void ClickTile(TfKavelin &Window, TMoveStep Cell) { ClickTile(Window, Cell.Row, Cell.Col); }

// Undoes the scramble with the player's own clicks: the cells of Moves, last
// first, are exactly the tiles to click.
inline void PlayScrambleBack(TfKavelin &Window) {
    const TMoves Moves = Window.Game.Moves;
    for (auto Step = Moves.rbegin(); Step != Moves.rend(); ++Step)
        ClickTile(Window, *Step);
}

// A dialog caught by CatchDialog, with what the game showed while it was up.
struct SeenVerdict {
    SeenDialog Dialog;
    QString CaptionWhileOpen;
    bool TimerOnWhileOpen = false;
};

namespace gameflow_detail {

// Notes the button's caption as a message dialog comes up, before anyone
// can close it.
class CaptionWatcher : public QObject {
public:
    CaptionWatcher(const TfKavelin &Window, SeenVerdict &Seen) : Window(Window), Seen(Seen) {}

    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::Show && qobject_cast<QMessageBox *>(Watched)) {
            Seen.CaptionWhileOpen = Window.btStart->text();
            Seen.TimerOnWhileOpen = Window.tiShow->isActive();
        }
        return false;
    }

private:
    const TfKavelin &Window;
    SeenVerdict &Seen;
};

} // namespace gameflow_detail

// Clicks the button and closes the dialog that comes up the given way.
inline SeenVerdict ClickButtonCatching(TfKavelin &Window, CloseBy How = CloseBy::Ok) {
    SeenVerdict Seen;
    gameflow_detail::CaptionWatcher Watcher(Window, Seen);
    qApp->installEventFilter(&Watcher);
    Seen.Dialog = CatchDialog([&] { Click(Window.btStart); }, How);
    qApp->removeEventFilter(&Watcher);
    return Seen;
}

inline const QString Congratulations = QString::fromUtf8(EnglishText::Won);
inline const QString Sorry = QString::fromUtf8(EnglishText::Lost);

// The caption of each state, in English.
inline QString EnglishCaption(TGameState State) {
    static const char *const Captions[] = {EnglishText::Start, EnglishText::Done, EnglishText::Show,
                                           EnglishText::Stop};
    return QString(Captions[static_cast<int>(State)]);
}

// Brings a fresh window into State the way a player does, from the level-1
// deal of seed 1, each state past its first step so that the labels and the
// board carry something a stray reset would lose: one tile slid in play, a
// demonstration one step in (or halted there, or at its last step).
inline void BringInto(TfKavelin &Window, StateTable::TFrom State) {
    using enum StateTable::TFrom;
    if (State == Start)
        return;
    SeedRandom(1);
    Click(Window.btStart);
    ClickTile(Window, NeighbourOfFreeCell(Window));
    if (State == Done)
        return;
    QVERIFY(ClickButtonCatching(Window).Dialog.Opened);
    if (State == Show)
        return;
    Click(Window.btStart);
    QVERIFY(Tick(Window));
    if (State == ShowHalted)
        Click(Window.btStart);
    if (State == StopLastStep)
        while (Window.Game.MoveCounter > 0)
            QVERIFY(Tick(Window));
    QCOMPARE(Window.btStart->text(), EnglishCaption(StateTable::StateOf(State)));
}

// The same for one of the four states, named by its English caption.
inline void BringInto(TfKavelin &Window, const QString &Caption) {
    using enum StateTable::TFrom;
    for (const StateTable::TFrom State : {Start, Done, Show, Stop})
        if (Caption == EnglishCaption(StateTable::StateOf(State)))
            return BringInto(Window, State);
    QFAIL(qPrintable("no state is captioned " + Caption));
}
