// The game on a form of plain data, without any toolkit: the four states and
// what each event does in them, the guard of the tile move, the verdict on
// what the tiles show, the end of a demonstration, and no handler behind
// an open dialog.

#include "boardonview.h"
#include "boards.h"
#include "fakeform.h"
#include "shared/statetable.h"

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

#include <gtest/gtest.h>

namespace {

using State = TGameState;

struct Game {
    explicit Game(std::u16string Mark = {}) : Form(std::move(Mark)), Handlers(Form) {
        Form.Items["mGameNew"].OnClick = [this] { Handlers.mGameNewClick(); };
        Form.OnMessageClosed = [this] { Handlers.MessageClosed(); };
        Handlers.FormCreate();
    }

    FakeForm Form;
    TKavelinGame Handlers;

    std::u16string Caption() { return Form.Text("btStart").Text; }
    std::u16string Shown(const TText &Text) { return Form.Translate(Text); }
    bool Is(const TText &State) { return Caption() == Shown(State); }

    void Into(State Wanted) {
        if (Wanted >= State::Done)
            Handlers.btStartClick();
        if (Wanted >= State::Show)
            Handlers.btStartClick();
        if (Wanted >= State::Stop)
            Handlers.btStartClick();
    }

    // Into a row's state, a demonstration part way through its steps.
    void Into(StateTable::TFrom From) {
        using enum StateTable::TFrom;
        // A halt is the button pressed during a demonstration.
        Into(From == ShowHalted ? State::Stop : StateTable::StateOf(From));
        if (From == ShowHalted) {
            Handlers.tiShowTimer();
            Handlers.btStartClick();
        }
        if (From == Stop || From == StopLastStep)
            Handlers.tiShowTimer();
        if (From == StopLastStep)
            while (Handlers.MoveCounter > 0)
                Handlers.tiShowTimer();
    }

    void ClickTile(std::int32_t Row, std::int32_t Col) {
        (Handlers.*TKavelinGame::HandlerNamed(CellName("stGrid", Row, Col) + "Click"))();
    }

    void Raise(StateTable::TEvent What) {
        // Before the first deal the game has no free cell; (4, 4) is where
        // the form draws it.
        const std::int32_t Row = Handlers.EmptyRow ? Handlers.EmptyRow : 4;
        const std::int32_t Col = Handlers.EmptyCol ? Handlers.EmptyCol : 4;
        switch (What) {
        case StateTable::TEvent::Button:
            return Handlers.btStartClick();
        case StateTable::TEvent::GameNew:
            return Handlers.mGameNewClick();
        case StateTable::TEvent::NeighbourTile:
            return ClickTile(Row > 1 ? Row - 1 : Row + 1, Col);
        case StateTable::TEvent::FarTile:
            return ClickTile(Row > 2 ? Row - 2 : Row + 2, Col);
        case StateTable::TEvent::Tick:
            return Handlers.tiShowTimer();
        }
    }
};

// The caption each state shows, as the form's texts name it.
const TText &CaptionShown(TGameState Which) {
    static const TText *const Captions[] = {&StateStart, &StateDone, &StateShow, &StateStop};
    return *Captions[static_cast<int>(Which)];
}

class EachStateAndEvent
    : public testing::TestWithParam<std::tuple<StateTable::TRow, std::u16string>> {};

TEST_P(EachStateAndEvent, LeadsWhereTheCaptionSays) {
    using enum StateTable::TEffect;
    const auto &[Row, Mark] = GetParam();
    SCOPED_TRACE(Row.Name);
    Game G(Mark);
    G.Into(Row.From);
    ASSERT_TRUE(G.Is(CaptionShown(StateTable::StateOf(Row.From))));
    const TMoves Before = G.Handlers.Moves;
    const std::int32_t Counter = G.Handlers.MoveCounter;
    const std::size_t Dialogs = G.Form.Messages.size();
    const bool Deals = Row.Effect == Deal;

    G.Raise(Row.What);

    EXPECT_TRUE(G.Is(CaptionShown(Row.To)));
    // The timer runs exactly while the caption reads "Stop".
    EXPECT_EQ(G.Form.tiShow.On, Row.To == State::Stop);
    EXPECT_EQ(G.Handlers.Moves != Before, Deals);
    EXPECT_EQ(G.Form.Messages.size() - Dialogs, Row.Effect == Verdict ? 1u : 0u);
    // A slide counts up, a step of the demonstration counts down.
    if (Row.Effect == Slide || Row.Effect == Step) {
        EXPECT_EQ(G.Handlers.MoveCounter, Counter + (Row.Effect == Slide ? 1 : -1));
    }
    if (Row.Effect == Nothing || Row.Effect == Verdict) {
        EXPECT_EQ(G.Handlers.MoveCounter, Counter);
    }
    if (Deals) {
        EXPECT_EQ(G.Form.Text("laMove").Text, G.Shown(ActualMoveCaption));
        EXPECT_EQ(G.Form.Text("laMoves").Text,
                  WithNumber(G.Shown(MaximumMovesCaption), std::ssize(G.Handlers.Moves)));
        EXPECT_EQ(BoardOnView(G.Handlers.Texts), G.Handlers.StartBoard);
    }
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndTranslated, EachStateAndEvent,
                         testing::Combine(testing::ValuesIn(StateTable::Rows),
                                          testing::Values(u"", u"[xx] ")));

// Right after a deal the free cell is at (4, 4).
struct TileCase {
    std::int32_t Row, Col;
    bool Slides;
};

class TileGuard : public testing::TestWithParam<TileCase> {};

TEST_P(TileGuard, OnlyANeighbourOfTheFreeCellSlides) {
    const TileCase Case = GetParam();
    Game G(u"[xx] ");
    G.Into(State::Done);
    const TBoard Dealt = G.Handlers.Board;

    (G.Handlers.*TKavelinGame::HandlerNamed(CellName("stGrid", Case.Row, Case.Col) + "Click"))();

    TBoard Expected = Dealt;
    std::int32_t Row = BoardSize, Col = BoardSize;
    if (Case.Slides)
        SlideTile(Expected, Case.Row, Case.Col, Row, Col);
    EXPECT_EQ(G.Handlers.Board, Expected);
    EXPECT_EQ(BoardOnView(G.Handlers.Texts), Expected);
    EXPECT_EQ(G.Handlers.EmptyRow, Row);
    EXPECT_EQ(G.Handlers.EmptyCol, Col);
    EXPECT_EQ(G.Handlers.MoveCounter, Case.Slides ? 1 : 0);
    EXPECT_EQ(G.Form.Text("laMove").Text,
              Case.Slides ? WithNumber(G.Shown(ActualMoveCount), 1) : G.Shown(ActualMoveCaption));
}

INSTANTIATE_TEST_SUITE_P(AfterADeal, TileGuard,
                         testing::Values(TileCase{3, 4, true}, TileCase{4, 3, true},
                                         TileCase{4, 4, false}, TileCase{3, 3, false},
                                         TileCase{4, 2, false}, TileCase{1, 4, false}));

TEST(TileGuard, NoTileSlidesOutsideOfPlay) {
    for (const State Outside : {State::Start, State::Show, State::Stop}) {
        Game G;
        G.Into(Outside);
        const TBoard Shown = BoardOnView(G.Handlers.Texts);
        const std::u16string Count = G.Form.Text("laMove").Text;
        const std::int32_t Counter = G.Handlers.MoveCounter;
        G.Handlers.stGrid34Click();
        G.Handlers.stGrid43Click();
        EXPECT_EQ(BoardOnView(G.Handlers.Texts), Shown);
        EXPECT_EQ(G.Handlers.MoveCounter, Counter);
        EXPECT_EQ(G.Form.Text("laMove").Text, Count);
    }
}

// The verdict judges the numbers the tiles show, not the board in memory: the
// board the game painted on them last.
struct VerdictCase {
    const char *Name;
    TBoard Shown;
    bool Won;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, IsReadFromTheTiles) {
    Game G(u"[xx] ");
    G.Into(State::Done);
    const TBoard Dealt = G.Handlers.Board;
    // Tiles that show another board than Board, as the game would have
    // painted it.
    ShowBoard(GetParam().Shown, G.Handlers.Shapes, G.Handlers.Texts);
    G.Handlers.OnView = GetParam().Shown;

    G.Handlers.btStartClick();

    ASSERT_EQ(G.Form.Messages.size(), 1u);
    EXPECT_EQ(G.Form.Messages[0].Title, G.Shown(VerdictTitle));
    EXPECT_EQ(G.Form.Messages[0].Text, G.Shown(GetParam().Won ? VerdictWon : VerdictLost));
    EXPECT_EQ(G.Handlers.Board, Dealt);
    EXPECT_TRUE(G.Is(StateShow));
}

TBoard WithFifteenInTheCorner() {
    TBoard Board = OrderedLayout();
    std::int32_t Row = BoardSize, Col = BoardSize;
    SlideTile(Board, 4, 3, Row, Col);
    return Board;
}

TBoard WithZeroOnATile() {
    TBoard Board = OrderedLayout();
    Board[1][1] = 0;
    return Board;
}

INSTANTIATE_TEST_SUITE_P(Boards, Verdict,
                         testing::Values(VerdictCase{"Ordered", OrderedLayout(), true},
                                         VerdictCase{"FifteenInTheCorner", WithFifteenInTheCorner(),
                                                     false},
                                         VerdictCase{"ZeroOnATile", WithZeroOnATile(), false}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Demonstration, TheLastTickEndsItOnTheOrderedBoard) {
    Game G(u"[xx] ");
    G.Into(State::Stop);
    const auto Steps = static_cast<std::int32_t>(G.Handlers.Moves.size());
    for (std::int32_t Tick = 1; Tick < Steps; ++Tick)
        G.Handlers.tiShowTimer();
    EXPECT_TRUE(G.Is(StateStop));
    EXPECT_TRUE(G.Form.tiShow.On);
    EXPECT_EQ(G.Handlers.MoveCounter, 0);

    G.Handlers.tiShowTimer();

    EXPECT_TRUE(G.Is(StateShow));
    EXPECT_FALSE(G.Form.tiShow.On);
    EXPECT_EQ(G.Handlers.MoveCounter, -1);
    EXPECT_EQ(G.Handlers.Board, OrderedLayout());
    EXPECT_EQ(BoardOnView(G.Handlers.Texts), OrderedLayout());
    EXPECT_EQ(G.Form.Text("laMove").Text, WithNumber(G.Shown(ActualMoveCount), Steps));
}

TEST(Demonstration, ATickAfterTheTimerWasSwitchedOffTakesNoStep) {
    for (const bool Halted : {false, true}) {
        Game G;
        G.Into(State::Stop);
        if (Halted) {
            G.Handlers.tiShowTimer();
            G.Handlers.btStartClick();
        } else {
            while (G.Is(StateStop))
                G.Handlers.tiShowTimer();
        }
        const TBoard Board = G.Handlers.Board;
        const std::int32_t Counter = G.Handlers.MoveCounter;
        const std::u16string Count = G.Form.Text("laMove").Text;

        G.Handlers.tiShowTimer();

        EXPECT_EQ(G.Handlers.Board, Board);
        EXPECT_EQ(G.Handlers.MoveCounter, Counter);
        EXPECT_EQ(G.Form.Text("laMove").Text, Count);
        EXPECT_TRUE(G.Is(StateShow));
    }
}

// Every handler a click can reach, run while the verdict is open, changes
// nothing: not the board, the deal, the options, the marks, nor the window.
TEST(Dialog, NoHandlerRunsWhileItIsOpen) {
    Game G;
    G.Into(State::Done);
    G.Handlers.stGrid34Click();
    const TBoard Board = G.Handlers.Board;
    const TMoves Moves = G.Handlers.Moves;
    const std::u16string Count = G.Form.Text("laMove").Text;
    G.Form.WhileDialogOpen = [&] {
        G.Form.WhileDialogOpen = nullptr;
        for (const char *Name : {"mGameNewClick", "mGameExitClick", "mOptionsLevel3Click",
                                 "mOptionsInterval4Click", "mHelpHelpClick", "mHelpAboutClick",
                                 "stGrid34Click", "stGrid44Click", "btStartClick"})
            (G.Handlers.*TKavelinGame::HandlerNamed(Name))();
        EXPECT_TRUE(G.Is(StateDone));
    };

    G.Handlers.btStartClick();

    EXPECT_EQ(G.Form.Messages.size(), 1u);
    EXPECT_TRUE(G.Is(StateShow));
    EXPECT_FALSE(G.Form.Closed);
    EXPECT_EQ(G.Handlers.Board, Board);
    EXPECT_EQ(G.Handlers.Moves, Moves);
    EXPECT_EQ(G.Form.Text("laMove").Text, Count);
    EXPECT_EQ(G.Handlers.SelectedLevel, 1);
    EXPECT_EQ(G.Handlers.ShowInterval, 500);
    EXPECT_FALSE(G.Form.Items["mOptionsLevel3"].Checked);
    EXPECT_FALSE(G.Form.Items["mOptionsInterval4"].Checked);
    EXPECT_FALSE(G.Handlers.DialogOpen());
}

// A dialog that reports its closing later, as the page's does: until then
// the verdict leaves the game in Done and no click reaches a handler; the
// demonstration behind a Help box goes on ticking, as under a modal loop;
// the closing moves on once, however often it is reported.
TEST(Dialog, ThatClosesLaterHoldsTheGameUntilItIsClosed) {
    Game G;
    G.Into(State::Done);
    G.Form.Held = true;
    G.Handlers.btStartClick();
    EXPECT_TRUE(G.Handlers.DialogOpen());
    EXPECT_TRUE(G.Is(StateDone));
    G.Handlers.btStartClick();
    G.Handlers.mGameNewClick();
    EXPECT_EQ(G.Form.Messages.size(), 1u);
    EXPECT_TRUE(G.Is(StateDone));

    G.Handlers.MessageClosed();
    EXPECT_FALSE(G.Handlers.DialogOpen());
    EXPECT_TRUE(G.Is(StateShow));
    G.Handlers.MessageClosed();
    EXPECT_TRUE(G.Is(StateShow));

    G.Handlers.btStartClick();
    ASSERT_TRUE(G.Is(StateStop));
    G.Handlers.mHelpHelpClick();
    const std::u16string Before = G.Form.Text("laMove").Text;
    G.Handlers.tiShowTimer();
    EXPECT_NE(G.Form.Text("laMove").Text, Before);
    G.Handlers.MessageClosed();
    EXPECT_TRUE(G.Is(StateStop));
    EXPECT_EQ(G.Form.Messages.size(), 2u);
}

} // namespace
