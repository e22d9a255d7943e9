// The one dispatch of every front end: each event that the form wires, and
// the timer's tick, reaches the handler the form names, by its key or by its
// place; an event that the form wires to nothing reaches none.

#include "game/fakeform.h"
#include "wiring/dispatch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using THandler = TKavelinGame::THandler;

// Routes keep the order of the form's connections, so a connection's index is also its route's
// place; the tick takes the place after them. With two connections the places are 0 and 1, and the
// tick is 2.
TEST(Dispatch, EachConnectionInTheFormsOrderAndTheTickLast) {
    const TDispatch Dispatch(KavelinForm);
    const auto Routes = Dispatch.Routes();
    // An assertion, since the loop below indexes Routes by the connection's place and would read
    // past the end of a shorter list.
    ASSERT_EQ(Routes.size(), KavelinForm.Connections.size() + 1);
    for (std::size_t Index = 0; Index < KavelinForm.Connections.size(); ++Index) {
        const TConnection &Connection = KavelinForm.Connections[Index];
        EXPECT_STREQ(Routes[Index].Sender, Connection.Sender);
        EXPECT_EQ(Routes[Index].Signal, Connection.Signal) << Connection.Sender;
        EXPECT_EQ(Routes[Index].Handler, TKavelinGame::HandlerNamed(Connection.Slot))
            << Connection.Sender;
        EXPECT_EQ(Dispatch.Find(Index), Routes[Index].Handler);
    }
    EXPECT_EQ(Dispatch.TickRoute(), Routes.size() - 1);
    EXPECT_STREQ(Routes.back().Sender, "tiShow");
    EXPECT_EQ(Dispatch.Find(Dispatch.TickRoute()), &TKavelinGame::tiShowTimer);
    // The first place beyond the tick gives null.
    EXPECT_EQ(Dispatch.Find(Routes.size()), nullptr) << "past the last route";
}

// Sender and signal together make the key: a null Handler below marks a pair that must find no
// route.
TEST(Dispatch, FindsTheHandlerOfEachKey) {
    const TDispatch Dispatch(KavelinForm);
    const struct {
        const char *Sender;
        TSignal Signal;
        THandler Handler;
    } Cases[] = {
        {"btStart", TSignal::Clicked, &TKavelinGame::btStartClick},
        {"stGrid11", TSignal::Clicked, &TKavelinGame::stGrid11Click},
        {"stGrid44", TSignal::Clicked, &TKavelinGame::stGrid44Click},
        {"mGameNew", TSignal::Triggered, &TKavelinGame::mGameNewClick},
        {"mOptionsInterval5", TSignal::Triggered, &TKavelinGame::mOptionsInterval5Click},
        {"tiShow", TSignal::Timeout, &TKavelinGame::tiShowTimer},
        // The right name with another signal, and names the form wires to
        // nothing: a heading, a shape, a menu of the bar, none at all.
        {"btStart", TSignal::Triggered, nullptr},
        {"mGameNew", TSignal::Clicked, nullptr},
        {"tiShow", TSignal::Clicked, nullptr},
        {"StaticText1", TSignal::Clicked, nullptr},
        {"shGrid11", TSignal::Clicked, nullptr},
        {"mGame", TSignal::Triggered, nullptr},
        {"stGrid5", TSignal::Clicked, nullptr},
        {"", TSignal::Clicked, nullptr},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Dispatch.Find(Case.Sender, Case.Signal), Case.Handler)
            << Case.Sender << " " << static_cast<int>(Case.Signal);
}

// One game goes through Start, Done, Show and Stop, so each step needs the state the one before it
// left.
TEST(Dispatch, RunsTheHandlerOnTheGame) {
    const TDispatch Dispatch(KavelinForm);
    FakeForm Form;
    TKavelinGame Game(Form);
    // Both hooks are set before FormCreate, so that a menu click or a closed message already
    // reaches the game from then on.
    Form.Items["mGameNew"].OnClick = [&] { Dispatch.Run(Game, "mGameNew", TSignal::Triggered); };
    Form.OnMessageClosed = [&] { Game.MessageClosed(); };
    Game.FormCreate();

    EXPECT_FALSE(Dispatch.Run(Game, "btStart", TSignal::Triggered));
    // The state is checked as well as the result, to catch a handler that ran although Run
    // returned false.
    EXPECT_EQ(Game.State, TGameState::Start) << "an event wired to nothing runs nothing";

    EXPECT_TRUE(Dispatch.Run(Game, "btStart", TSignal::Clicked));
    EXPECT_EQ(Game.State, TGameState::Done) << "Start deals";
    // The same key as before: the route is fixed, and the game's state decides what the click
    // does.
    EXPECT_TRUE(Dispatch.Run(Game, "btStart", TSignal::Clicked));
    EXPECT_EQ(Game.State, TGameState::Show) << "Done gives the verdict";
    ASSERT_EQ(Form.Messages.size(), 1u);

    // The replay, by place as the page numbers it: Show starts the timer,
    // whose ticks step the demonstration.
    std::size_t Button = 0;
    // Compared as strings, since two char pointers would compare addresses. The search has no
    // bound of its own: it relies on the form wiring btStart.
    while (std::string(Dispatch.Routes()[Button].Sender) != "btStart")
        ++Button;
    EXPECT_TRUE(Dispatch.Run(Game, Button));
    EXPECT_EQ(Game.State, TGameState::Stop);
    EXPECT_TRUE(Form.tiShow.On);
    const std::int32_t Before = Game.MoveCounter;
    EXPECT_TRUE(Dispatch.Run(Game, Dispatch.TickRoute()));
    // Only a change is required, not its direction or size.
    EXPECT_NE(Game.MoveCounter, Before) << "a tick takes a step of the replay";
    EXPECT_FALSE(Dispatch.Run(Game, Dispatch.Routes().size()));
}

// btStart gets another handler and the timer another name than in KavelinForm, so a dispatch that
// looked at the global form instead of its argument would fail here.
TEST(Dispatch, FollowsTheFormItIsBuiltFrom) {
    const TConnection Connections[] = {
        {"mHelpAbout", TSignal::Triggered, "mHelpAboutClick"},
        {"btStart", TSignal::Clicked, "mGameNewClick"},
    };
    // A copy, so KavelinForm stays as it is for the other tests. Connections is declared earlier
    // and so outlives both Form and Dispatch.
    TFormDescription Form = KavelinForm;
    Form.Connections = Connections;
    Form.Timer = {"tiPace", "tiShowTimer"};
    const TDispatch Dispatch(Form);
    ASSERT_EQ(Dispatch.Routes().size(), 3u);
    EXPECT_EQ(Dispatch.Find(0), &TKavelinGame::mHelpAboutClick);
    EXPECT_EQ(Dispatch.Find("btStart", TSignal::Clicked), &TKavelinGame::mGameNewClick);
    EXPECT_EQ(Dispatch.Find("tiPace", TSignal::Timeout), &TKavelinGame::tiShowTimer);
    // The timer's old name goes with the old description.
    EXPECT_EQ(Dispatch.Find("tiShow", TSignal::Timeout), nullptr);
    EXPECT_EQ(Dispatch.Find("stGrid11", TSignal::Clicked), nullptr);
}

// Handler names are resolved on construction, so a misspelt one ends the process before any event.
// GoogleTest runs suites named DeathTest ahead of the others.
TEST(DispatchDeathTest, AHandlerTheGameLacksStopsItBeingBuilt) {
    const TConnection Connections[] = {{"btStart", TSignal::Clicked, "btStartClik"}};
    TFormDescription Form = KavelinForm;
    Form.Connections = Connections;
    // Braces, because TDispatch(Form) as a statement would declare a new variable called Form.
    EXPECT_DEATH_IF_SUPPORTED(TDispatch{Form}, "the form names the handler btStartClik");
}

} // namespace
