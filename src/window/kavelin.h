// The game's one window. Its controls come from the form description
// kavelin.ui; its behaviour lies in the handlers that the form connects.
#pragma once

#include "puzzle/scramble.h"
#include "ui_kavelin.h"
#include "window/boardview.h"

#include <QMainWindow>

class QTimer;

class TfKavelin : public QMainWindow, public Ui::TfKavelin {
    Q_OBJECT
public:
    explicit TfKavelin(QWidget *parent = nullptr);
    ~TfKavelin() override;

    // Not a widget, so not on the form: paces the demonstration.
    QTimer *tiShow = nullptr;

public slots:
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

public:
    // The form state. Tests and the storm read it; only the handlers write it.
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

private:
    void TileClick(std::int32_t Row, std::int32_t Col);
    void CheckOrder();
    void StartDemonstration();
    void HaltDemonstration();
    void ChooseLevel(std::int32_t Level);
    void ChooseInterval(std::int32_t Item);
};

// The one main window of the run. Set before the window is built, so that
// everything done during its construction can already reach it.
extern TfKavelin *fKavelin;

// The player's click on the tile at (Row, Col): slides it into the free cell
// if the two share a side and a game is being played.
void MoveTile(std::int32_t Row, std::int32_t Col, std::int32_t &EmptyRow, std::int32_t &EmptyCol,
              std::int32_t &MoveCounter, TBoard &Board, const TShapes &Shapes, const TTexts &Texts);
