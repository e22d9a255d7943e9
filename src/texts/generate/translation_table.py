"""Compiles Qt Linguist files into the C++ table of translations
(texts/translationtable.h) that a front end carries as data, the way lrelease
compiles them for Qt.

    translation_table.py OUTPUT.cpp kavelin_de.ts kavelin_pt_BR.ts ...
        [--header texts/translationtable.h] [--contexts TfKavelin ...]

--header is the table's header as the output includes it, from the include
root of the target that compiles the table. --contexts keeps the messages of
those contexts only; without it, every message counts.

A language is named by its file, kavelin_<name>.ts. As lrelease does, a
message counts when its translation is not empty and has not vanished from
the sources; one still marked unfinished counts too."""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "generate"))

from cstrings import narrow, write  # noqa: E402

FILE_NAME = re.compile(r"^kavelin_([A-Za-z]+(?:_[A-Za-z]+)?)\.ts$")
DROPPED = {"vanished", "obsolete"}


class TranslationError(Exception):
    pass


def language_of(path):
    match = FILE_NAME.match(os.path.basename(path))
    if not match:
        raise TranslationError(f"{path}: not named kavelin_<language>.ts")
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


def generate(paths, header, contexts=None):
    """The keys of every message once, and each language's translations of
    them packed in one string, NUL after each, empty where it has none: a
    table of pointers per language would weigh more than its texts."""
    keys = []
    languages = []
    for path in sorted(paths, key=language_of):
        try:
            found = messages(path)
        except (TranslationError, ET.ParseError) as error:
            raise TranslationError(f"{path}: {error}") from error
        translated = {}
        for context, source, disambiguation, text in found:
            if contexts is not None and context not in contexts:
                continue
            key = (context, source, disambiguation)
            if key not in keys:
                keys.append(key)
            translated[key] = text
        languages.append((language_of(path), translated))
    lines = ["// Generated from the Linguist files by translation_table.py; edit them, not this.",
             "", f'#include "{header}"', "", "namespace {", "",
             "constexpr TMessageKey Keys[] = {"]
    lines += [f"    {{{narrow(c)}, {narrow(s)}, {narrow(d)}}}," for c, s, d in keys]
    lines += ["};", "", "constexpr TLanguageTable Languages[] = {"]
    for language, translated in languages:
        lines.append(f"    {{{narrow(language)},")
        # Three octal digits end each text, so that no digit after it is read
        # as part of the escape.
        lines += [f'     {narrow(translated.get(key, ""))[:-1]}\\000"' for key in keys]
        lines[-1] += "},"
    lines += ["};", "", "} // namespace", "",
              "const std::span<const TMessageKey> CompiledMessages = Keys;",
              "const std::span<const TLanguageTable> CompiledLanguages = Languages;", ""]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("output")
    parser.add_argument("linguist_files", nargs="+")
    parser.add_argument("--header", default="texts/translationtable.h")
    parser.add_argument("--contexts", nargs="+")
    arguments = parser.parse_args(argv[1:])
    try:
        write(arguments.output, generate(arguments.linguist_files, arguments.header,
                                         arguments.contexts))
    except TranslationError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main(sys.argv)
