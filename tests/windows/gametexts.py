"""The game's texts as a player reads them: the translations of a Linguist
file, or the English source texts without one. The Windows game compiles the
same files in, so what it shows must be what they say."""

import os
import re
import xml.etree.ElementTree as ET

# The disambiguations of the captions whose source text is used twice.
START = ("Start", "button: deals a new game")
DONE = ("Done", "button: the player has finished and asks for the verdict")
SHOW = ("Show", "button, a verb: replays a solution step by step")
STOP = ("Stop", "button: halts the replay")

WON = "Congratulations! You have successfully ordered the numbers!"
LOST = "Sorry. But, this is not the correct number sequence!"
HELP_TEXT = (
    "The aim of the game is to move the tiles in a way that the numbers form an ascending "
    "sequence (from left to right and from top to bottom). A tile can be moved if there is a "
    "free space at its left, right, top or bottom side. To move a tile, just click it; when "
    "finished, push the \"Done\" button. When the button caption is \"Show\", you can view the "
    "computer moving the tiles in a number of moves equal to the one indicated. Use \"New\" in "
    "the \"Game\" menu to make new level settings active and start a new game. Enjoy!")
ABOUT_GAME = "Game: Move the tiles until the numbers form a sequence from 1 to 15."
ABOUT_VERSION = "Version 1.0, March 2023. Written and kept by the Kavelin developers."
# The web page's own texts: where the game cannot start, and after Exit in a
# tab the page may not close.
NEEDS_SCRIPTS = "Kavelin needs JavaScript, which is switched off in this browser."
NEEDS_WEBASSEMBLY = "Kavelin needs WebAssembly, which this browser does not offer."
NEEDS_SERVER = ("Kavelin cannot start from a file. Put its folder on a web server and open the "
                "page's address.")
ENDED = "The game has ended."


DROPPED = {"vanished", "obsolete"}


class Texts:
    def __init__(self, path=None):
        self.table = {}
        # The file's language, as it is named: "de", "pt_BR"; "" for English.
        self.language = os.path.basename(path)[len("kavelin_"):-len(".ts")] if path else ""
        if path:
            for message in ET.parse(path).getroot().iter("message"):
                translation = message.find("translation")
                # As lrelease compiles a file, and so the game: a translation
                # counts unless it is empty or has vanished from the sources;
                # one still marked unfinished counts too.
                if translation is not None and translation.get("type") not in DROPPED:
                    key = (message.findtext("source"), message.findtext("comment"))
                    self.table[key] = translation.text or ""

    def __call__(self, source, comment=None):
        if isinstance(source, tuple):
            source, comment = source
        return self.table.get((source, comment)) or source

    @staticmethod
    def source(text):
        """The English source text of a text looked for."""
        return text[0] if isinstance(text, tuple) else text

    def number(self, source, value):
        """The text with its %1 as this number."""
        return self(source).replace("%1", str(value))

    def pattern(self, source):
        """A regular expression for the text, its number %1 as a group."""
        return re.escape(self(source)).replace("%1", r"(\d+)")

    def move_count(self, caption):
        """The number on the move label's caption: 0 for the caption without
        one, None for anything else."""
        if caption == self("Actual move:"):
            return 0
        found = re.fullmatch(self.pattern("Actual move: %1"), caption or "")
        return int(found.group(1)) if found else None

    def maximum_moves(self, caption):
        """The number on the scramble label's caption, None for any other."""
        found = re.fullmatch(self.pattern("Maximum moves: %1"), caption or "")
        return int(found.group(1)) if found else None

    def about(self):
        """The about text: its first line, an empty line, the version line."""
        return self(ABOUT_GAME) + "\r\n\r\n" + self(ABOUT_VERSION)
