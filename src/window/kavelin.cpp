#include "window/kavelin.h"

#include "widgets/designscale.h"
#include "widgets/nomaximise.h"

#include <QTimer>

TfKavelin *fKavelin = nullptr;

namespace {

// Runs before QMainWindow's constructor: fKavelin is set before any part of
// the window exists.
QWidget *RegisterMainWindow(TfKavelin *window, QWidget *parent) {
    fKavelin = window;
    return parent;
}

} // namespace

TfKavelin::TfKavelin(QWidget *parent) : QMainWindow(RegisterMainWindow(this, parent)) {
    setupUi(this);
    // Title bar: system menu, close and minimise, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeepFromMaximising(*this);
    ScaleFromDesign(*this);

    tiShow = new QTimer(this);
    tiShow->setObjectName(QStringLiteral("tiShow"));
    // A coarse timer may drift by up to 5 % of the interval; the
    // demonstration should keep its pace.
    tiShow->setTimerType(Qt::PreciseTimer);
    connect(tiShow, &QTimer::timeout, this, &TfKavelin::tiShowTimer);

    FormCreate();
}

TfKavelin::~TfKavelin() {
    if (fKavelin == this)
        fKavelin = nullptr;
}

void TfKavelin::FormCreate() {
    StaticText *const TextsOnForm[] = {stGrid11, stGrid12, stGrid13, stGrid14, stGrid21, stGrid22,
                                       stGrid23, stGrid24, stGrid31, stGrid32, stGrid33, stGrid34,
                                       stGrid41, stGrid42, stGrid43, stGrid44};
    Shape *const ShapesOnForm[] = {shGrid11, shGrid12, shGrid13, shGrid14, shGrid21, shGrid22,
                                   shGrid23, shGrid24, shGrid31, shGrid32, shGrid33, shGrid34,
                                   shGrid41, shGrid42, shGrid43, shGrid44};
    for (std::size_t Cell = 0; Cell < Shapes.Cells.size(); ++Cell) {
        Shapes.Cells[Cell] = ShapesOnForm[Cell];
        Texts.Cells[Cell] = TextsOnForm[Cell];
    }
    SelectedLevel = 1;
    ShowInterval = 500;
    SeedRandom();
}
