// The fixed texts of Help and About, in the player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString HelpTitle() {
    //: Title of the help dialog; the quotation marks are the language's own.
    return QCoreApplication::translate("TfKavelin", "\"Kavelin\" Help");
}

inline QString HelpText() {
    //: One paragraph without line breaks. The quoted words are the button
    //: captions "Done" and "Show", the item "New" and the menu "Game", exactly
    //: as they are translated, in the language's quotation marks. "The one
    //: indicated" is the number after "Maximum moves".
    return QCoreApplication::translate(
        "TfKavelin",
        "The aim of the game is to move the tiles in a way that the numbers form an ascending "
        "sequence (from left to right and from top to bottom). A tile can be moved if there is a "
        "free space at its left, right, top or bottom side. To move a tile, just click it; when "
        "finished, push the \"Done\" button. When the button caption is \"Show\", you can view the "
        "computer moving the tiles in a number of moves equal to the one indicated. Use \"New\" in "
        "the \"Game\" menu to make new level settings active and start a new game. Enjoy!");
}

inline QString AboutTitle() {
    //: Title of the about dialog; quotation marks as in the help dialog's title.
    return QCoreApplication::translate("TfKavelin", "About \"Kavelin\"");
}

// Two lines with an empty one between them.
inline QString AboutText() {
    return QCoreApplication::translate(
               "TfKavelin",
               "Game: Move the tiles until the numbers form a sequence from 1 to 15.") +
           QStringLiteral("\r\n\r\n") +
           //: The version, the month and year of the release and the credit to the
           //: game's developers. Digits stay ASCII.
           QCoreApplication::translate(
               "TfKavelin", "Version 1.0, March 2023. Written and kept by the Kavelin developers.");
}
