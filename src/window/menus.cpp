// The Options, Help and Exit items. None of them changes the game in play.

#include "widgets/messagedialog.h"
#include "window/infotexts.h"
#include "window/kavelin.h"

#include <initializer_list>

namespace {

// A checkable action flips its own mark before its handler runs; writing
// every mark of the group afterwards leaves exactly the chosen one checked.
void CheckOnly(std::initializer_list<QAction *> Group, std::int32_t Chosen) {
    std::int32_t Item = 0;
    for (QAction *Action : Group)
        Action->setChecked(++Item == Chosen);
}

} // namespace

void TfKavelin::ChooseLevel(std::int32_t Level) {
    CheckOnly({mOptionsLevel1, mOptionsLevel2, mOptionsLevel3}, Level);
    SelectedLevel = Level;
}

void TfKavelin::ChooseInterval(std::int32_t Choice) {
    CheckOnly({mOptionsInterval1, mOptionsInterval2, mOptionsInterval3, mOptionsInterval4,
               mOptionsInterval5},
              Choice);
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
