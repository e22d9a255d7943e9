"""Makes the game's page from the form description, as uic makes the Qt window
from it: index.html with its style sheet, which shows the form as designed
before any script has run, and the C++ table that tells the script which
event of which element runs which handler and where each translated text
goes.

    page.py FORM.ui INDEX.html TABLE.cpp TEXTS.h LINGUIST.ts...

The page is laid out as the window is at 96 pixels per inch: every place and
size of the form, in design units of 120 pixels per inch, becomes CSS pixels
at 96/120, both edges of a box rounded, so that boxes that touch in the design
touch on the page and every edge falls on a whole pixel. Narrower screens
scale the whole window down to their width (the --px unit)."""

import html
import os
import re
import sys
import xml.etree.ElementTree as ET

import formmodel
from cstrings import narrow, write

DESIGN_PPI = 120
PAGE_PPI = 96
SCRIPT = "kavelin.js"
# The page's own elements, which the form does not describe.
DIALOG = "message"
LIVE_REGION = "announce"

KINDS = {"StaticText", "AutoSizeLabel", "Shape", "CaptionButton"}
# The page's own texts (texts.h) for where the game cannot start, by the
# reason the script finds; without scripts only the first applies.
PAGE_CONTEXT = "KavelinPage"
REASONS = {"PageNeedsScripts": "script", "PageNeedsWebAssembly": "wasm",
           "PageNeedsServer": "file"}
LANGUAGE_FILE = re.compile(r"kavelin_([A-Za-z_]+)\.ts$")


def page_texts(header):
    """The English source of each of the page's own texts, by its name in
    texts.h: the text is written once, there, where lupdate reads it."""
    with open(header, encoding="utf-8") as f:
        code = f.read()
    found = {}
    for name, source in re.findall(
            r"TText\s+(\w+)\s*=\s*KAVELIN_TEXT\(\s*\"" + PAGE_CONTEXT +
            r"\",\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+)", code):
        found[name] = "".join(re.findall(r"\"((?:[^\"\\]|\\.)*)\"", source)).encode().decode(
            "unicode_escape")
    return found


def translations(paths):
    """{language: {source: translation}} of the page's context, as lrelease
    takes them: a translation that is empty or gone does not count."""
    languages = {}
    for path in sorted(paths):
        match = LANGUAGE_FILE.search(os.path.basename(path))
        if not match:
            raise formmodel.FormError(f"{path} is not named kavelin_<language>.ts")
        table = {}
        for context in ET.parse(path).getroot().iterfind("context"):
            if context.findtext("name") != PAGE_CONTEXT:
                continue
            for message in context.iterfind("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("vanished", "obsolete"):
                    continue
                text = "".join(translation.itertext())
                if text:
                    table[message.findtext("source", "")] = text
        languages[match.group(1).replace("_", "-")] = table
    return languages


def scaled(units):
    """Design units as CSS pixels at 96 PPI, to the nearest whole pixel."""
    return (units * PAGE_PPI * 2 + DESIGN_PPI) // (DESIGN_PPI * 2)


def font_size(units):
    """A character height as a CSS font size, which is the same measure."""
    return f"{units * PAGE_PPI / DESIGN_PPI:g}"


def edges(design):
    left, top, width, height = design
    return [scaled(left), scaled(top), scaled(left + width), scaled(top + height)]


def lies_within(inner, outer):
    return (inner[0] >= outer[0] + 1 and inner[1] >= outer[1] + 1 and
            inner[0] + inner[2] <= outer[0] + outer[2] - 1 and
            inner[1] + inner[3] <= outer[1] + outer[3] - 1)


def boxes(controls):
    """Each control's box on the page as (left, top, width, height). A box
    drawn inside another one clear of its edges stays clear of them: below
    120 PPI a one-unit inset rounds away, and a tile's text would cover the
    outline of its shape."""
    placed = {c.name: edges(c.box) for c in controls}
    for inner in controls:
        for outer in controls:
            if inner is outer or not lies_within(inner.box, outer.box):
                continue
            room, own = placed[outer.name], placed[inner.name]
            own[0], own[1] = max(own[0], room[0] + 1), max(own[1], room[1] + 1)
            own[2], own[3] = min(own[2], room[2] - 1), min(own[3], room[3] - 1)
    return {name: (l, t, r - l, b - t) for name, (l, t, r, b) in placed.items()}


def hexcolour(rgb):
    return "#" + "".join(f"{part:02x}" for part in rgb)


def attribute_text(text):
    return html.escape(text, quote=True)


class Page:
    def __init__(self, form, notices=None, languages=None):
        self.form = form
        self.notices = notices or {}
        self.languages = languages or {}
        self.boxes = boxes(form.controls)
        self.texts = []  # (id, place, Text)

    def translated(self, element_id, place, text):
        """A text of the page that the script needs: every one the player's
        language replaces, and every caption that a control starts with."""
        if text is not None and (text.translated or place == "Content"):
            self.texts.append((element_id, place, text))

    # The menu bar: each menu a button that opens its list, each item a button
    # in it; none is a tab stop, as no menu of a window is.
    def menu_entry(self, entry, depth):
        self.translated(entry.name, "Content", entry.text)
        caption = html.escape(entry.text.source)
        if entry.entries:
            popup = "".join(self.menu_entry(e, depth + 1) for e in entry.entries)
            return (f'<div class="entry"><button type="button" role="menuitem" tabindex="-1" '
                    f'id="{entry.name}" aria-haspopup="menu" aria-expanded="false">{caption}'
                    f'</button><div role="menu" class="menu" aria-labelledby="{entry.name}" '
                    f'hidden>{popup}</div></div>')
        if entry.checkable:
            checked = "true" if entry.checked else "false"
            return (f'<button type="button" role="menuitemradio" tabindex="-1" id="{entry.name}" '
                    f'aria-checked="{checked}">{caption}</button>')
        return f'<button type="button" role="menuitem" tabindex="-1" id="{entry.name}">{caption}</button>'

    def control(self, control):
        if control.kind not in KINDS:
            raise formmodel.FormError(f"{control.name}: no element stands for {control.kind}")
        x, y, w, h = self.boxes[control.name]
        name = control.name
        font = f";--f:{font_size(control.font_height)}"
        place = f'style="--l:{x};--t:{y};--w:{w};--h:{h}{font}"'
        bold = " b" if control.bold else ""
        caption = html.escape(control.text.source)
        self.translated(name, "Content", control.text)
        if control.kind == "Shape":
            fill = hexcolour(control.fill) if control.fill else "#ffffff"
            return f'<div class="sh" id="{name}" style="--l:{x};--t:{y};--w:{w};--h:{h};background:{fill}"></div>'
        if control.kind == "CaptionButton":
            return f'<button type="button" class="bt{bold}" id="{name}" {place}>{caption}</button>'
        if control.kind == "AutoSizeLabel":
            # The label grows to the right from its place, and to the left once
            # its right edge would pass the form's line: a room from the
            # window's left to that line, a shrinking gap before the label.
            edge = scaled(control.right_edge) if control.right_edge is not None else ""
            room = f'style="--l:{x};--t:{y};--h:{h};--e:{edge}{font}"'
            kind = "room edge" if edge != "" else "room"
            return (f'<div class="{kind}" {room}><span class="la{bold}" id="{name}">{caption}'
                    f'</span></div>')
        # A static text: a heading when it stands alone, a tile when it takes
        # clicks.
        self.translated(name, "Description", control.description)
        self.translated(name, "BlankName", control.blank_name)
        extra = ""
        if control.description is not None:
            extra += f' aria-description="{attribute_text(control.description.source)}"'
        if control.blank_name is not None:
            extra += f' data-blank="{attribute_text(control.blank_name.source)}"'
        clicked = any(sender == name for sender, _, _ in self.form.connections)
        tag = "div" if clicked else "h1"
        kind = "st tile" if clicked else "st"
        return f'<{tag} class="{kind}{bold}" id="{name}" {place}{extra}>{caption}</{tag}>'

    def client(self):
        """The controls in the form's order; those of one group for assistive
        technology stand together in it."""
        out, group, members = [], None, []

        def flush():
            if group is None:
                out.extend(members)
                return
            group_id = "group-" + group.source
            self.translated(group_id, "Label", group)
            out.append(f'<div class="group" role="group" id="{group_id}" '
                       f'aria-label="{attribute_text(group.source)}">{"".join(members)}</div>')

        for control in self.form.controls:
            key = control.group.source if control.group is not None else None
            if key != (group.source if group is not None else None):
                flush()
                group, members = control.group, []
            members.append(self.control(control))
        flush()
        return "".join(out)

    def style(self):
        width, height = (scaled(size) for size in self.form.client_size)
        return "".join([
            # One CSS pixel per pixel of the 96-PPI window, less where the
            # screen is narrower than the window.
            f":root{{--px:min(1px,100vw/{width});"
            f"--fs:calc({font_size(self.form.font_height)}*var(--px));color-scheme:light}}",
            "html{-webkit-text-size-adjust:100%;text-size-adjust:100%;touch-action:manipulation}",
            "body{margin:0;background:ButtonFace;color:ButtonText;font-family:sans-serif}",
            "button{font:inherit;color:inherit}",
            f".window{{position:relative;width:calc({width}*var(--px));margin:0 auto;"
            "font-size:var(--fs);-webkit-user-select:none;user-select:none;-webkit-tap-highlight-color:transparent}",
            f".client{{position:relative;height:calc({height}*var(--px))}}",
            ".group{display:contents}",
            ".sh,.st,.bt,.room{position:absolute;box-sizing:border-box;margin:0;"
            "left:calc(var(--l)*var(--px));top:calc(var(--t)*var(--px));"
            "width:calc(var(--w)*var(--px));height:calc(var(--h)*var(--px));"
            "font-size:calc(var(--f)*var(--px))}",
            ".b{font-weight:bold}",
            ".sh{border:1px solid #000}",
            ".st{text-align:center;line-height:normal;white-space:nowrap;cursor:default}",
            ".tile{color:#000}",
            # The free cell shows nothing, and is read as one word.
            ".tile:empty::before{content:attr(data-blank);color:transparent;font-size:1px}",
            ".room{left:0;width:auto;display:flex;white-space:nowrap}",
            ".room::before{content:\"\";flex:0 0 calc(var(--l)*var(--px))}",
            ".room.edge{width:calc(var(--e)*var(--px))}",
            ".room.edge::before{flex-shrink:1}",
            ".la{flex:none}",
            ".bt{padding:0}",
            # The menu bar and its lists.
            ".menubar{display:flex;position:relative;z-index:2;background:Canvas;color:CanvasText}",
            ".menubar button{background:none;border:0;margin:0;padding:.15em .6em;"
            "white-space:nowrap;text-align:start;cursor:default}",
            ".entry{position:relative}",
            ".menu{position:absolute;left:0;top:100%;display:flex;flex-direction:column;"
            "background:Canvas;border:1px solid GrayText;box-shadow:0 2px 6px #0004;padding:2px 0}",
            ".menu[hidden]{display:none}",
            ".menu .menu{left:100%;top:-3px}",
            ".menu button{position:relative;width:100%;padding:.3em 2em}",
            ".menu [aria-checked=true]::before{content:\"\\2713\"/\"\";position:absolute;left:.6em}",
            ".menu [aria-haspopup]::after{content:\"\\25B8\"/\"\";position:absolute;right:.6em}",
            ".menubar button:hover,.menubar button:focus-visible,.menubar [aria-expanded=true]"
            "{background:Highlight;color:HighlightText;outline:0}",
            # The message dialog: title, text, one button.
            "dialog{max-width:min(30em,90vw);font-size:var(--fs);padding:1em 1.2em}",
            "dialog h2{font-size:1.1em;margin:0 0 .6em}",
            "dialog p{white-space:pre-line;margin:0 0 1em}",
            "dialog form{text-align:end;margin:0}",
            "dialog button{min-width:6em}",
            ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
            "white-space:nowrap}",
            ".notice{max-width:30em;margin:2em auto;padding:0 1em;font-size:1rem}",
            "#unavailable[data-why=file] .wasm,#unavailable[data-why=wasm] .file{display:none}",
            "[hidden]{display:none!important}",
        ])

    def unavailable(self, reasons):
        """Why the game cannot start, in every language the game speaks, as
        the player's is not known without the game: English, then the others
        by their names."""
        out = []
        for name, reason in REASONS.items():
            if reason not in reasons or name not in self.notices:
                continue
            source = self.notices[name]
            out.append(f'<p lang="en" class="{reason}">{html.escape(source)}</p>')
            for language, table in sorted(self.languages.items()):
                if source in table:
                    out.append(f'<p lang="{language}" class="{reason}">'
                               f'{html.escape(table[source])}</p>')
        return "".join(out)

    def document(self):
        form = self.form
        self.translated("", "Title", form.title)
        menu = "".join(self.menu_entry(entry, 0) for entry in form.menu)
        client = self.client()
        title = html.escape(form.title.source)
        return "".join([
            "<!DOCTYPE html>\n",
            '<html lang="en"><head><meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width,initial-scale=1">',
            f"<title>{title}</title>",
            '<link rel="manifest" href="manifest.webmanifest">',
            '<link rel="icon" type="image/png" sizes="192x192" href="icon-192.png">',
            '<link rel="apple-touch-icon" href="icon-192.png">',
            f"<style>{self.style()}</style>",
            "</head><body>",
            f'<div class="window" id="{form.class_name}">',
            f'<div class="menubar" role="menubar" id="mMenu">{menu}</div>',
            f'<main class="client" id="centralwidget">{client}</main>',
            "</div>",
            f'<div class="sr" id="{LIVE_REGION}" aria-live="polite"></div>',
            f'<dialog id="{DIALOG}" aria-labelledby="{DIALOG}-title" '
            f'aria-describedby="{DIALOG}-text"><h2 id="{DIALOG}-title"></h2>'
            f'<p id="{DIALOG}-text"></p><form method="dialog">'
            f'<button id="{DIALOG}-ok" autofocus>OK</button></form></dialog>',
            '<div class="notice" id="ended" hidden><h1 id="ended-title">'
            f'{title}</h1><p id="ended-text"></p><button type="button" id="restart"></button>'
            "</div>",
            f'<div class="notice" id="unavailable" hidden><h1>{title}</h1>'
            f'{self.unavailable(("wasm", "file"))}</div>',
            f'<noscript><style>#{form.class_name}{{display:none}}</style>'
            f'<div class="notice"><h1>{title}</h1>{self.unavailable(("script",))}</div>'
            "</noscript>",
            # The script comes once the form is on the screen: the first
            # frame never waits for it. A page that draws no frames (a tab in
            # the background) gets it soon all the same.
            "<script>(function(){var d=document,f=function(){if(!f.s){f.s=1;"
            f'var s=d.createElement("script");s.src="{SCRIPT}";d.body.appendChild(s)}}}};'
            "requestAnimationFrame(function(){setTimeout(f)});setTimeout(f,200)})()</script>",
            "</body></html>\n",
        ])

    def table(self):
        lines = ["// Generated from the form by page.py; edit the form, not this.", "",
                 '#include "pagetable.h"', "", "namespace {", "",
                 "constexpr TPageConnection Connections[] = {"]
        lines += [f"    {{{narrow(sender)}, {narrow(slot)}}},"
                  for sender, _, slot in self.form.connections]
        lines += ["};", "", "constexpr TPageText Texts[] = {"]
        context = self.form.class_name
        for element_id, place, text in self.texts:
            lines.append(f"    {{{narrow(element_id)}, TPageTextPlace::{place}, "
                         f"{{{narrow(context)}, {narrow(text.source)}, "
                         f"{narrow(text.comment)}}}, {str(text.translated).lower()}}},")
        announced = ([c.name for c in self.form.controls if c.kind == "CaptionButton"] +
                     [c.name for c in self.form.controls if c.role == "Notification"])
        lines += ["};", "", "constexpr const char *Announced[] = {"]
        lines += [f"    {narrow(name)}," for name in announced]
        lines += ["};", "", "} // namespace", "",
                  "const std::span<const TPageConnection> PageConnections = Connections;",
                  "const std::span<const TPageText> PageTexts = Texts;",
                  "const std::span<const char *const> PageAnnounced = Announced;", ""]
        return "\n".join(lines)


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    try:
        page = Page(formmodel.load(argv[1]), page_texts(argv[4]), translations(argv[5:]))
        document = page.document()
        write(argv[2], document)
        write(argv[3], page.table())
    except formmodel.FormError as error:
        sys.exit(f"{argv[1]}: {error}")


if __name__ == "__main__":
    main(sys.argv)
