"""The game's page in each browser engine, the same scenarios in each, over
engines.py's small interface: Chromium, Firefox ESR and WebKitGTK.

Scenarios:
  whole-game      the whole game every front end plays (tests/shared/wholegame.py):
                  deal, slides by clicks, the verdict in its modal dialog, Show,
                  Stop, Game > New, a win
  offline         a second visit with the server gone: the service worker
                  serves the page, which deals and slides
  no-webassembly  the engine's WebAssembly switched off: the notice in the
                  player's language, no board
  no-scripts      the page's scripts switched off: the notice in every
                  language the game speaks, no board
  as-a-file       the site opened from its folder, not a server: the notice
                  in the player's language, no board
"""

import os
import shutil
import tempfile

import engines
import pagesession
import play_page
from engines import ENGINES, Unsupported
from gamepage import GamePage, Texts, gametexts
from checks import check
from pagesession import Site, step


def whole_game(page, args):
    play_page.whole_game(page, args)


def offline(page, args):
    """A copy of the site visited once, then again with its server gone."""
    b = page.b
    with play_page.serving_a_copy(page) as root:
        page.open()
        b.wait_for("the service worker to keep the site", lambda: play_page.worker_is(b, root))
        page.open()
        b.wait_for("the service worker to serve the page",
                   lambda: b.driver.execute_async_script(play_page.ACTIVE))
        step(f"{b.name} keeps the site in its service worker and serves the page from it")
        page.site.close()
        # The same address, nothing listening there now.
        page.open()
        steps, dealt = page.deal()
        page.click_tile(4, 3)
        page.wait_for("a slide", lambda v: page.count(v) == 1)
        step(f"with the server gone the page loads and plays in {b.name}: a deal of {steps} "
             "steps, a slide")


def languages(args):
    return [Texts()] + [Texts(os.path.join(args.translations, name))
                        for name in sorted(os.listdir(args.translations))
                        if name.endswith(".ts")]


def check_notice(page, args, case, reason, in_every_language, address=None):
    """The page says why the game cannot start, in the player's language or
    in every one, names no other reason and shows no board."""
    b = page.b
    if address:
        b.driver.get(address)
    else:
        page.open(started=False)
    spoken = languages(args)
    if in_every_language:
        said, board = b.wait_for(f"the page to say why the game cannot start ({case})",
                                 lambda: (lambda r: r[0] and r)(b.js(play_page.UNAVAILABLE)))
        unsaid = [T(reason) for T in spoken if T(reason) not in said]
        check(not unsaid, f"{case}: the page does not say {unsaid}")
        told = f"in {len(spoken)} languages"
    else:
        others = sorted({T(reason) for T in spoken} - {page.T(reason)})
        said, board = b.wait_for(
            f"the page to say in the player's language why the game cannot start ({case})",
            lambda: (lambda r: r[0] and not any(o in r[0] for o in others) and r)(
                b.js(play_page.UNAVAILABLE)))
        check(page.T(reason) in said, f"{case}: the page does not say {page.T(reason)!r}: "
              f"{said!r}")
        told = "in the player's language"
    check(not board, f"{case}: the page shows a board that cannot answer")
    wrong = [other for other in (gametexts.NEEDS_SCRIPTS, gametexts.NEEDS_WEBASSEMBLY,
                                 gametexts.NEEDS_SERVER) if other != reason and other in said]
    check(not wrong, f"{case}: the page gives the wrong reason {wrong}")
    step(f"{b.name}, {case}: the page says why {told} and shows no board: {said[:60]!r}...")


def no_webassembly(page, args):
    check_notice(page, args, "no WebAssembly", gametexts.NEEDS_WEBASSEMBLY, False)


def no_scripts(page, args):
    check_notice(page, args, "scripts off", gametexts.NEEDS_SCRIPTS, True)


def as_a_file(page, args):
    copy = tempfile.mkdtemp(prefix="kavelin-engine-file-")
    try:
        shutil.copytree(page.site.root, os.path.join(copy, "site"))
        check_notice(page, args, "opened as a file", gametexts.NEEDS_SERVER, False,
                     "file://" + os.path.join(copy, "site", "index.html"))
    finally:
        shutil.rmtree(copy, ignore_errors=True)


SCENARIOS = {
    "whole-game": whole_game,
    "offline": offline,
    "no-webassembly": no_webassembly,
    "no-scripts": no_scripts,
    "as-a-file": as_a_file,
}
# The notices are pages that cannot start: what their console holds is the
# reason, not a fault.
QUIET = {"no-webassembly", "no-scripts", "as-a-file"}


def main():
    def extra(parser):
        parser.add_argument("--engine", required=True, choices=ENGINES)

    args = pagesession.arguments(__doc__, SCENARIOS, extra)
    args.language = "en"
    pagesession.run.keep = args.keep
    name = f"{args.engine}-{args.scenario}"
    site = Site(args.site, no_store=args.scenario != "offline")

    def test(browser):
        SCENARIOS[args.scenario](GamePage(browser, site, args.form), args)
        if args.scenario not in QUIET:
            errors = browser.console_errors() + browser.page_errors()
            check(not errors, f"the console holds errors: {errors}")
            unseen = getattr(browser, "unseen", None)
            if unseen:
                engines.unsupported(browser.name, unseen)
            step(f"no error in {browser.name}'s console" if not unseen
                 else f"no error that {browser.name} shows")

    def open_browser():
        try:
            return engines.open_browser(args.engine, wasm=args.scenario != "no-webassembly",
                                        scripts=args.scenario != "no-scripts")
        except Unsupported as why:
            engines.unsupported(args.engine, f"{args.scenario}: {why}")
            raise

    pagesession.run(name, test, open_browser, site)


if __name__ == "__main__":
    main()
