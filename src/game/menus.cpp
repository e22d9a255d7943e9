// The Options, Help and Exit items. None of them changes the game in play.

#include "game/gametexts.h"
#include "game/kavelingame.h"

#include <span>

namespace {

// Items do not mark themselves: every mark of the group is written, so that
// exactly the chosen one is checked.
void CheckOnly(std::span<IMenuItem *const> Group, std::int32_t Chosen) {
    std::int32_t Item = 0;
    for (IMenuItem *Each : Group)
        Each->SetChecked(++Item == Chosen);
}

} // namespace

void TKavelinGame::ChooseLevel(std::int32_t Level) {
    if (Blocked())
        return;
    CheckOnly(LevelItems, Level);
    SelectedLevel = Level;
}

void TKavelinGame::ChooseInterval(std::int32_t Choice) {
    if (Blocked())
        return;
    CheckOnly(IntervalItems, Choice);
    ShowInterval = 500 * Choice;
}

void TKavelinGame::mOptionsLevel1Click() { ChooseLevel(1); }
void TKavelinGame::mOptionsLevel2Click() { ChooseLevel(2); }
void TKavelinGame::mOptionsLevel3Click() { ChooseLevel(3); }
void TKavelinGame::mOptionsInterval1Click() { ChooseInterval(1); }
void TKavelinGame::mOptionsInterval2Click() { ChooseInterval(2); }
void TKavelinGame::mOptionsInterval3Click() { ChooseInterval(3); }
void TKavelinGame::mOptionsInterval4Click() { ChooseInterval(4); }
void TKavelinGame::mOptionsInterval5Click() { ChooseInterval(5); }

void TKavelinGame::mHelpHelpClick() {
    if (!Blocked())
        ShowMessage(HelpTitle, Tr(HelpText));
}

void TKavelinGame::mHelpAboutClick() {
    if (!Blocked())
        ShowMessage(AboutTitle, AboutText([this](const TText &Text) { return Tr(Text); }));
}

// Closing the main window ends the event loop, as the close box does.
void TKavelinGame::mGameExitClick() {
    if (!Blocked())
        Form.Close();
}
