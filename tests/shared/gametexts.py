"""The game's texts as a player reads them: the translations of a Linguist
file, or the English source texts without one. The Windows game and the web
page compile the same files in, so what they show must be what they say.
Shared by the tests of the Windows game and of the web page."""

import json
import os
import re
import xml.etree.ElementTree as ET


# The English texts the tests expect, kept once in englishtexts.json beside
# this module, which the C++ tests read too.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "englishtexts.json"),
          encoding="utf-8") as _file:
    _ENGLISH = json.load(_file)


def _english(name):
    """The source text of a text of englishtexts.json; for a caption whose
    source text is used twice, the pair of it and its disambiguation."""
    entry = _ENGLISH[name]
    return (entry["text"], entry["comment"]) if "comment" in entry else entry["text"]


# The captions of the button's four states, each with its disambiguation.
START = _english("Start")
DONE = _english("Done")
SHOW = _english("Show")
STOP = _english("Stop")

VERDICT_TITLE = _english("VerdictTitle")
WON = _english("Won")
LOST = _english("Lost")
HELP_TITLE = _english("HelpTitle")
HELP_TEXT = _english("HelpText")
ABOUT_TITLE = _english("AboutTitle")
ABOUT_GAME = _english("AboutGame")
ABOUT_VERSION = _english("AboutVersion")
# The web page's own texts: where the game cannot start, and after Exit in a
# tab the page may not close.
NEEDS_SCRIPTS = _english("NeedsScripts")
NEEDS_WEBASSEMBLY = _english("NeedsWebAssembly")
NEEDS_SERVER = _english("NeedsServer")
NOT_LOADED = _english("NotLoaded")
TRY_AGAIN = _english("TryAgain")
ENDED = _english("Ended")
# The page's name for the message dialog's button, which on the desktop the
# system gives.
DIALOG_OK = _english("DialogOk")
# What the page tells a screen reader of the board: a cell's name, a slide
# and a deal.
CELL_NAME = _english("CellName")
TILE_MOVED = _english("TileMoved")
DEALT = _english("Dealt")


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

    def arguments(self, source, *values):
        """The text with %1, %2, ... as these texts."""
        out = self(source)
        for index, value in reversed(list(enumerate(values, 1))):
            out = out.replace(f"%{index}", str(value))
        return out

    def about(self):
        """The about text: its first line, an empty line, the version line."""
        return self(ABOUT_GAME) + "\r\n\r\n" + self(ABOUT_VERSION)
