#include "game/kavelingame.h"

#include <utility>

TKavelinGame *fKavelin = nullptr;

TKavelinGame::TKavelinGame(IForm &Form)
    : Form(Form), laMoves(Form.Label("laMoves")), laMove(Form.Label("laMove")),
      btStart(Form.Button("btStart")),
      mGameNew(Form.MenuItem("mGameNew")), LevelItems{&Form.MenuItem("mOptionsLevel1"),
                                                      &Form.MenuItem("mOptionsLevel2"),
                                                      &Form.MenuItem("mOptionsLevel3")},
      IntervalItems{&Form.MenuItem("mOptionsInterval1"), &Form.MenuItem("mOptionsInterval2"),
                    &Form.MenuItem("mOptionsInterval3"), &Form.MenuItem("mOptionsInterval4"),
                    &Form.MenuItem("mOptionsInterval5")},
      tiShow(Form.Timer("tiShow")) {
    fKavelin = this;
}

TKavelinGame::~TKavelinGame() {
    if (fKavelin == this)
        fKavelin = nullptr;
}

void TKavelinGame::FormCreate() {
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            Shapes[Row][Col] = &Form.Shape(CellName("shGrid", Row, Col));
            Texts[Row][Col] = &Form.StaticText(CellName("stGrid", Row, Col));
        }
    SelectedLevel = 1;
    ShowInterval = 500;
    SeedRandom(Form.TickCount());
}

void TKavelinGame::ShowMessage(const TText &Title, std::u16string_view Text) {
    InDialog = true;
    Form.ShowMessage(Tr(Title), Text);
    InDialog = false;
}

TKavelinGame::THandler TKavelinGame::HandlerNamed(std::string_view Name) {
    static constexpr std::pair<std::string_view, THandler> Handlers[] = {
        {"FormCreate", &TKavelinGame::FormCreate},
        {"mGameNewClick", &TKavelinGame::mGameNewClick},
        {"mGameExitClick", &TKavelinGame::mGameExitClick},
        {"mOptionsLevel1Click", &TKavelinGame::mOptionsLevel1Click},
        {"mOptionsLevel2Click", &TKavelinGame::mOptionsLevel2Click},
        {"mOptionsLevel3Click", &TKavelinGame::mOptionsLevel3Click},
        {"mOptionsInterval1Click", &TKavelinGame::mOptionsInterval1Click},
        {"mOptionsInterval2Click", &TKavelinGame::mOptionsInterval2Click},
        {"mOptionsInterval3Click", &TKavelinGame::mOptionsInterval3Click},
        {"mOptionsInterval4Click", &TKavelinGame::mOptionsInterval4Click},
        {"mOptionsInterval5Click", &TKavelinGame::mOptionsInterval5Click},
        {"mHelpHelpClick", &TKavelinGame::mHelpHelpClick},
        {"mHelpAboutClick", &TKavelinGame::mHelpAboutClick},
        {"stGrid11Click", &TKavelinGame::stGrid11Click},
        {"stGrid12Click", &TKavelinGame::stGrid12Click},
        {"stGrid13Click", &TKavelinGame::stGrid13Click},
        {"stGrid14Click", &TKavelinGame::stGrid14Click},
        {"stGrid21Click", &TKavelinGame::stGrid21Click},
        {"stGrid22Click", &TKavelinGame::stGrid22Click},
        {"stGrid23Click", &TKavelinGame::stGrid23Click},
        {"stGrid24Click", &TKavelinGame::stGrid24Click},
        {"stGrid31Click", &TKavelinGame::stGrid31Click},
        {"stGrid32Click", &TKavelinGame::stGrid32Click},
        {"stGrid33Click", &TKavelinGame::stGrid33Click},
        {"stGrid34Click", &TKavelinGame::stGrid34Click},
        {"stGrid41Click", &TKavelinGame::stGrid41Click},
        {"stGrid42Click", &TKavelinGame::stGrid42Click},
        {"stGrid43Click", &TKavelinGame::stGrid43Click},
        {"stGrid44Click", &TKavelinGame::stGrid44Click},
        {"btStartClick", &TKavelinGame::btStartClick},
        {"tiShowTimer", &TKavelinGame::tiShowTimer},
    };
    for (const auto &[HandlerName, Handler] : Handlers)
        if (HandlerName == Name)
            return Handler;
    return nullptr;
}
