// The game as its window runs it: the form state and every handler, written
// once for all front ends. A front end builds the controls from the form
// description, hands them over as an IForm and runs, for each event of the
// form, the handler that the form's connection names (HandlerNamed).
#pragma once

#include "game/boardview.h"
#include "game/form.h"
#include "game/formstate.h"
#include "game/gametexts.h"
#include "game/handlers.h"
#include "puzzle/scramble.h"

#include <array>
#include <cstdint>
#include <string_view>

// The form state, TFormState, is the game's own data: tests read it; only
// the handlers write it.
class TKavelinGame : public TFormState {
public:
    // Takes the controls from Form; nothing is shown or changed yet.
    explicit TKavelinGame(IForm &Form);
    TKavelinGame(const TKavelinGame &) = delete;
    TKavelinGame &operator=(const TKavelinGame &) = delete;

    // One for each slot of the form, listed in game/handlers.h.
#define KAVELIN_DECLARE_HANDLER(Name) void Name();
    KAVELIN_HANDLERS(KAVELIN_DECLARE_HANDLER)
#undef KAVELIN_DECLARE_HANDLER

    // The handler that the form description connects by this name. A form
    // that names a handler the game does not have is a fault of the build:
    // the program stops there, at start-up, naming it.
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

    // The state of the game, which the push button shows (Start at first,
    // the caption the form gives the button).
    TGameState State = TGameState::Start;
    TShapes Shapes{};
    TTexts Texts{};
    // The board as the game last painted it on the tiles: the numbers the
    // player sees, which the verdict judges. Zeros until the first deal,
    // while the tiles still show the form's ordered layout.
    TBoard OnView{};

    // The player has closed the message dialog: the game goes on with what
    // follows the message, as a modal call returns. A front end whose dialog
    // blocks calls it as the dialog returns; one whose dialog does not, when
    // the dialog reports its closing. Without a dialog open it does nothing.
    void MessageClosed();

    // Whether a message dialog of the game is open.
    bool DialogOpen() const { return InDialog; }

private:
    // A modal dialog keeps the window from every click; a way round it that
    // the toolkit leaves open (assistive technology pressing a menu item)
    // still reaches no handler.
    bool Blocked() const { return InDialog; }
    // Shows the message; Then runs once the player has closed it, and until
    // then no click reaches a handler.
    void ShowMessage(const TText &Title, std::u16string_view Text, THandler Then = nullptr);
    std::u16string Tr(const TText &Text) const { return Form.Translate(Text); }
    // Moves the game into Next and shows it on the button.
    void SetState(TGameState Next);
    // Paints Shown on the tiles and keeps it as the board on view.
    void ShowOnTiles(const TBoard &Shown);

    void TileClick(std::int32_t Row, std::int32_t Col);
    void MoveTile(std::int32_t Row, std::int32_t Col);
    void CheckOrder();
    void VerdictClosed();
    void StartDemonstration();
    void HaltDemonstration();
    void ChooseLevel(std::int32_t Level);
    void ChooseInterval(std::int32_t Choice);

    bool InDialog = false;
    THandler AfterMessage = nullptr;
};
