"""Compiles Qt Linguist files into the C++ table of translations that the
Win32 game carries, the way lrelease compiles them for Qt.

    translation_table.py OUTPUT.cpp kavelin_de.ts kavelin_pt_BR.ts ...

A language is named by its file, kavelin_<name>.ts. As lrelease does, a
message counts when its translation is not empty and has not vanished from
the sources; one still marked unfinished counts too."""

import os
import re
import sys
import xml.etree.ElementTree as ET

from cstrings import narrow, wide, write

FILE_NAME = re.compile(r"^kavelin_([A-Za-z]+(?:_[A-Za-z]+)?)\.ts$")
DROPPED = {"vanished", "obsolete"}


class TranslationError(Exception):
    pass


def language_of(path):
    match = FILE_NAME.match(os.path.basename(path))
    if not match:
        raise TranslationError("not named kavelin_<language>.ts")
    return match.group(1)


def messages(path):
    """(context, source, disambiguation, translation) of every message that
    counts, in the file's order."""
    found = []
    for context in ET.parse(path).getroot().iterfind("context"):
        context_name = context.findtext("name", "")
        for message in context.iterfind("message"):
            if message.get("numerus") == "yes":
                raise TranslationError("plural forms are not supported")
            translation = message.find("translation")
            if translation is None or translation.get("type") in DROPPED:
                continue
            text = "".join(translation.itertext())
            if not text:
                continue
            found.append((context_name, message.findtext("source", ""),
                          message.findtext("comment", ""), text))
    return found


def identifier(language):
    return "Language_" + language


def generate(paths):
    lines = ["// Generated from the Linguist files by translation_table.py; edit them, not this.",
             "", '#include "translationtable.h"', "", "namespace {", ""]
    languages = []
    for path in sorted(paths, key=language_of):
        language = language_of(path)
        try:
            found = messages(path)
        except (TranslationError, ET.ParseError) as error:
            raise TranslationError(f"{path}: {error}") from error
        languages.append(language)
        lines.append(f"constexpr TTranslatedMessage {identifier(language)}[] = {{")
        for context, source, disambiguation, text in found:
            lines.append(f"    {{{narrow(context)}, {narrow(source)}, {narrow(disambiguation)},")
            lines.append(f"     {wide(text)}}},")
        lines += ["};", ""]
    lines.append("constexpr TLanguageTable Languages[] = {")
    lines += [f"    {{{narrow(language)}, {identifier(language)}}}," for language in languages]
    lines += ["};", "", "} // namespace", "",
              "const std::span<const TLanguageTable> CompiledLanguages = Languages;", ""]
    return "\n".join(lines)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    try:
        write(argv[1], generate(argv[2:]))
    except TranslationError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main(sys.argv)
