"""The installer as a Windows player meets it, under Wine in a new prefix: it
installs silently for all users; the program lies in Program Files\\Kavelin,
the Start menu has its shortcut, and the list of installed programs has
Kavelin, its version and its icon; the game the shortcut leads to comes up
and deals when "Start" is clicked, and ends with status 0 when closed; the
uninstall leaves no program, no shortcut and no registry entry behind.
Installed again, the package gives way to a later version of itself, which
takes its place in the list, and whose uninstall leaves nothing either.

    check_msi_wine.py --wine WINE64 --prefix DIR --game kavelin.exe --reader reader.exe
        --form kavelin.ui --keep DIR [--give-up-after SECONDS]
        --msi kavelin-1.0-win64.msi --version 1.0 --icon kavelin.ico
        --python PYTHON --make-msi make_msi.py --epoch SECONDS --wxs kavelin.wxs
        --wixl WIXL --license LICENSE

The first line is what every test of the game under Wine takes; the game is
the build's program, which the package must hold. The last two lines build
the later version. The reader and the session around it (a private Xvfb, the
failure report with a picture of the screen, what the game printed and what
Wine said) are those of the tests of the game under Wine, in .. (tests/win32)."""

import glob
import os
import re
import subprocess
import sys

import shell_link

PROGRAM_FOLDER = ("drive_c", "Program Files", "Kavelin")
INSTALLED_FOLDER = "C:\\Program Files\\Kavelin"
INSTALLED_PROGRAM = INSTALLED_FOLDER + "\\kavelin.exe"
# Where the shortcut goes: all users' Start menu on Windows; Wine puts it in
# the installing user's.
START_MENUS = [("drive_c", "ProgramData"), ("drive_c", "users", "*", "AppData", "Roaming")]
START_MENU_PROGRAMS = ("Microsoft", "Windows", "Start Menu", "Programs")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALLED_PRODUCTS = r"HKLM\Software\Classes\Installer\Products"
SHORTCUT_KEY = r"HKLM\Software\Kavelin"
# No entries in the desktop's menus of this machine for what the prefix installs.
NO_MENUS = "winemenubuilder.exe=d"
DEALT = re.compile(r"^Maximum moves: (\d+)$")
MSIEXEC_SECONDS = 300

# Set by main from the session's module.
check = step = CheckFailed = None


def read(path):
    with open(path, "rb") as f:
        return f.read()


def outside_path(path):
    """A file outside the prefix, on the drive that Wine maps to /."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def later_version(version):
    """The next version that Windows Installer tells from this one: it
    compares the first three fields."""
    fields = [int(f) for f in version.split(".")] + [0, 0]
    return f"{fields[0]}.{fields[1]}.{fields[2] + 1}"


def build_later(args, version, output):
    done = subprocess.run([args.python, "-B", args.make_msi, "--epoch", args.epoch,
                           "--version", version, "--wxs", args.wxs, "--wixl", args.wixl,
                           "--program", args.game, "--license", args.license,
                           "--icon", args.icon, output], capture_output=True, text=True)
    check(done.returncode == 0, f"make_msi.py for {version} ended with {done.returncode}:\n"
          f"{done.stderr}")
    return output


def registry(session, key):
    """Every key under key with its values, as reg query /s lists them; empty
    when key is not there."""
    done = subprocess.run([session.wine, "reg", "query", key, "/s"],
                          env=session.environment(WINEDEBUG="-all"), capture_output=True,
                          timeout=120)
    keys, current = {}, None
    for line in done.stdout.decode(errors="replace").splitlines():
        line = line.rstrip("\r")
        value = re.match(r"^ {4}(.+?) {4}(REG_[A-Z_]+)(?: {4}(.*))?$", line)
        if line.startswith("HKEY_"):
            current = keys.setdefault(line.strip(), {})
        elif value and current is not None:
            current[value.group(1)] = value.group(3) or ""
    return keys


def entries_named(keys, name, value):
    return [(key, values) for key, values in keys.items() if values.get(name) == value]


def shortcuts(prefix):
    found = []
    for menu in START_MENUS:
        pattern = os.path.join(prefix, *menu, *START_MENU_PROGRAMS, "**", "*")
        found += [p for p in glob.glob(pattern, recursive=True) if "kavelin" in p.lower()]
    return sorted(found)


def msiexec(session, action, msi, log):
    """Runs msiexec silently, its own log kept; a failure shows the log's end."""
    step(f"msiexec {action} {os.path.basename(msi)}")
    try:
        done = subprocess.run(
            [session.wine, "msiexec", action, outside_path(msi), "/qn", "/l*v", outside_path(log)],
            env=session.environment(WINEDEBUG="fixme-all,err+all",
                                    WINEDLLOVERRIDES=f"{NO_MENUS};mscoree,mshtml="),
            stdout=session.logs["wine"], stderr=session.logs["wine"], timeout=MSIEXEC_SECONDS)
        status = done.returncode
    except subprocess.TimeoutExpired:
        status = f"no end within {MSIEXEC_SECONDS} s"
    if status != 0:
        said = read(log).decode(errors="replace") if os.path.exists(log) else "no log"
        raise CheckFailed(f"msiexec {action} ended with {status}; the end of its log:\n"
                      + "\n".join(said.splitlines()[-40:]))


def check_installed(session, args, version):
    """The installed game of that version, as the player finds it; gives the
    program the shortcut leads to and the product code."""
    folder = os.path.join(session.prefix, *PROGRAM_FOLDER)
    program = os.path.join(folder, "kavelin.exe")
    check(os.path.isfile(program), f"no {INSTALLED_PROGRAM}")
    check(read(program) == read(args.game), "the installed kavelin.exe is not the build's")
    check(sorted(os.listdir(folder)) == ["LICENSE", "kavelin.exe"],
          f"{INSTALLED_FOLDER} holds {sorted(os.listdir(folder))}")

    links = shortcuts(session.prefix)
    check([os.path.basename(p) for p in links] == ["Kavelin", "Kavelin.lnk"],
          f"the Start menu holds {links}, not a folder Kavelin with the shortcut Kavelin.lnk")
    try:
        link = shell_link.read(read(links[1]))
    except shell_link.BadLink as bad:
        raise CheckFailed(f"Kavelin.lnk: {bad}")
    check(link["target"].lower() == INSTALLED_PROGRAM.lower(),
          f"the shortcut leads to {link['target']}, not to {INSTALLED_PROGRAM}")
    start_in = link.get("working folder", "")
    check(start_in.rstrip("\\").lower() == INSTALLED_FOLDER.lower(),
          f"the shortcut starts the game in {start_in!r}, not in {INSTALLED_FOLDER}")

    entries = entries_named(registry(session, UNINSTALL), "DisplayName", "Kavelin")
    check(len(entries) == 1, f"the list of installed programs has {len(entries)} Kavelin")
    key, entry = entries[0]
    code = key.rsplit("\\", 1)[1]
    check(re.fullmatch(r"\{[0-9A-F-]{36}\}", code), f"the entry {key} is not named by a product code")
    check(entry.get("DisplayVersion") == version,
          f"the entry gives the version {entry.get('DisplayVersion')!r}, not {version}")
    check(entry.get("Publisher") == "Kavelin developers",
          f"the entry gives the publisher {entry.get('Publisher')!r}")
    check(code in entry.get("UninstallString", ""), "the entry has no uninstall command")

    # The list of installed programs takes an installed package's icon from
    # what Windows Installer registered for the product.
    products = entries_named(registry(session, INSTALLED_PRODUCTS), "ProductName", "Kavelin")
    check(len(products) == 1 and products[0][1].get("ProductIcon"),
          "Kavelin is registered without an icon, or more than once")
    icon = products[0][1]["ProductIcon"]
    check(icon.lower().startswith("c:\\"), f"the icon {icon} is not on drive C")
    icon_file = os.path.join(session.prefix, "drive_c", *icon[3:].split("\\"))
    check(os.path.isfile(icon_file) and read(icon_file) == read(args.icon),
          f"the registered icon {icon} is not the game's")

    check(registry(session, SHORTCUT_KEY), f"no {SHORTCUT_KEY} for the shortcut")
    return link["target"], code


def check_uninstalled(session):
    folder = os.path.join(session.prefix, *PROGRAM_FOLDER)
    left = os.listdir(folder) if os.path.isdir(folder) else []
    check(not left, f"{INSTALLED_FOLDER} still holds {left}")
    links = shortcuts(session.prefix)
    check(not links, f"the Start menu still holds {links}")
    check(not entries_named(registry(session, UNINSTALL), "DisplayName", "Kavelin"),
          "Kavelin is still in the list of installed programs")
    check(not entries_named(registry(session, INSTALLED_PRODUCTS), "ProductName", "Kavelin"),
          "Windows Installer still has Kavelin registered")
    check(not registry(session, SHORTCUT_KEY), f"{SHORTCUT_KEY} is still there")


def find_control(view, kind, text):
    for control in view.main["controls"] if view.main else []:
        if control["class"].lower() == kind and control["text"] == text and control["visible"]:
            return control
    return None


def play(session, program):
    """Starts the program the shortcut leads to, deals, and closes it. (Wine's
    start leaves a program started through a shortcut on its own, so its
    status would be lost.)"""
    step(f"starting {program}")
    session.game_program = program
    view = session.start_game()
    check(view.main["title"] == "Kavelin!", f"the window's title is {view.main['title']!r}")
    start = session.wait_for("the button \"Start\"", lambda v: find_control(v, "button", "Start"))

    left, top, right, bottom = start["rect"]
    session.click(((left + right) // 2, (top + bottom) // 2))
    session.wait_for("the button \"Done\" after the click on \"Start\"",
                     lambda v: find_control(v, "button", "Done"))
    dealt = [DEALT.match(c["text"]) for c in session.last.main["controls"]]
    steps = [int(m.group(1)) for m in dealt if m]
    check(steps and 10 <= steps[0] <= 20, f"no deal of 10 to 20 steps: {steps}")
    step(f"dealt a game of {steps[0]} steps")

    session.ask_to_close()
    status = session.wait_for_end()
    check(status == 0, f"the game ended with status {status}")
    session.game = None


def own_options(parser):
    for option in ("msi", "version", "icon", "python", "make-msi", "epoch", "wxs", "wixl",
                   "license"):
        parser.add_argument(f"--{option}", required=True)


def main():
    # The session of the tests of the game under Wine, beside this folder.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import winesession
    args = winesession.arguments(__doc__.split("\n\n")[0], own_options)
    args.prefix = os.path.abspath(args.prefix)
    args.keep = os.path.abspath(args.keep)
    global check, step, CheckFailed
    check, step, CheckFailed = winesession.check, winesession.step, winesession.CheckFailed

    # Whatever Wine writes for the desktop of this machine stays in the test's folder.
    os.environ["XDG_DATA_HOME"] = os.path.join(args.keep, "desktop", "data")
    os.environ["XDG_CONFIG_HOME"] = os.path.join(args.keep, "desktop", "config")
    logs = os.path.join(args.keep, "msiexec")
    os.makedirs(logs, exist_ok=True)
    step("making a new Wine prefix")
    try:
        winesession.make_prefix(args.wine, args.prefix)
    except (winesession.CheckFailed, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)

    with winesession.Session(args, "msi") as session:
        msiexec(session, "/i", args.msi, os.path.join(logs, "install.log"))
        program, code = check_installed(session, args, args.version)
        step(f"installed as {code}")
        play(session, program)
        msiexec(session, "/x", args.msi, os.path.join(logs, "uninstall.log"))
        check_uninstalled(session)

        later = later_version(args.version)
        later_msi = build_later(args, later, os.path.join(args.keep, f"kavelin-{later}.msi"))
        msiexec(session, "/i", args.msi, os.path.join(logs, "install-again.log"))
        check_installed(session, args, args.version)
        msiexec(session, "/i", later_msi, os.path.join(logs, "upgrade.log"))
        _, later_code = check_installed(session, args, later)
        check(later_code != code, f"version {later} has the product code of {args.version}")
        step(f"{later} replaced {args.version}")
        msiexec(session, "/x", later_msi, os.path.join(logs, "uninstall-later.log"))
        check_uninstalled(session)
    print("ok")


if __name__ == "__main__":
    main()
