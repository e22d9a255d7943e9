"""Checks of the real Windows window from inside the game's process, run under
Wine at a DPI: inside_game.exe builds the game's own window and reads what
another process cannot, and this script judges it against the form.

Checks:
  captions  every language's four button captions fit inside the push button
  menu      the menu bar holds the form's menus and items in the form's order
            with their captions and marks; choosing a level or an interval
            marks it alone among its kind, and leaves the other kind as it was
  pace      each of the five intervals reaches SetTimer as 500 ms times its
            place, as set, not as slept
  boxes     the verdict, Help and About each come up with the system's
            information icon and one button, OK
"""

import json
import subprocess

from winesession import WINE_SECONDS, Session, arguments, check, step

INTERVALS = [f"mOptionsInterval{n}" for n in range(1, 6)]
LEVELS = [f"mOptionsLevel{n}" for n in range(1, 4)]


def run_inside(session, program, check_name):
    """The documents inside_game.exe printed, and its exit status."""
    env = session.environment(WINEDEBUG="-all")
    done = subprocess.run([session.wine, program, check_name], env=env, capture_output=True,
                          timeout=WINE_SECONDS)
    said = done.stdout.decode(errors="replace")
    session.logs["game"].write(done.stdout + done.stderr)
    documents = [json.loads(line) for line in said.splitlines() if line.startswith("{")]
    return documents, done.returncode


def form_menu(form):
    """The menu tree of the form, depth first, as (path, name, caption,
    submenu, checked) with each entry's path of places, as the game's menu
    must hold it."""
    entries = []

    def walk(menu, path):
        for place, name in enumerate(form.menus[menu]):
            here = f"{path}/{place}"
            text = (form.captions[name] or ("",))[0]
            entries.append((here, name, text, name in form.menus, name in form.checked))
            if name in form.menus:
                walk(name, here)

    walk(form.menu_bar, "")
    return entries


def check_captions(session, program):
    documents, status = run_inside(session, program, "captions")
    fits = [d for d in documents if "caption" in d]
    languages = {d["language"] for d in fits}
    check(len(fits) == 4 * len(languages) and len(languages) > 1,
          f"only {len(fits)} captions in {sorted(languages)} were measured")
    tightest = min(fits, key=lambda d: d["room"] - d["width"])
    for failed in (d["failed"] for d in documents if "failed" in d):
        print("  ", failed)
    check(status == 0, f"captions too wide for the button at {session.dpi} pixels per inch")
    step(f"{len(fits)} captions of {len(languages)} languages fit; the tightest, "
         f"{tightest['caption']!r} ({tightest['language'] or 'en'}), is {tightest['width']} of "
         f"{tightest['room']} pixels")


def check_menu(session, program):
    documents, status = run_inside(session, program, "menu")
    check(status == 0 and documents and documents[0]["chosen"] is None,
          f"inside_game.exe menu ended with {status}")
    wanted = form_menu(session.form)
    first = documents[0]["menu"]
    seen = [(e["path"], e["caption"], e["submenu"], e["checked"]) for e in first]
    check(seen == [(p, c, s, m) for p, _, c, s, m in wanted],
          f"the menu holds {seen}, the form {wanted}")
    check(not any(e["separator"] for e in first), "the menu holds a separator the form has not")
    step("the menu holds the form's entries in order, with their captions and first marks")
    path_of = {name: p for p, name, _, _, _ in wanted}
    marks = {p: m for p, _, _, _, m in wanted}
    for document in documents[1:]:
        chosen = document["chosen"]
        group = LEVELS if chosen in LEVELS else INTERVALS
        for name in group:
            marks[path_of[name]] = name == chosen
        now = {e["path"]: e["checked"] for e in document["menu"]}
        check(now == marks, f"after {chosen} the marks are {now}, not {marks}")
    step("each level and interval chosen is marked alone among its kind")


def check_pace(session, program):
    documents, status = run_inside(session, program, "pace")
    set_ = {d["item"]: d["interval"] for d in documents if "item" in d}
    wanted = {name: 500 * (n + 1) for n, name in enumerate(INTERVALS)}
    check(set_ == wanted and status == 0, f"the intervals set are {set_}, not {wanted}")
    step("the five intervals reach SetTimer as 500, 1000, 1500, 2000 and 2500 ms")


def check_boxes(session, program):
    documents, status = run_inside(session, program, "boxes")
    titles = [d["title"] for d in documents]
    wanted = ["Kavelin", "\"Kavelin\" Help", "About \"Kavelin\""]
    check(status == 0 and titles == wanted, f"the boxes that came up: {titles}, not {wanted}")
    for box in documents:
        check(box["information"], f"the box {box['title']!r} shows no information icon")
        check(box["buttons"] == ["OK"], f"the box {box['title']!r} has the buttons "
              f"{box['buttons']}")
    step("the verdict, Help and About show the information icon and OK")


CHECKS = {"captions": check_captions, "menu": check_menu, "pace": check_pace,
          "boxes": check_boxes}


def main():
    def extra(parser):
        parser.add_argument("--inside", required=True, help="inside_game.exe")
        parser.add_argument("check", choices=sorted(CHECKS))

    args = arguments(__doc__, extra)
    with Session(args, f"inside-{args.check}-{args.dpi}") as session:
        CHECKS[args.check](session, args.inside)
    print(f"{args.check} at {args.dpi} pixels per inch: passed")


if __name__ == "__main__":
    main()
