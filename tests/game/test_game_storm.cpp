// The storm of random player actions, straight on the game: every handler a
// player can reach and the timer's ticks, in random order, hundreds of
// thousands of times. After each one the game must be whole. A run depends
// on its seed alone: KAVELIN_STORM_SEED replays one, KAVELIN_STORM_ACTIONS
// sets its length.

#include "fakeform.h"

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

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

// What must hold after any action; empty when it does.
std::string Fault(TKavelinGame &Game, FakeForm &Form, bool Dealt) {
    const std::u16string Caption = Form.Text("btStart").Text;
    const bool Stop = Caption == Form.Translate(StateStop);
    if (Caption != Form.Translate(StateStart) && Caption != Form.Translate(StateDone) &&
        Caption != Form.Translate(StateShow) && !Stop)
        return "the button shows no state";
    if (Form.tiShow.On != Stop)
        return "the timer runs outside of a demonstration, or stands still in one";
    for (const auto &[Group, Count] :
         {std::pair{"mOptionsLevel", 3}, std::pair{"mOptionsInterval", 5}}) {
        int Marks = 0;
        for (int Item = 1; Item <= Count; ++Item)
            Marks += Form.Items[Group + std::to_string(Item)].Checked;
        if (Marks != 1)
            return std::string(Group) + " has " + std::to_string(Marks) + " marks";
    }
    if (!Dealt)
        return Caption == Form.Translate(StateStart) ? "" : "a state before the first deal";
    if (BoardOnView(Game.Texts) != Game.Board)
        return "the board on view is not the board in play";
    std::vector<std::int32_t> Values(Game.Board.Cells.begin(), Game.Board.Cells.end());
    std::sort(Values.begin(), Values.end());
    for (std::size_t Cell = 0; Cell < Values.size(); ++Cell)
        if (Values[Cell] != (Cell == 0 ? EmptyCell : static_cast<std::int32_t>(Cell)))
            return "the board lost or doubled a tile";
    if (Game.Board[Game.EmptyRow][Game.EmptyCol] != EmptyCell)
        return "the free cell is not where the game keeps it";
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            if (Form.Text(CellName("shGrid", Row, Col)).Colour !=
                (Game.Board[Row][Col] == EmptyCell ? clWhite : clYellow))
                return "a tile has the wrong colour";
    const auto Steps = static_cast<std::int32_t>(Game.Moves.size());
    if (Stop && (Game.MoveCounter < 0 || Game.MoveCounter >= Steps))
        return "a demonstration runs with no step left";
    if (Form.Text("laMoves").Text != WithNumber(Form.Translate(MaximumMovesCaption), Steps))
        return "the label does not give the length of the deal";
    return "";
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
        Form->Items["mOptionsLevel1"].Checked = true;
        Form->Items["mOptionsInterval2"].Checked = true;
        Game = std::make_unique<TKavelinGame>(*Form);
        Form->Items["mGameNew"].OnClick = [&] { Game->mGameNewClick(); };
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
        const std::string Found = Fault(*Game, *Form, Dealt);
        ASSERT_EQ(Found, "") << "after " << Name << ": seed " << Seed << ", action " << Action;
    }
}

} // namespace
