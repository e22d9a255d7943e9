// The Options, Help and Exit items. None of them changes the game in play.

#include "window/infotexts.h"
#include "window/kavelin.h"
#include "window/messagedialog.h"

#include <array>

// A checkable action flips its own mark before its handler runs; writing
// every mark of the group afterwards leaves exactly the chosen one checked.
void TfKavelin::ChooseLevel(std::int32_t Level) {
    const std::array Items{mOptionsLevel1, mOptionsLevel2, mOptionsLevel3};
    for (std::size_t Item = 0; Item < Items.size(); ++Item)
        Items[Item]->setChecked(static_cast<std::int32_t>(Item) + 1 == Level);
    SelectedLevel = Level;
}

void TfKavelin::ChooseInterval(std::int32_t Choice) {
    const std::array Items{mOptionsInterval1, mOptionsInterval2, mOptionsInterval3,
                           mOptionsInterval4, mOptionsInterval5};
    for (std::size_t Item = 0; Item < Items.size(); ++Item)
        Items[Item]->setChecked(static_cast<std::int32_t>(Item) + 1 == Choice);
    ShowInterval = 500 * Choice;
}

void TfKavelin::mOptionsLevel1Click() { ChooseLevel(1); }
void TfKavelin::mOptionsLevel2Click() { ChooseLevel(2); }
void TfKavelin::mOptionsLevel3Click() { ChooseLevel(3); }
void TfKavelin::mOptionsInterval1Click() { ChooseInterval(1); }
void TfKavelin::mOptionsInterval2Click() { ChooseInterval(2); }
void TfKavelin::mOptionsInterval3Click() { ChooseInterval(3); }
void TfKavelin::mOptionsInterval4Click() { ChooseInterval(4); }
void TfKavelin::mOptionsInterval5Click() { ChooseInterval(5); }

void TfKavelin::mHelpHelpClick() { ShowMessage(this, HelpTitle(), HelpText()); }
void TfKavelin::mHelpAboutClick() { ShowMessage(this, AboutTitle(), AboutText()); }

// Closing the main window ends the event loop, as the close box does.
void TfKavelin::mGameExitClick() { close(); }
