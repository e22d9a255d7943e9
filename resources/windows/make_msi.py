"""Builds the game's Windows Installer package with wixl, so that the same files
make the same bytes wherever and whenever it is built.

    make_msi.py --epoch SECONDS --version VERSION --wxs kavelin.wxs
                --program kavelin.exe --license LICENSE --icon kavelin.ico OUTPUT

What wixl would otherwise take from the moment or from chance is fixed: the
packed files' dates, which the cabinet inside records, are SOURCE_DATE_EPOCH
when the caller sets it, else SECONDS (the date of the changelog's newest
entry), and so are the package's own creation and save times; the product
code follows from the upgrade code and the version, and the package code
from everything that goes into the package."""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import uuid
import xml.etree.ElementTree as ET

import msi_summary

WIX = "{http://schemas.microsoft.com/wix/2006/wi}"

# The names under which wixl finds the packed files, as the WiX source asks for them.
STAGED = {"program": "kavelin.exe", "license": "LICENSE", "icon": "kavelin.ico"}


def upgrade_code(wxs):
    product = ET.parse(wxs).getroot().find(f"{WIX}Product")
    if product is None or not product.get("UpgradeCode"):
        sys.exit(f"make_msi: {wxs} has no Product with an UpgradeCode")
    return uuid.UUID(product.get("UpgradeCode"))


def product_code(upgrade, version):
    return uuid.uuid5(upgrade, f"product {version}")


def package_code(upgrade, version, wxs, files):
    """Changes with every byte that goes into the package, as Windows
    Installer wants it to, and with nothing else."""
    digest = hashlib.sha256(version.encode())
    for path in [wxs, *files]:
        with open(path, "rb") as f:
            data = f.read()
        digest.update(len(data).to_bytes(8, "little"))
        digest.update(data)
    return uuid.uuid5(upgrade, f"package {digest.hexdigest()}")


def pack_date(default):
    value = os.environ.get("SOURCE_DATE_EPOCH") or default
    if not value.isdigit():
        sys.exit(f"make_msi: SOURCE_DATE_EPOCH is not a number of seconds: {value}")
    return int(value)


def guid(code):
    return "{" + str(code).upper() + "}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--epoch", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--wxs", required=True)
    parser.add_argument("--wixl", default="wixl")
    for option in STAGED:
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("output")
    args = parser.parse_args()

    seconds = pack_date(args.epoch)
    wxs = os.path.abspath(args.wxs)
    output = os.path.abspath(args.output)
    upgrade = upgrade_code(wxs)

    stage = output + ".stage"
    shutil.rmtree(stage, ignore_errors=True)
    os.makedirs(stage)
    staged = []
    for option, name in STAGED.items():
        path = os.path.join(stage, name)
        shutil.copyfile(getattr(args, option), path)
        os.utime(path, (seconds, seconds))
        staged.append(path)

    partial = output + ".part"
    command = [args.wixl, "--arch", "x64",
               "-D", f"Version={args.version}",
               "-D", f"ProductCode={guid(product_code(upgrade, args.version))}",
               "-D", f"ProgramFile={STAGED['program']}",
               "-D", f"LicenseFile={STAGED['license']}",
               "-D", f"IconFile={STAGED['icon']}",
               "-o", partial, wxs]
    # GLib's local file access alone: no desktop services to ask, and none to
    # warn that they are missing.
    environment = dict(os.environ, GIO_USE_VFS="local")
    try:
        done = subprocess.run(command, cwd=stage, env=environment, capture_output=True,
                              text=True)
    except FileNotFoundError:
        sys.exit(f"make_msi: {args.wixl} not found (Debian package wixl)")
    # wixl reports some faults of the source as GLib warnings and still
    # succeeds; a package built from a source it misread is no package.
    if done.returncode != 0 or done.stderr.strip():
        sys.exit(f"make_msi: wixl exited with {done.returncode}:\n{done.stdout}{done.stderr}")

    msi_summary.rewrite(partial, package_code(upgrade, args.version, wxs, staged), seconds)
    os.replace(partial, output)
    shutil.rmtree(stage)


if __name__ == "__main__":
    main()
