"""The Windows game's executable as a Windows player gets it: a 64-bit GUI
program that needs no DLL beyond Windows' own, carrying the icon group
MAINICON with the images of kavelin.ico, which the icon check accepts, and the
manifest of kavelin.manifest byte for byte.
Usage: check_exe.py KAVELIN.EXE RESOURCES-DIR SCRATCH-DIR"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
from resource_checks import check, ico_images, main, run_ok  # noqa: E402

OBJDUMP = "x86_64-w64-mingw32-objdump"
ICON_CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_ico.py")
RT_GROUP_ICON, RT_MANIFEST = 14, 24

# Windows' own libraries, and the C runtime that every Windows has: msvcrt,
# or the universal CRT behind its api-ms-win-crt-* names.
SYSTEM_DLLS = {name.lower() for name in (
    "KERNEL32.dll", "USER32.dll", "GDI32.dll", "COMCTL32.dll", "ADVAPI32.dll", "SHELL32.dll",
    "SHLWAPI.dll", "OLE32.dll", "OLEAUT32.dll", "UXTHEME.dll", "COMDLG32.dll", "VERSION.dll",
    "IMM32.dll", "OLEACC.dll", "DWMAPI.dll", "msvcrt.dll", "ucrtbase.dll", "ntdll.dll")}


def is_system_dll(name):
    name = name.lower()
    return name in SYSTEM_DLLS or name.startswith("api-ms-win-")


def check_headers(exe):
    said = run_ok([OBJDUMP, "-p", exe]).stdout
    check(re.search(r"file format pei-x86-64", said), "not a 64-bit Windows executable")
    check(re.search(r"^Magic\s+020b\b", said, re.M), "the optional header is not PE32+")
    check(re.search(r"^Subsystem\s+00000002\b", said, re.M),
          "the subsystem is not the Windows GUI: "
          + (re.search(r"^Subsystem.*$", said, re.M) or ["none"])[0])
    dlls = re.findall(r"^\s*DLL Name: (\S+)", said, re.M)
    check(dlls, "the executable imports no DLL at all")
    foreign = [dll for dll in dlls if not is_system_dll(dll)]
    check(not foreign, f"it needs DLLs that Windows does not have: {foreign}")
    print("imports", ", ".join(dlls))


def resources(exe):
    """[(type, name)] of the executable's resources, as wrestool lists them."""
    listed = run_ok(["wrestool", "-l", exe]).stdout
    found = []
    for line in listed.splitlines():
        kind = re.search(r"--type=(\S+)", line)
        name = re.search(r"--name=(\S+)", line)
        if kind and name:
            found.append((kind.group(1), name.group(1).strip("'")))
    return found


def extract(exe, args):
    done = subprocess.run(["wrestool", "-x", *args, exe], capture_output=True)
    check(done.returncode == 0 and done.stdout,
          f"wrestool -x {' '.join(args)} gave nothing: {done.stderr.decode(errors='replace')}")
    return done.stdout


def check_icon(exe, resources_dir, scratch):
    groups = [name for kind, name in resources(exe) if kind == str(RT_GROUP_ICON)]
    check(groups == ["MAINICON"], f"icon groups in the executable: {groups}")
    icon = extract(exe, [f"--type={RT_GROUP_ICON}", "--name=MAINICON"])
    path = os.path.join(scratch, "MAINICON.ico")
    with open(path, "wb") as f:
        f.write(icon)
    run_ok([sys.executable, ICON_CHECK, path])
    with open(os.path.join(resources_dir, "kavelin.ico"), "rb") as f:
        wanted = [image["data"] for image in ico_images(f.read())]
    carried = [image["data"] for image in ico_images(icon)]
    check(len(carried) == 7, f"MAINICON holds {len(carried)} images, not seven")
    check(carried == wanted, "MAINICON's images are not those of kavelin.ico")


def check_manifest(exe, resources_dir):
    manifests = [name for kind, name in resources(exe) if kind == str(RT_MANIFEST)]
    check(manifests == ["1"], f"manifest resources in the executable: {manifests}")
    carried = extract(exe, ["--raw", f"--type={RT_MANIFEST}", "--name=1"])
    with open(os.path.join(resources_dir, "kavelin.manifest"), "rb") as f:
        check(carried == f.read(), "the manifest resource differs from kavelin.manifest")


def body(args):
    exe, resources_dir, scratch = map(os.path.abspath, args)
    os.makedirs(scratch, exist_ok=True)
    check_headers(exe)
    check_icon(exe, resources_dir, scratch)
    check_manifest(exe, resources_dir)


main(body)
