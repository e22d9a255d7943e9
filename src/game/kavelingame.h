// The game as its window runs it: the form state and every handler, written
// once for all front ends. A front end builds the controls from the form
// description, hands them over as an IForm and forwards each event of the
// form to the handler of the same name.
#pragma once

#include "game/boardview.h"
#include "game/form.h"
#include "puzzle/scramble.h"

#include <array>
#include <cstdint>
#include <string_view>

class TKavelinGame {
public:
    // Takes the controls from Form; nothing is shown or changed yet.
    explicit TKavelinGame(IForm &Form);
    ~TKavelinGame();
    TKavelinGame(const TKavelinGame &) = delete;
    TKavelinGame &operator=(const TKavelinGame &) = delete;

    void FormCreate();
    void mGameNewClick();
    void mGameExitClick();
    void mOptionsLevel1Click();
    void mOptionsLevel2Click();
    void mOptionsLevel3Click();
    void mOptionsInterval1Click();
    void mOptionsInterval2Click();
    void mOptionsInterval3Click();
    void mOptionsInterval4Click();
    void mOptionsInterval5Click();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void stGrid11Click();
    void stGrid12Click();
    void stGrid13Click();
    void stGrid14Click();
    void stGrid21Click();
    void stGrid22Click();
    void stGrid23Click();
    void stGrid24Click();
    void stGrid31Click();
    void stGrid32Click();
    void stGrid33Click();
    void stGrid34Click();
    void stGrid41Click();
    void stGrid42Click();
    void stGrid43Click();
    void stGrid44Click();
    void btStartClick();
    void tiShowTimer();

    // The handler that the form description connects by this name, or
    // nullptr; a front end that wires the form itself looks them up here.
    using THandler = void (TKavelinGame::*)();
    static THandler HandlerNamed(std::string_view Name);

    // The controls the handlers reach.
    IForm &Form;
    ILabel &laMoves;
    ILabel &laMove;
    IButton &btStart;
    IMenuItem &mGameNew;
    std::array<IMenuItem *, 3> LevelItems;
    std::array<IMenuItem *, 5> IntervalItems;
    ITimer &tiShow;

    // The form state. Tests read it; only the handlers write it.
    std::int32_t GameLevel = 0;
    std::int32_t SelectedLevel = 0;
    std::int32_t ShowInterval = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyCol = 0;
    std::int32_t MoveCounter = 0;
    TBoard Board{};
    TBoard StartBoard{};
    TMoves Moves;
    TShapes Shapes{};
    TTexts Texts{};

    // Whether a message dialog of the game is open.
    bool DialogOpen() const { return InDialog; }

private:
    // A modal dialog keeps the window from every click; a way round it that
    // the toolkit leaves open (assistive technology pressing a menu item)
    // still reaches no handler.
    bool Blocked() const { return InDialog; }
    void ShowMessage(const TText &Title, std::u16string_view Text);
    std::u16string Tr(const TText &Text) const { return Form.Translate(Text); }
    bool CaptionIs(const TText &State) const { return btStart.Caption() == Tr(State); }

    void TileClick(std::int32_t Row, std::int32_t Col);
    void CheckOrder();
    void StartDemonstration();
    void HaltDemonstration();
    void ChooseLevel(std::int32_t Level);
    void ChooseInterval(std::int32_t Choice);

    bool InDialog = false;
};

// The one game of the run, set while it exists.
extern TKavelinGame *fKavelin;

// The player's click on the tile at (Row, Col): slides it into the free cell
// if the two share a side and a game is being played.
void MoveTile(std::int32_t Row, std::int32_t Col, std::int32_t &EmptyRow, std::int32_t &EmptyCol,
              std::int32_t &MoveCounter, TBoard &Board, const TShapes &Shapes, const TTexts &Texts);
