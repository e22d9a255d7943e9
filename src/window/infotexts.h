// The fixed texts of Help and About.
#pragma once

#include <QString>

inline QString HelpTitle() { return QStringLiteral("\"Kavelin\" Help"); }

inline QString HelpText() {
    return QStringLiteral(
        "The aim of the game is to move the tiles in a way that the numbers form an ascending "
        "sequence (from left to right and from top to bottom). A tile can be moved if there is a "
        "free space at its left, right, top or bottom side. To move a tile, just click it; when "
        "finished, push the \"Done\" button. When the button caption is \"Show\", you can view the "
        "computer moving the tiles in a number of moves equal to the one indicated. Use \"New\" in "
        "the \"Game\" menu to make new level settings active and start a new game. Enjoy!");
}

inline QString AboutTitle() { return QStringLiteral("About \"Kavelin\""); }

inline QString AboutText() {
    return QStringLiteral("Game: Move the tiles until the numbers form a sequence from 1 to 15."
                          "\r\n\r\n"
                          "Version 1.0, March 2023. Written and kept by the Kavelin developers.");
}
