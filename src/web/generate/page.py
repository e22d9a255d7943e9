"""Makes the game's page from the form description, as uic makes the Qt window
from it: index.html with its style sheets, which show the form as designed
before any script has run, and the C++ table that tells the script where
each translated text goes. Which event of which element runs which handler
the game's dispatch reads from the form's own table (src/wiring).

    page.py --layout NODE LAYOUT.js FORM.ui INDEX.html TABLE.cpp TEXTS.h LINGUIST.ts...

The style sheets are written beside INDEX.html: kavelin.css, and
noscript.css for a browser that runs no scripts. The page holds no style and
no script of its own, so that it runs under a policy that allows only the
site's own files.

The page is the window at 96 pixels per inch: its places, sizes and font
heights are what the form's layout rules (src/form/designscale, run here by
the small program LAYOUT.js under node) make of the design numbers there, in
CSS pixels. Screens narrower or lower than the window scale the whole
window down to fit (the --px unit); a larger default font size scales it up. A label that sizes itself grows to the right, and to the
left once it would pass the form's line, by a flexible gap before it."""

import argparse
import html
import math
import os
import re
import subprocess

import formui
import translation_table
from cstrings import narrow, write

# The loader, which fetches the game once the form is on the screen.
LOADER = "start.js"
STYLE_SHEET = "kavelin.css"
# What a search engine shows of the page.
DESCRIPTION = ("A sliding-tile puzzle: slide the tiles of a 4 × 4 board until the numbers 1 to 15 "
               "run in order. Plays in the browser, offline too.")
NO_SCRIPT_STYLE_SHEET = "noscript.css"
# The dark scheme's colours: the window, the menus' and the dialog's base,
# the button, a highlighted menu item, frames and every text.
DARK = {"window": "#202124", "base": "#2b2c2f", "button": "#3c3d41", "highlight": "#1f4f8f",
        "frame": "#8c8c90", "text": "#f1f1f1"}
# How far below the window a finger's target for the push button may reach,
# in CSS px: half of 44 less the button's own half-height and its margin.
BELOW_FOR_FINGER = 12
# The menu bar's height in lines of the form's font, its padding included.
MENU_BAR_LINES = 1.5
# The page's own elements, which the form does not describe.
DIALOG = "message"
LIVE_REGION = "announce"
# The page's own texts (pagetexts.h) for where the game cannot start, by the
# reason the script finds; without scripts only the first applies.
# The page's texts that the game says, and the notices that the page says
# where the game cannot run, which the game's program therefore leaves out.
PAGE_CONTEXTS = ("KavelinPage", "KavelinNotice")
REASONS = {"PageNeedsScripts": "script", "PageNeedsWebAssembly": "wasm",
           "PageNeedsServer": "file", "PageNotLoaded": "load"}
# Where a file of the game could not be loaded, a button loads the page again.
RETRY = {"load": "PageTryAgain"}


class Layout:
    """The form at 96 pixels per inch, by the form's own rules."""

    def __init__(self, command, form):
        lengths = [form.client_width, form.client_height]
        edges = [c.right_edge for c in form.controls if c.right_edge is not None]
        fonts = [form.font_height]
        arguments = []
        for c in form.controls:
            arguments += ["box", c.box.left, c.box.top, c.box.width, c.box.height, c.font_height]
        for units in lengths + edges:
            arguments += ["length", units]
        for units in fonts:
            arguments += ["font", units]
        done = subprocess.run([*command, *map(str, arguments)], capture_output=True, text=True,
                              check=True)
        lines = done.stdout.split("\n")
        self.boxes = {c.name: tuple(map(int, lines[i].split()))
                      for i, c in enumerate(form.controls)}
        rest = [int(line) for line in lines[len(form.controls):] if line.strip()]
        self.client = tuple(rest[0:2])
        self.edges = dict(zip(edges, rest[2:2 + len(edges)]))
        self.font = rest[2 + len(edges)]


def page_texts(header):
    """The English source of each of the page's own texts, by its name in
    pagetexts.h: the text is written once, there, where lupdate reads it."""
    with open(header, encoding="utf-8") as f:
        code = f.read()
    found = {}
    pattern = (r"TText\s+(\w+)\s*=\s*KAVELIN_TEXT\(\s*\"(?:" + "|".join(PAGE_CONTEXTS) +
               r")\",\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+)")
    for name, literals in re.findall(pattern, code):
        found[name] = "".join(re.findall(r"\"((?:[^\"\\]|\\.)*)\"", literals)).encode().decode(
            "unicode_escape")
    return found


def translations(paths):
    """{language tag: {source: translation}} of the page's own texts, read as
    the translations' table reads them."""
    languages = {}
    for path in sorted(paths):
        tag = translation_table.language_of(path).replace("_", "-")
        languages[tag] = {source: text for context, source, _, text
                          in translation_table.messages(path) if context in PAGE_CONTEXTS}
    return languages


def attribute(text):
    return html.escape(text, quote=True)


def place(box, font=None):
    left, top, width, height = box[:4]
    style = f"--l:{left};--t:{top};--w:{width};--h:{height}"
    return style + (f";--f:{font}" if font is not None else "")


def room_id(name):
    """The id of the room an auto-sizing label grows in."""
    return name + "-room"


class Page:
    def __init__(self, form, layout, notices, languages):
        self.form = form
        self.layout = layout
        self.notices = notices
        self.languages = languages
        self.texts = []  # (id, place, Text)
        self.clicked = {c.sender for c in form.connections}
        self.places = []  # (id, declarations): each element's place in the style sheet

    def placed(self, element_id, declarations):
        self.places.append((element_id, declarations))
        return f'id="{element_id}"'

    def needs(self, element_id, where, text):
        """A text of the page that the script needs: every one the player's
        language replaces, and every caption that a control starts with."""
        if text is not None and (text.translatable or where == "Content"):
            self.texts.append((element_id, where, text))

    # The menu bar: each menu a button that opens its list, each item a button
    # in it; none is a tab stop, as no menu of a window is.
    def menu(self, parent):
        out = []
        for index, entry in enumerate(self.form.menu):
            if entry.parent != parent:
                continue
            self.needs(entry.name, "Content", entry.caption)
            caption = html.escape(entry.caption.source)
            common = f'type="button" tabindex="-1" id="{entry.name}"'
            if entry.submenu:
                out.append(f'<div class="entry"><button {common} role="menuitem" '
                           f'aria-haspopup="menu" aria-expanded="false">{caption}</button>'
                           f'<div role="menu" class="menu" aria-labelledby="{entry.name}" hidden>'
                           f'{self.menu(index)}</div></div>')
            elif entry.checkable:
                checked = "true" if entry.checked else "false"
                out.append(f'<button {common} role="menuitemradio" aria-checked="{checked}">'
                           f'{caption}</button>')
            else:
                out.append(f'<button {common} role="menuitem">{caption}</button>')
        return "".join(out)

    def control(self, control):
        name = control.name
        box = self.layout.boxes[name]
        caption = html.escape(control.caption.source)
        bold = " b" if control.bold else ""
        self.needs(name, "Content", control.caption)
        if control.kind == formui.SHAPE:
            return (f'<div class="sh" '
                    f'{self.placed(name, f"{place(box)};background:{control.fill.hex()}")}></div>')
        if control.kind == formui.BUTTON:
            return (f'<button type="button" class="bt{bold}" '
                    f'{self.placed(name, place(box, box[4]))}>{caption}</button>')
        if control.kind == formui.LABEL:
            # A room from the window's left edge to the form's line, and in it
            # a gap as wide as the label's place that gives way to the label.
            room = f"--l:{box[0]};--t:{box[1]};--h:{box[3]};--f:{box[4]}"
            kind = "room"
            if control.right_edge is not None:
                room += f";--e:{self.layout.edges[control.right_edge]}"
                kind += " edge"
            return (f'<div class="{kind}" {self.placed(room_id(name), room)}>'
                    f'<span class="la{bold}" id="{name}">{caption}</span></div>')
        # A static text: a tile when it takes clicks, else a heading. A tile
        # is pressed as a button and is named by its number (or the word for
        # the free cell) and its place; it takes no focus, as no cell of the
        # window does.
        extra = ""
        parts = {}
        for where, text in (("Description", control.accessible_description),
                            ("BlankName", control.blank_accessible_name)):
            if text is not None:
                self.needs(name, where, text)
                parts[where] = text.source
        colour = f";color:{control.text_colour.hex()}" if control.text_colour else ""
        tile = name in self.clicked
        tag, kind = ("div", "st tile") if tile else ("h1", "st")
        if tile and "Description" in parts:
            shown = control.caption.source or parts.get("BlankName", "")
            named = self.notices["PageCellName"].replace("%1", shown).replace(
                "%2", parts["Description"])
            extra += f' role="button" aria-label="{attribute(named)}"'
        return (f'<{tag} class="{kind}{bold}" {self.placed(name, place(box, box[4]) + colour)}'
                f'{extra}>{caption}</{tag}>')

    def client(self):
        """The controls in the form's order; the neighbours of one group for
        assistive technology stand together in it."""
        out, group, members = [], None, []

        def flush():
            if group is None:
                out.extend(members)
                return
            group_id = "group-" + group.source
            self.needs(group_id, "Label", group)
            out.append(f'<div class="group" role="group" id="{group_id}" '
                       f'aria-label="{attribute(group.source)}">{"".join(members)}</div>')

        for control in self.form.controls:
            if control.accessible_group != group:
                flush()
                group, members = control.accessible_group, []
            members.append(self.control(control))
        flush()
        return "".join(out)

    def style(self):
        width, height = self.layout.client
        # The menu bar's height in the form's pixels: a line of the form's
        # font and its padding.
        menu_bar = math.ceil(self.layout.font * MENU_BAR_LINES)
        return "".join([
            # One CSS pixel per pixel of the 96-PPI window at the browser's
            # default font size (16 px), more with a larger one; less where
            # the screen is narrower or lower than the window with its menu
            # bar, so that all of it shows unscrolled. A minimum font size
            # (the script measures it into --least) makes the window grow
            # until its smallest text, the form's font, is that large, so
            # that no text outgrows its box.
            *(f":root{{--px:max(var(--least,0px)/{self.layout.font},min(1rem/16,"
              f"100vw/{width},({viewport} - var(--below,0px))/{height + menu_bar}))}}"
              for viewport in ("100vh", "100dvh")),
            f":root{{--fs:calc({self.layout.font}*var(--px));color-scheme:light}}",
            "html{-webkit-text-size-adjust:100%;text-size-adjust:100%;touch-action:manipulation}",
            "body{margin:0;background:ButtonFace;color:ButtonText;font-family:sans-serif}",
            "button{font:inherit;color:inherit}",
            f".window{{position:relative;width:calc({width}*var(--px));margin:0 auto;"
            "font-size:var(--fs);-webkit-user-select:none;user-select:none;"
            "-webkit-tap-highlight-color:transparent}",
            f".client{{position:relative;height:calc({height}*var(--px))}}",
            ".group{display:contents}",
            ".sh,.st,.bt,.room{position:absolute;box-sizing:border-box;margin:0;"
            "left:calc(var(--l)*var(--px));top:calc(var(--t)*var(--px));"
            "width:calc(var(--w)*var(--px));height:calc(var(--h)*var(--px));"
            "font-size:calc(var(--f)*var(--px))}",
            ".b{font-weight:bold}",
            ".sh{border:1px solid #000}",
            ".st{text-align:center;line-height:normal;white-space:nowrap;cursor:default}",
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
            "#unavailable:not([data-why=wasm]) .wasm,#unavailable:not([data-why=file]) .file,"
            "#unavailable:not([data-why=load]) .load{display:none}",
            ".least{position:absolute;font-size:1px}",
            # A finger needs 44 CSS px: the push button and the menu bar's
            # titles take taps beyond their drawn boxes, the menus' items
            # and the dialog's button are that tall. A mouse's picture and
            # its targets stay the form's.
            "@media (pointer:coarse){"
            ".bt::before,.menubar>.entry>button::before{content:\"\";position:absolute;"
            "top:min(0px,(100% - 44px)/2);bottom:min(0px,(100% - 44px)/2);"
            "left:min(0px,(100% - 44px)/2);right:min(0px,(100% - 44px)/2)}"
            # The menu bar lies at the screen's top edge: its titles reach
            # down.
            ".menubar>.entry>button{position:relative}"
            ".menubar>.entry>button::before{top:0;bottom:min(0px,100% - 44px)}"
            ".menu button,dialog button{min-height:44px}"
            # Room below the window for the push button's area, which the
            # window's fit leaves free; what still reaches past it makes no
            # page to scroll.
            f":root{{--below:{BELOW_FOR_FINGER}px}}.window{{padding-bottom:var(--below)}}"
            ".window{overflow-y:clip}}",
            # A dark scheme, as the desktop game follows one: the page, the
            # menus, the dialog and the button dark, every text at a
            # contrast of 7:1 or more; the tiles keep the form's black on
            # yellow and white.
            "@media (prefers-color-scheme:dark){:root{color-scheme:dark}"
            f"body{{background:{DARK['window']};color:{DARK['text']}}}"
            f".menubar,.menu,dialog{{background:{DARK['base']};color:{DARK['text']}}}"
            f".menu{{border-color:{DARK['frame']}}}"
            f".bt,dialog button{{background:{DARK['button']};color:{DARK['text']};"
            f"border:1px solid {DARK['frame']};border-radius:2px}}"
            ".menubar button:hover,.menubar button:focus-visible,.menubar [aria-expanded=true]"
            f"{{background:{DARK['highlight']};color:{DARK['text']}}}}}",
            # Forced colours (a high-contrast theme) take over the page, but
            # the tiles keep the form's colours, as the desktop game's do.
            "@media (forced-colors:active){.sh,.tile{forced-color-adjust:none}}",
            "[hidden]{display:none!important}",
            # Each control's place, and the fill or colour the form gives it.
            *(f"#{element_id}{{{declarations}}}" for element_id, declarations in self.places),
        ])

    def no_script_style(self):
        """Where no script runs, the notice stands in for the window."""
        return f"#{self.form.class_name}{{display:none}}"

    def unavailable(self, reasons):
        """Why the game cannot start, in every language the game speaks, as
        the player's cannot be chosen without the game: English, then the
        others by their names."""
        out = []
        for name, reason in REASONS.items():
            if reason not in reasons or name not in self.notices:
                continue
            source = self.notices[name]
            retry = self.notices[RETRY[reason]] if reason in RETRY else None
            for language, table in [("en", {}), *sorted(self.languages.items())]:
                if language != "en" and source not in table:
                    continue
                button = ""
                if retry is not None:
                    button = (f' <button type="button">'
                              f'{html.escape(table.get(retry, retry))}</button>')
                out.append(f'<p lang="{language}" class="{reason}">'
                           f'{html.escape(table.get(source, source))}{button}</p>')
        return "".join(out)

    def document(self):
        form = self.form
        self.needs("", "Title", form.title)
        menu = self.menu(None)
        client = self.client()
        title = html.escape(form.title.source)
        return "".join([
            "<!DOCTYPE html>\n",
            '<html lang="en"><head><meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width,initial-scale=1">',
            f"<title>{title}</title>",
            f'<meta name="description" content="{attribute(DESCRIPTION)}">',
            '<link rel="manifest" href="manifest.webmanifest">',
            '<link rel="icon" type="image/png" sizes="192x192" href="icon-192.png">',
            '<link rel="apple-touch-icon" href="icon-192.png">',
            f'<link rel="stylesheet" href="{STYLE_SHEET}">',
            f'<noscript><link rel="stylesheet" href="{NO_SCRIPT_STYLE_SHEET}"></noscript>',
            "</head><body>",
            # The window is the page's main content, its menu bar with it;
            # each notice that stands in for it is the main content then.
            f'<main class="window" id="{form.class_name}">',
            f'<div class="menubar" role="menubar" id="mMenu">{menu}</div>',
            f'<div class="client" id="centralwidget">{client}</div>',
            "</main>",
            f'<div class="sr" id="{LIVE_REGION}" aria-live="polite"></div>',
            f'<dialog id="{DIALOG}" aria-labelledby="{DIALOG}-title" '
            f'aria-describedby="{DIALOG}-text"><h2 id="{DIALOG}-title"></h2>'
            f'<p id="{DIALOG}-text"></p><form method="dialog">'
            f'<button id="{DIALOG}-ok" autofocus>OK</button></form></dialog>',
            '<main class="notice" id="ended" hidden><h1 id="ended-title">'
            f'{title}</h1><p id="ended-text"></p><button type="button" id="restart"></button>'
            "</main>",
            f'<main class="notice" id="unavailable" hidden><h1>{title}</h1>'
            f'{self.unavailable(("wasm", "file", "load"))}</main>',
            f'<noscript><main class="notice"><h1>{title}</h1>'
            f'{self.unavailable(("script",))}</main></noscript>',
            # Deferred: the parser never waits for it.
            f'<script src="{LOADER}" defer></script>',
            "</body></html>\n",
        ])

    def table(self):
        form = self.form
        lines = ["// Generated from the form by page.py; edit the form, not this.", "",
                 '#include "pagetable.h"', "", "namespace {", "",
                 "constexpr TPageText Texts[] = {"]
        for element_id, where, text in self.texts:
            lines.append(f"    {{{narrow(element_id)}, TPageTextPlace::{where}, "
                         f"{{{narrow(text.context)}, {narrow(text.source)}, "
                         f"{narrow(text.disambiguation)}}}, {str(text.translatable).lower()}}},")
        button = [c.name for c in form.controls if c.kind == formui.BUTTON]
        count = [c for c in form.controls if c.accessible_role == "Notification"]
        dealt = [c.name for c in form.controls if c.kind == formui.LABEL and count
                 and c.accessible_group == count[0].accessible_group and c is not count[0]]
        if len(button) != 1 or len(count) != 1 or len(dealt) != 1:
            raise formui.FormError("the page needs one push button, one notification label "
                                   "and one other label in its group")
        lines += ["};", "", "} // namespace", "",
                  f"const char *const PageButton = {narrow(button[0])};",
                  f"const char *const PageCountLabel = {narrow(count[0].name)};",
                  f"const char *const PageDealLabel = {narrow(dealt[0])};"]
        lines += ["const std::span<const TPageText> PageTexts = Texts;", ""]
        return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--layout", nargs=2, required=True, metavar=("NODE", "LAYOUT"))
    parser.add_argument("form")
    parser.add_argument("index")
    parser.add_argument("table")
    parser.add_argument("texts")
    parser.add_argument("linguist", nargs="*")
    args = parser.parse_args()
    try:
        form = formui.read(args.form)
        page = Page(form, Layout(args.layout, form), page_texts(args.texts),
                    translations(args.linguist))
        document = page.document()
        folder = os.path.dirname(args.index)
        write(args.index, document)
        write(os.path.join(folder, STYLE_SHEET), page.style())
        write(os.path.join(folder, NO_SCRIPT_STYLE_SHEET), page.no_script_style())
        write(args.table, page.table())
    except (formui.FormError, translation_table.TranslationError,
            subprocess.CalledProcessError) as error:
        raise SystemExit(f"page.py: {error}")


if __name__ == "__main__":
    main()
