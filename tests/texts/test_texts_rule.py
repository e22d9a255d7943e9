"""The tests read the game's texts by the rule that compiles them into the
game: a small Linguist file with a message of each kind, read by both.

    test_texts_rule.py GENERATOR_FOLDER
"""

import os
import sys
import tempfile

FIXTURE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TfKavelin</name>
    <message><source>Finished</source><translation>Fertig</translation></message>
    <message><source>Unfinished</source>
        <translation type="unfinished">Unfertig</translation></message>
    <message><source>Vanished</source>
        <translation type="vanished">Verschwunden</translation></message>
    <message><source>Obsolete</source>
        <translation type="obsolete">Veraltet</translation></message>
    <message><source>Empty</source><translation type="unfinished"></translation></message>
    <message><source>Start</source><comment>button: deals a new game</comment>
        <translation>Beginnen</translation></message>
</context>
</TS>
"""


def main():
    sys.path.insert(0, sys.argv[1])
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
    import translation_table
    from gametexts import Texts

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "kavelin_de.ts")
        with open(path, "w", encoding="utf-8") as fixture:
            fixture.write(FIXTURE)
        compiled = {(source, comment or None): text
                    for _, source, comment, text in translation_table.messages(path)}
        texts = Texts(path)
    sources = [("Finished", None), ("Unfinished", None), ("Vanished", None),
               ("Obsolete", None), ("Empty", None), ("Start", "button: deals a new game")]
    wrong = []
    for source, comment in sources:
        game = compiled.get((source, comment), source)
        read = texts(source, comment)
        if game != read:
            wrong.append(f"{source!r}: the game shows {game!r}, the tests expect {read!r}")
    if wrong:
        sys.exit("\n".join(wrong))
    print(f"{len(sources)} messages read alike by the game's rule and the tests'")


if __name__ == "__main__":
    main()
