// The tiles as assistive technology meets them: what they read, the group
// they are read in, and their press action, which must leave the window just
// as a player's click on the same tile does, in every state of the game. The
// heading and the labels are only read.

#include "gameflowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

enum class Target { Neighbour, Far, FreeCell };

QAccessibleInterface *InterfaceOf(QObject *Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

void Press(TfKavelin &Window, TMoveStep Cell) {
    QAccessibleInterface *Tile = InterfaceOf(Window.Texts[Cell.Row][Cell.Col]);
    QVERIFY(Tile && Tile->actionInterface());
    QVERIFY(
        Tile->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The press action of a menu item, found as a screen reader finds it: by
// its name, under the menu bar.
QAccessibleInterface *MenuItemNamed(QAccessibleInterface *Parent, const QString &Name) {
    for (int Child = 0; Child < Parent->childCount(); ++Child) {
        QAccessibleInterface *Item = Parent->child(Child);
        if (!Item)
            continue;
        if (Item->text(QAccessible::Name) == Name && Item->role() == QAccessible::MenuItem &&
            Item->childCount() == 0)
            return Item;
        if (QAccessibleInterface *Found = MenuItemNamed(Item, Name))
            return Found;
    }
    return nullptr;
}

void PressMenuItem(TfKavelin &Window, const QString &ObjectName) {
    auto *Action = Window.findChild<QAction *>(ObjectName);
    QVERIFY(Action);
    QAccessibleInterface *Item = MenuItemNamed(InterfaceOf(Window.menuBar()), Action->text());
    QVERIFY2(Item && Item->actionInterface(), qPrintable(Action->text()));
    Item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void PressButton(TfKavelin &Window) {
    QAccessibleInterface *Button = InterfaceOf(Window.btStart);
    QVERIFY(Button && Button->actionInterface());
    Button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The names of the menu items that carry a check mark.
QStringList CheckedItems(const TfKavelin &Window) {
    QStringList Names;
    for (const QAction *Action : Window.findChildren<QAction *>())
        if (Action->isChecked())
            Names << Action->objectName();
    Names.sort();
    return Names;
}

// Everything a click may change, and what the tiles read.
struct Outcome {
    TBoard Shown;
    TBoard Board;
    std::int32_t EmptyRow;
    std::int32_t EmptyCol;
    std::int32_t MoveCounter;
    QString ActualMove;
    QString Caption;
    bool TimerOn;
    QStringList Names;

    explicit Outcome(const TfKavelin &Window)
        : Shown(BoardShown(Window)), Board(Window.Game.Board), EmptyRow(Window.Game.EmptyRow),
          EmptyCol(Window.Game.EmptyCol), MoveCounter(Window.Game.MoveCounter),
          ActualMove(Window.laMove->text()), Caption(Window.btStart->text()),
          TimerOn(Window.tiShow->isActive()) {
        for (StaticText *Tile : Window.Texts.Cells)
            Names << InterfaceOf(Tile)->text(QAccessible::Name);
    }
};

// What the tiles of a board read: their numbers, "empty" for the blank.
QStringList NamesOf(const TBoard &Board) {
    QStringList Names;
    for (const std::int32_t Value : Board.Cells)
        Names << (Value == EmptyCell ? QStringLiteral("empty") : QString::number(Value));
    return Names;
}

} // namespace

Q_DECLARE_METATYPE(Target)

class TestPressAction : public QObject {
    Q_OBJECT

    // A fresh window brought into State as a player would, from one deal.
    static std::unique_ptr<TfKavelin> WindowIn(const QString &State) {
        auto Window = ShownWindow();
        // The longest interval, so that no real tick lands while a test runs.
        Window->mOptionsInterval5->trigger();
        BringInto(*Window, State);
        return Window;
    }

    static TMoveStep CellFor(const TfKavelin &Window, Target Which) {
        switch (Which) {
        case Target::Neighbour:
            return NeighbourOfFreeCell(Window);
        case Target::Far:
            return FarFromFreeCell(Window);
        case Target::FreeCell:
            break;
        }
        return FreeCellShown(Window);
    }

private slots:
    void tilesReadAsTheBoard() {
        const auto Window = ShownWindow();
        // Before the first deal the board is the form's own layout.
        QStringList Names;
        for (StaticText *Tile : Window->Texts.Cells)
            Names << InterfaceOf(Tile)->text(QAccessible::Name);
        QCOMPARE(Names, NamesOf(OrderedLayout()));

        QAccessibleInterface *Board = InterfaceOf(Window->stGrid11)->parent();
        QVERIFY(Board);
        QCOMPARE(Board->role(), QAccessible::Grouping);
        QCOMPARE(Board->text(QAccessible::Name), QString("Board"));
        QCOMPARE(Board->childCount(), 16);
        QAccessibleInterface *Client = InterfaceOf(Window->centralWidget());
        QCOMPARE(Board->parent(), Client);
        QVERIFY(Client->indexOfChild(Board) >= 0);
        QCOMPARE(Client->child(Client->indexOfChild(Board)), Board);
        for (int Row = 1; Row <= BoardSize; ++Row)
            for (int Col = 1; Col <= BoardSize; ++Col) {
                QAccessibleInterface *Tile = InterfaceOf(Window->Texts[Row][Col]);
                QCOMPARE(Tile->parent(), Board);
                QCOMPARE(Board->child(Board->indexOfChild(Tile)), Tile);
                QCOMPARE(Tile->text(QAccessible::Description),
                         QStringLiteral("row %1, column %2").arg(Row).arg(Col));
                // Read, not focused: the press is the only action.
                QCOMPARE(Tile->actionInterface()->actionNames(),
                         QStringList{QAccessibleActionInterface::pressAction()});
                QVERIFY(!Tile->state().focusable);
            }
        // No tile is a child of the client area on its own any more.
        for (int Child = 0; Child < Client->childCount(); ++Child)
            QVERIFY(!qobject_cast<StaticText *>(Client->child(Child)->object()) ||
                    Client->child(Child)->object() == Window->StaticText1);

        SeedRandom(1);
        Click(Window->btStart);
        QCOMPARE(Outcome(*Window).Names, NamesOf(Window->Game.Board));
        QCOMPARE(InterfaceOf(Window->btStart)->text(QAccessible::Name), QString(EnglishText::Done));
    }

    void headingAndLabelsAreOnlyRead() {
        const auto Window = ShownWindow();
        for (QWidget *Text : std::initializer_list<QWidget *>{Window->StaticText1, Window->laMoves,
                                                              Window->laMove}) {
            QAccessibleInterface *Read = InterfaceOf(Text);
            const QStringList Actions =
                Read->actionInterface() ? Read->actionInterface()->actionNames() : QStringList();
            QVERIFY2(Actions.isEmpty(), qPrintable(Text->objectName() + ": " + Actions.join(' ')));
        }
        QCOMPARE(InterfaceOf(Window->StaticText1)->role(), QAccessible::StaticText);
        // The labels' row is one status bar, the count a notification in it.
        QAccessibleInterface *Bar = InterfaceOf(Window->laMove)->parent();
        QVERIFY(Bar);
        QCOMPARE(Bar, InterfaceOf(Window->laMoves)->parent());
        QCOMPARE(Bar->role(), QAccessible::StatusBar);
        QCOMPARE(Bar->childCount(), 2);
        QCOMPARE(Bar->child(0), InterfaceOf(Window->laMoves));
        QCOMPARE(Bar->child(1), InterfaceOf(Window->laMove));
        QCOMPARE(InterfaceOf(Window->laMoves)->role(), QAccessible::StaticText);
        QCOMPARE(InterfaceOf(Window->laMove)->role(), QAccessible::Notification);
        QCOMPARE(InterfaceOf(Window->laMove)->text(QAccessible::Name),
                 QString(EnglishText::ActualMove));
    }

    // A screen reader that keeps where each tile's text lies and how long it
    // is, and reads the characters anew, must find the whole new caption:
    // the text never grows shorter than the longest it has been.
    void tileTextsKeepTheirLength() {
        const auto Window = ShownWindow();
        SeedRandom(1);
        Click(Window->btStart);
        const TMoveStep Free = FreeCellShown(*Window);
        const TMoveStep Neighbour = NeighbourOfFreeCell(*Window);
        QAccessibleTextInterface *Blank =
            InterfaceOf(Window->Texts[Free.Row][Free.Col])->textInterface();
        QAccessibleTextInterface *Tile =
            InterfaceOf(Window->Texts[Neighbour.Row][Neighbour.Col])->textInterface();
        QVERIFY(Blank && Tile);
        QCOMPARE(Blank->text(0, -1), QString("empty"));
        const QString Number = Window->Texts[Neighbour.Row][Neighbour.Col]->text();
        const int Length = Blank->characterCount();

        ClickTile(*Window, Neighbour);
        QCOMPARE(Blank->characterCount(), Length);
        QCOMPARE(Blank->text(0, Length).trimmed(), Number);
        QCOMPARE(Tile->text(0, Tile->characterCount()), QString("empty"));
        // Read back over the old length, the former free cell is the number
        // and blanks, which are not spoken.
        QCOMPARE(Blank->text(0, 5), Number.leftJustified(5));
    }

    void pressAsClick_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("slides");

        QTest::newRow("Start, tile") << "Start" << Target::Neighbour << false;
        QTest::newRow("Done, tile next to the free cell") << "Done" << Target::Neighbour << true;
        QTest::newRow("Done, tile away from the free cell") << "Done" << Target::Far << false;
        QTest::newRow("Done, free cell") << "Done" << Target::FreeCell << false;
        QTest::newRow("Show, tile") << "Show" << Target::Neighbour << false;
        QTest::newRow("Stop, tile") << "Stop" << Target::Neighbour << false;
    }

    void pressAsClick() {
        QFETCH(QString, state);
        QFETCH(Target, target);
        QFETCH(bool, slides);

        const auto Clicked = WindowIn(state);
        QCOMPARE(Clicked->btStart->text(), state);
        const Outcome Before(*Clicked);
        ClickTile(*Clicked, CellFor(*Clicked, target));
        const Outcome AfterClick(*Clicked);

        const auto Pressed = WindowIn(state);
        QCOMPARE(Outcome(*Pressed).Board, Before.Board);
        Press(*Pressed, CellFor(*Pressed, target));
        const Outcome AfterPress(*Pressed);

        QCOMPARE(AfterClick.Shown != Before.Shown, slides);
        QCOMPARE(AfterPress.Shown, AfterClick.Shown);
        QCOMPARE(AfterPress.Board, AfterClick.Board);
        QCOMPARE(AfterPress.EmptyRow, AfterClick.EmptyRow);
        QCOMPARE(AfterPress.EmptyCol, AfterClick.EmptyCol);
        QCOMPARE(AfterPress.MoveCounter, AfterClick.MoveCounter);
        QCOMPARE(AfterPress.ActualMove, AfterClick.ActualMove);
        QCOMPARE(AfterPress.Caption, AfterClick.Caption);
        QCOMPARE(AfterPress.TimerOn, AfterClick.TimerOn);
        QCOMPARE(AfterPress.Names, NamesOf(AfterClick.Shown));
    }

    // While the verdict is up the mouse cannot reach the window, so neither
    // can a press: the verdict must not judge one board and leave another,
    // and nothing may run behind it.
    void noPressWhileTheVerdictIsOpen_data() {
        QTest::addColumn<QString>("pressed");
        QTest::newRow("a tile next to the free cell") << "tile";
        QTest::newRow("Game > New") << "mGameNew";
        QTest::newRow("Game > Exit") << "mGameExit";
        QTest::newRow("Options > Maximum moves > 40 - 80") << "mOptionsLevel3";
        QTest::newRow("Options > Show interval > 2,0 s") << "mOptionsInterval4";
        QTest::newRow("Help > About") << "mHelpAbout";
        QTest::newRow("the push button") << "btStart";
    }

    void noPressWhileTheVerdictIsOpen() {
        QFETCH(QString, pressed);
        const auto Window = WindowIn("Done");
        const TMoveStep Tile = NeighbourOfFreeCell(*Window);
        const Outcome Before(*Window);
        const TMoves Moves = Window->Game.Moves;
        const QStringList Marks = CheckedItems(*Window);
        bool PressedWhileOpen = false;
        int DialogsOpened = 0;
        QTimer Poll;
        Poll.setInterval(0);
        connect(&Poll, &QTimer::timeout, [&] {
            auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!Box || !Box->isVisible())
                return;
            ++DialogsOpened;
            if (PressedWhileOpen) {
                // A second dialog came up behind the verdict: close it too.
                Box->button(QMessageBox::Ok)->click();
                return;
            }
            Poll.stop();
            if (pressed == "tile")
                Press(*Window, Tile);
            else if (pressed == "btStart")
                PressButton(*Window);
            else
                PressMenuItem(*Window, pressed);
            PressedWhileOpen = true;
            Poll.start();
            Box->button(QMessageBox::Ok)->click();
        });
        Poll.start();
        Click(Window->btStart);
        Poll.stop();
        QVERIFY(PressedWhileOpen);
        QCOMPARE(DialogsOpened, 1);
        QVERIFY(Window->isVisible());
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
        QCOMPARE(BoardShown(*Window), Before.Shown);
        QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter);
        QVERIFY(Window->Game.Moves == Moves);
        QCOMPARE(Window->Game.SelectedLevel, 1);
        QCOMPARE(Window->Game.ShowInterval, 2500);
        QCOMPARE(CheckedItems(*Window), Marks);
        QVERIFY(!Window->tiShow->isActive());
    }
};

QTEST_MAIN(TestPressAction)
#include "test_press_action.moc"
