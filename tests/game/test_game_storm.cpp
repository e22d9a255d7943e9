// The storm of random player actions, straight on the game: every handler a
// player can reach and the timer's ticks, in random order, hundreds of
// thousands of times. After each one the game must be whole, as every storm
// checks it (storminvariants.h). A run depends on its seed alone:
// KAVELIN_STORM_SEED replays one, KAVELIN_STORM_ACTIONS sets its length.

#include "fakeform.h"
#include "storminvariants.h"

#include "game/kavelingame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint32_t FromEnvironment(const char *Name, std::uint32_t Otherwise) {
    const char *Value = std::getenv(Name);
    return Value && *Value ? static_cast<std::uint32_t>(std::strtoul(Value, nullptr, 10))
                           : Otherwise;
}

// What the fake form shows of what the game writes into it.
TFormShows ShownOn(FakeForm &Form) {
    TFormShows Shown;
    for (std::size_t Item = 0; Item < Shown.LevelMarks.size(); ++Item)
        Shown.LevelMarks[Item] = Form.Items["mOptionsLevel" + std::to_string(Item + 1)].Checked;
    for (std::size_t Item = 0; Item < Shown.IntervalMarks.size(); ++Item)
        Shown.IntervalMarks[Item] =
            Form.Items["mOptionsInterval" + std::to_string(Item + 1)].Checked;
    Shown.MovesLabel = Form.Text("laMoves").Text;
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            Shown.TileColours[Row][Col] = Form.Text(CellName("shGrid", Row, Col)).Colour;
    return Shown;
}

TEST(GameStorm, RandomActionsLeaveTheGameWhole) {
    const std::uint32_t Seed = FromEnvironment("KAVELIN_STORM_SEED", std::random_device()());
    const std::uint32_t Actions = FromEnvironment("KAVELIN_STORM_ACTIONS", 200000);
    std::printf("storm seed %u, %u actions\n", Seed, Actions);
    std::mt19937 Random(Seed);

    std::vector<std::string> Handlers = {"mGameNewClick", "btStartClick", "tiShowTimer",
                                         "mHelpHelpClick", "mHelpAboutClick"};
    for (int Item = 1; Item <= 3; ++Item)
        Handlers.push_back("mOptionsLevel" + std::to_string(Item) + "Click");
    for (int Item = 1; Item <= 5; ++Item)
        Handlers.push_back("mOptionsInterval" + std::to_string(Item) + "Click");
    const std::size_t Menus = Handlers.size();
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            Handlers.push_back(CellName("stGrid", Row, Col) + "Click");
    // Tiles and ticks make up most of a game; Exit ends one now and then.
    std::vector<double> Weights(Handlers.size(), 6.0);
    std::fill(Weights.begin(), Weights.begin() + static_cast<std::ptrdiff_t>(Menus), 1.0);
    Weights[2] = 40.0;
    Weights.push_back(0.05);
    std::discrete_distribution<std::size_t> Choose(Weights.begin(), Weights.end());

    auto Form = std::make_unique<FakeForm>(u"[xx] ");
    auto Game = std::make_unique<TKavelinGame>(*Form);
    bool Dealt = false;
    const auto Begin = [&] {
        Game.reset();
        Form = std::make_unique<FakeForm>(u"[xx] ");
        // The marks the form description starts with, as the game's first
        // level and interval.
        Form->Items["mOptionsLevel1"].Checked = true;
        Form->Items["mOptionsInterval1"].Checked = true;
        Game = std::make_unique<TKavelinGame>(*Form);
        Form->Items["mGameNew"].OnClick = [&] { Game->mGameNewClick(); };
        Form->OnMessageClosed = [&] { Game->MessageClosed(); };
        Game->FormCreate();
        SeedRandom(static_cast<std::uint32_t>(Random()));
        Dealt = false;
    };
    Begin();
    for (std::uint32_t Action = 0; Action < Actions; ++Action) {
        const std::size_t Which = Choose(Random);
        if (Which == Handlers.size()) {
            Game->mGameExitClick();
            ASSERT_TRUE(Form->Closed) << "seed " << Seed << ", action " << Action;
            Begin();
            continue;
        }
        const std::string &Name = Handlers[Which];
        (Game.get()->*TKavelinGame::HandlerNamed(Name))();
        Dealt = Dealt || Name == "mGameNewClick" || !Game->Moves.empty();
        const std::string Found = StormFault(*Game, ShownOn(*Form), Dealt);
        ASSERT_EQ(Found, "") << "after " << Name << ": seed " << Seed << ", action " << Action;
    }
}

} // namespace
