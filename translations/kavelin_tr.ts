<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>KavelinNotice</name>
    <message>
        <source>Kavelin needs JavaScript, which is switched off in this browser.</source>
        <extracomment>Shown instead of the board when the browser runs no scripts.</extracomment>
        <translation>Kavelin için JavaScript gerekir, ancak bu tarayıcıda kapalı.</translation>
    </message>
    <message>
        <source>Kavelin needs WebAssembly, which this browser does not offer.</source>
        <extracomment>Shown instead of the board when the browser has no WebAssembly.</extracomment>
        <translation>Kavelin için WebAssembly gerekir, ancak bu tarayıcı bunu sunmuyor.</translation>
    </message>
    <message>
        <source>Kavelin cannot start from a file. Put its folder on a web server and open the page&apos;s address.</source>
        <extracomment>Shown instead of the board when the page was opened as a file rather than from a web server; &quot;address&quot; is the page&apos;s URL.</extracomment>
        <translation>Kavelin bir dosyadan başlatılamaz. Klasörünü bir web sunucusuna koyun ve sayfanın adresini açın.</translation>
    </message>
    <message>
        <source>Kavelin could not be loaded. Check the connection and try again.</source>
        <extracomment>Shown instead of the board when a file of the game could not be downloaded, or came damaged; the button &quot;Try again&quot; follows it.</extracomment>
        <translation>Kavelin yüklenemedi. Bağlantıyı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button after &quot;could not be loaded&quot;: loads the page again.</extracomment>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>KavelinPage</name>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown once the player has chosen Exit and the browser keeps the page open; the button below it starts a new game.</extracomment>
        <translation>Oyun sona erdi.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the message dialog&apos;s button</comment>
        <extracomment>The button that closes the message dialog (the verdict, Help and About), as the system&apos;s message boxes name it.</extracomment>
        <translation>Tamam</translation>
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
        <translation>%1 taşındı: %2</translation>
    </message>
    <message>
        <source>A new board is dealt.</source>
        <extracomment>Told to a screen reader after a deal, after &quot;Maximum moves: %1&quot;.</extracomment>
        <translation>Yeni bir oyun tahtası dağıtıldı.</translation>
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
        <translation>En fazla hamle:</translation>
    </message>
    <message>
        <source>Actual move:</source>
        <extracomment>Label of the move count before any move; the count, when there is one, follows the same words</extracomment>
        <translation>Hamle:</translation>
    </message>
    <message>
        <source>row 1, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 1, sütun 1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for the board&apos;s free cell: one word</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the group of the sixteen cells</extracomment>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>row 1, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 1, sütun 2</translation>
    </message>
    <message>
        <source>row 1, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 1, sütun 3</translation>
    </message>
    <message>
        <source>row 1, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 1, sütun 4</translation>
    </message>
    <message>
        <source>row 2, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 2, sütun 1</translation>
    </message>
    <message>
        <source>row 2, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 2, sütun 2</translation>
    </message>
    <message>
        <source>row 2, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 2, sütun 3</translation>
    </message>
    <message>
        <source>row 2, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 2, sütun 4</translation>
    </message>
    <message>
        <source>row 3, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 3, sütun 1</translation>
    </message>
    <message>
        <source>row 3, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 3, sütun 2</translation>
    </message>
    <message>
        <source>row 3, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 3, sütun 3</translation>
    </message>
    <message>
        <source>row 3, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 3, sütun 4</translation>
    </message>
    <message>
        <source>row 4, column 1</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 4, sütun 1</translation>
    </message>
    <message>
        <source>row 4, column 2</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 4, sütun 2</translation>
    </message>
    <message>
        <source>row 4, column 3</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 4, sütun 3</translation>
    </message>
    <message>
        <source>row 4, column 4</source>
        <extracomment>Where a cell lies on the board, for a screen reader; the sixteen cells follow one pattern</extracomment>
        <translation>satır 4, sütun 4</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: deals a new game</comment>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Menu bar title, a noun; no access key</extracomment>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Menu bar title; no access key</extracomment>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Maximum moves</source>
        <extracomment>Submenu: how far a deal scrambles the board; the wording of the label</extracomment>
        <translation>En fazla hamle</translation>
    </message>
    <message>
        <source>Show interval</source>
        <extracomment>Submenu: the time between two steps of the replay</extracomment>
        <translation>Gösterim aralığı</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu title</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Menu item: deals a new game; no access key</extracomment>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: ends the program; no access key</extracomment>
        <translation>Çık</translation>
    </message>
    <message>
        <source>10 - 20</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>10-20</translation>
    </message>
    <message>
        <source>20 - 40</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>20-40</translation>
    </message>
    <message>
        <source>40 - 80</source>
        <extracomment>A range of scramble steps; ASCII digits</extracomment>
        <translation>40-80</translation>
    </message>
    <message>
        <source>2,5 s</source>
        <extracomment>A duration of 2.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>2,5 sn</translation>
    </message>
    <message>
        <source>2,0 s</source>
        <extracomment>A duration of 2.0 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>2,0 sn</translation>
    </message>
    <message>
        <source>1,5 s</source>
        <extracomment>A duration of 1.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>1,5 sn</translation>
    </message>
    <message>
        <source>1,0 s</source>
        <extracomment>A duration of 1.0 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>1,0 sn</translation>
    </message>
    <message>
        <source>0,5 s</source>
        <extracomment>A duration of 0.5 seconds; the value stays, the decimal sign and the unit may be the language&apos;s</extracomment>
        <translation>0,5 sn</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu item: opens the help text</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item: shows the version and the credits; no access key</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Congratulations! You have successfully ordered the numbers!</source>
        <extracomment>The verdict on a board in order.</extracomment>
        <translation>Tebrikler! Sayıları başarıyla sıraladınız!</translation>
    </message>
    <message>
        <source>Sorry. But, this is not the correct number sequence!</source>
        <extracomment>The verdict on a board out of order; friendly, informal.</extracomment>
        <translation>Maalesef sayılar doğru sırada değil!</translation>
    </message>
    <message>
        <source>Kavelin</source>
        <extracomment>Title of the verdict&apos;s dialog: the game&apos;s name.</extracomment>
        <translation>Kavelin</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: the player has finished and asks for the verdict</comment>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button, a verb: replays a solution step by step</comment>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>button: halts the replay</comment>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>&quot;Kavelin&quot; Help</source>
        <extracomment>Title of the help dialog; the quotation marks are the language&apos;s own.</extracomment>
        <translation>“Kavelin” Yardımı</translation>
    </message>
    <message>
        <source>The aim of the game is to move the tiles in a way that the numbers form an ascending sequence (from left to right and from top to bottom). A tile can be moved if there is a free space at its left, right, top or bottom side. To move a tile, just click it; when finished, push the &quot;Done&quot; button. When the button caption is &quot;Show&quot;, you can view the computer moving the tiles in a number of moves equal to the one indicated. Use &quot;New&quot; in the &quot;Game&quot; menu to make new level settings active and start a new game. Enjoy!</source>
        <extracomment>One paragraph without line breaks. The quoted words are the button captions &quot;Done&quot; and &quot;Show&quot;, the item &quot;New&quot; and the menu &quot;Game&quot;, exactly as they are translated, in the language&apos;s quotation marks. &quot;The one indicated&quot; is the number after &quot;Maximum moves&quot;.</extracomment>
        <translation>Oyunun amacı, taşları sayılar artan bir sıra oluşturacak şekilde (soldan sağa ve yukarıdan aşağıya) kaydırmaktır. Bir taşın solunda, sağında, üstünde veya altında boş kare varsa o taş kaydırılabilir. Bir taşı kaydırmak için üzerine tıklamanız yeterli; bitirdiğinizde “Bitti” düğmesine basın. Düğmede “Göster” yazdığında, bilgisayarın taşları belirtilen sayıda hamleyle kaydırışını izleyebilirsiniz. Yeni seviye ayarlarını etkinleştirip yeni bir oyun başlatmak için “Oyun” menüsündeki “Yeni oyun” komutunu kullanın. İyi eğlenceler!</translation>
    </message>
    <message>
        <source>About &quot;Kavelin&quot;</source>
        <extracomment>Title of the about dialog; quotation marks as in the help dialog&apos;s title.</extracomment>
        <translation>“Kavelin” Hakkında</translation>
    </message>
    <message>
        <source>Game: Move the tiles until the numbers form a sequence from 1 to 15.</source>
        <translation>Oyun: Sayılar 1&apos;den 15&apos;e kadar sıralanana dek taşları kaydırın.</translation>
    </message>
    <message>
        <source>Version 1.0, March 2023. Written and kept by the Kavelin developers.</source>
        <extracomment>The version, the month and year of the release and the credit to the game&apos;s developers. Digits stay ASCII.</extracomment>
        <translation>Sürüm 1.0, Mart 2023. Yazan ve bakımını yapan: Kavelin geliştiricileri.</translation>
    </message>
    <message>
        <source>Maximum moves: %1</source>
        <extracomment>%1 is the number of scramble steps of the dealt game (10 to 80).</extracomment>
        <translation>En fazla hamle: %1</translation>
    </message>
    <message>
        <source>Actual move: %1</source>
        <extracomment>%1 is the count of moves so far, up to six digits.</extracomment>
        <translation>Hamle: %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>What a screen reader calls the status bar that holds the two move labels</extracomment>
        <translation>Hamleler</translation>
    </message>
</context>
</TS>
