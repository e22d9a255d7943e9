<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KavelinNotice</name>
    <message>
        <source>Kavelin needs JavaScript, which is switched off in this browser.</source>
        <extracomment>Shown instead of the board when the browser runs no scripts.</extracomment>
        <translation>Kavelin braucht JavaScript, das in diesem Browser ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>Kavelin needs WebAssembly, which this browser does not offer.</source>
        <extracomment>Shown instead of the board when the browser has no WebAssembly.</extracomment>
        <translation>Kavelin braucht WebAssembly, das dieser Browser nicht bietet.</translation>
    </message>
    <message>
        <source>Kavelin cannot start from a file. Put its folder on a web server and open the page&apos;s address.</source>
        <extracomment>Shown instead of the board when the page was opened as a file rather than from a web server; &quot;address&quot; is the page&apos;s URL.</extracomment>
        <translation>Kavelin kann nicht aus einer Datei starten. Lege seinen Ordner auf einen Webserver und öffne die Adresse der Seite.</translation>
    </message>
    <message>
        <source>Kavelin could not be loaded. Check the connection and try again.</source>
        <extracomment>Shown instead of the board when a file of the game could not be downloaded, or came damaged; the button &quot;Try again&quot; follows it.</extracomment>
        <translation>Kavelin konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button after &quot;could not be loaded&quot;: loads the page again.</extracomment>
        <translation>Noch einmal versuchen</translation>
    </message>
</context>
<context>
    <name>KavelinPage</name>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown once the player has chosen Exit and the browser keeps the page open; the button below it starts a new game.</extracomment>
        <translation>Das Spiel ist beendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the message dialog&apos;s button</comment>
        <extracomment>The button that closes the message dialog (the verdict, Help and About), as the system&apos;s message boxes name it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell of the board, for a screen reader</comment>
        <extracomment>What a screen reader calls a cell of the board: %1 is the tile&apos;s number, or the word for the free cell; %2 is where the cell lies (&quot;row 2, column 1&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <extracomment>Told to a screen reader after a slide, after the move count: %1 is the number of the tile that slid, %2 the place it went to (&quot;row 2, column 1&quot;).</extracomment>
        <translation>%1 verschoben nach %2</translation>
    </message>
    <message>
        <source>A new board is dealt.</source>
        <extracomment>Told to a screen reader after a deal, after &quot;Maximum moves: %1&quot;.</extracomment>
        <translation>Ein neues Spielfeld ist ausgeteilt.</translation>
    </message>
</context>
<context>
    <name>TfKavelin</name>
    <message>
        <source>Kavelin!</source>
        <extracomment>Window title and heading: the game&apos;s name, with the language&apos;s exclamation mark</extracomment>
        <translation>Kavelin!</translation>
    </message>
    <message>
        <source>Maximum moves:</source>
        <extracomment>Label before the first deal; once dealt, the same words are followed by a number</extracomment>
        <translation>Maximale Züge:</translation>
    </message>
    <message>
        <source>Actual move:</source>
        <extracomment>Label of the move count before any move; the count, when there is one, follows the same words</extracomment>
        <translation>Züge bisher:</translation>
    </message>
    <message>
        <source>row 1, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 1, Spalte 1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for the board&apos;s free cell: one word</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the group of the sixteen cells</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>row 1, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 1, Spalte 2</translation>
    </message>
    <message>
        <source>row 1, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 1, Spalte 3</translation>
    </message>
    <message>
        <source>row 1, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 1, Spalte 4</translation>
    </message>
    <message>
        <source>row 2, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 2, Spalte 1</translation>
    </message>
    <message>
        <source>row 2, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 2, Spalte 2</translation>
    </message>
    <message>
        <source>row 2, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 2, Spalte 3</translation>
    </message>
    <message>
        <source>row 2, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 2, Spalte 4</translation>
    </message>
    <message>
        <source>row 3, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 3, Spalte 1</translation>
    </message>
    <message>
        <source>row 3, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 3, Spalte 2</translation>
    </message>
    <message>
        <source>row 3, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 3, Spalte 3</translation>
    </message>
    <message>
        <source>row 3, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 3, Spalte 4</translation>
    </message>
    <message>
        <source>row 4, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 4, Spalte 1</translation>
    </message>
    <message>
        <source>row 4, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 4, Spalte 2</translation>
    </message>
    <message>
        <source>row 4, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 4, Spalte 3</translation>
    </message>
    <message>
        <source>row 4, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>Zeile 4, Spalte 4</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: deals a new game</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Menu bar title, a noun; no access key</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu bar title; no access key</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Maximum moves</source>
        <extracomment>Submenu: how far a deal scrambles the board; the wording of the label</extracomment>
        <translation>Maximale Züge</translation>
    </message>
    <message>
        <source>Show interval</source>
        <extracomment>Submenu: the time between two steps of the replay</extracomment>
        <translation>Abspielintervall</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu title</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Menu item: deals a new game; no access key</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: ends the program; no access key</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>10 - 20</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>10–20</translation>
    </message>
    <message>
        <source>20 - 40</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>20–40</translation>
    </message>
    <message>
        <source>40 - 80</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>40–80</translation>
    </message>
    <message>
        <source>2,5 s</source>
        <extracomment>A duration of 2.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>2,5 s</translation>
    </message>
    <message>
        <source>2,0 s</source>
        <extracomment>A duration of 2.0 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>2,0 s</translation>
    </message>
    <message>
        <source>1,5 s</source>
        <extracomment>A duration of 1.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>1,5 s</translation>
    </message>
    <message>
        <source>1,0 s</source>
        <extracomment>A duration of 1.0 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>1,0 s</translation>
    </message>
    <message>
        <source>0,5 s</source>
        <extracomment>A duration of 0.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>0,5 s</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu item: opens the help text</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: shows the version and the credits; no access key</extracomment>
        <translation>Über Kavelin</translation>
    </message>
    <message>
        <source>Congratulations! You have successfully ordered the numbers!</source>
        <extracomment>The verdict on a board in order.</extracomment>
        <translation>Herzlichen Glückwunsch! Du hast die Zahlen richtig geordnet!</translation>
    </message>
    <message>
        <source>Sorry. But, this is not the correct number sequence!</source>
        <extracomment>The verdict on a board out of order; friendly, informal.</extracomment>
        <translation>Schade, aber das ist nicht die richtige Zahlenfolge!</translation>
    </message>
    <message>
        <source>Kavelin</source>
        <extracomment>Title of the verdict&apos;s dialog: the game&apos;s name.</extracomment>
        <translation>Kavelin</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: the player has finished and asks for the verdict</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button, a verb: replays a solution step by step</comment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>button: halts the replay</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&quot;Kavelin&quot; Help</source>
        <extracomment>Title of the help dialog; the quotation marks are the language&apos;s own.</extracomment>
        <translation>Hilfe zu „Kavelin“</translation>
    </message>
    <message>
        <source>The aim of the game is to move the tiles in a way that the numbers form an ascending sequence (from left to right and from top to bottom). A tile can be moved if there is a free space at its left, right, top or bottom side. To move a tile, just click it; when finished, push the &quot;Done&quot; button. When the button caption is &quot;Show&quot;, you can view the computer moving the tiles in a number of moves equal to the one indicated. Use &quot;New&quot; in the &quot;Game&quot; menu to make new level settings active and start a new game. Enjoy!</source>
        <extracomment>One paragraph without line breaks. The quoted words are the button captions &quot;Done&quot; and &quot;Show&quot;, the item &quot;New&quot; and the menu &quot;Game&quot;, exactly as they are translated, in the language&apos;s quotation marks. &quot;The one indicated&quot; is the number after &quot;Maximum moves&quot;.</extracomment>
        <translation>Ziel des Spiels ist es, die Steine so zu verschieben, dass die Zahlen eine aufsteigende Reihe bilden (von links nach rechts und von oben nach unten). Ein Stein lässt sich verschieben, wenn sich links, rechts, über oder unter ihm ein freies Feld befindet. Klicke einfach auf einen Stein, um ihn zu verschieben; wenn du fertig bist, drücke die Schaltfläche „Fertig“. Steht auf der Schaltfläche „Zeigen“, kannst du zusehen, wie der Computer die Steine in der angezeigten Anzahl von Zügen verschiebt. Mit „Neues Spiel“ im Menü „Spiel“ übernimmst du neue Stufeneinstellungen und beginnst ein neues Spiel. Viel Spaß!</translation>
    </message>
    <message>
        <source>About &quot;Kavelin&quot;</source>
        <extracomment>Title of the about dialog; quotation marks as in the help dialog&apos;s title.</extracomment>
        <translation>Über „Kavelin“</translation>
    </message>
    <message>
        <source>Game: Move the tiles until the numbers form a sequence from 1 to 15.</source>
        <translation>Spiel: Verschiebe die Steine, bis die Zahlen eine Reihe von 1 bis 15 bilden.</translation>
    </message>
    <message>
        <source>Version 1.0, March 2023. Written and kept by the Kavelin developers.</source>
        <extracomment>The version, the month and year of the release and the credit to the game&apos;s developers. Digits stay ASCII.</extracomment>
        <translation>Version 1.0, März 2023. Geschrieben und gepflegt von den Kavelin-Entwicklern.</translation>
    </message>
    <message>
        <source>Maximum moves: %1</source>
        <extracomment>%1 is the number of scramble steps of the dealt game (10 to 80).</extracomment>
        <translation>Maximale Züge: %1</translation>
    </message>
    <message>
        <source>Actual move: %1</source>
        <extracomment>%1 is the count of moves so far, up to six digits.</extracomment>
        <translation>Züge bisher: %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>What a screen reader calls the status bar that holds the two move labels</extracomment>
        <translation>Züge</translation>
    </message>
</context>
</TS>
