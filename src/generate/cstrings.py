"""C++ literals for the generated tables: narrow strings as UTF-8 and wide ones
as UTF-16, each escaped so that the compiler reads back exactly the text."""

_SIMPLE = {'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}


def _printable(char):
    return " " <= char <= "~"


def narrow(text):
    """A char literal holding text in UTF-8. Octal escapes take at most three
    digits, so a digit after one is never read as part of it."""
    out = []
    for char in text:
        if char in _SIMPLE:
            out.append(_SIMPLE[char])
        elif _printable(char):
            out.append(char)
        else:
            out.extend(f"\\{byte:03o}" for byte in char.encode("utf-8"))
    return '"' + "".join(out) + '"'


def wide(text):
    """A char16_t literal holding text in UTF-16."""
    out = []
    for char in text:
        if char in _SIMPLE:
            out.append(_SIMPLE[char])
        elif _printable(char):
            out.append(char)
        elif ord(char) < 0x80:
            out.append(f"\\{ord(char):03o}")
        elif ord(char) <= 0xFFFF:
            out.append(f"\\u{ord(char):04X}")
        else:
            out.append(f"\\U{ord(char):08X}")
    return 'u"' + "".join(out) + '"'


def write(path, text):
    """Writes a generated file the same way on every host."""
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
