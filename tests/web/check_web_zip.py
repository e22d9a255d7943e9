"""The web package as a site's keeper gets it: the zip holds exactly the built
site under one folder, byte for byte, every entry dated to the changelog's
newest entry; and a second build of the same sources, in another folder and
another time zone, makes the same bytes, the .wasm included.

    check_web_zip.py --cmake CMAKE --build BUILD_DIR --zip BUILT.zip
                     --site SITE_DIR --top FOLDER --changelog CHANGELOG
                     --scratch DIR"""

import argparse
import email.utils
import os
import shutil
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from checks import CheckFailed, check  # noqa: E402


def release_epoch(changelog):
    """The date of the changelog's newest entry, from its first trailer line."""
    with open(changelog, encoding="utf-8") as lines:
        trailer = next(line for line in lines if line.startswith(" -- "))
    return int(email.utils.parsedate_to_datetime(trailer.split(">", 1)[1].strip()).timestamp())


def site_files(site):
    out = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                out[os.path.relpath(path, site).replace(os.sep, "/")] = f.read()
    return out


def check_contents(args):
    epoch = release_epoch(args.changelog)
    wanted = site_files(args.site)
    with zipfile.ZipFile(args.zip) as archive:
        infos = archive.infolist()
        check(archive.testzip() is None, "an entry of the zip is damaged")
        files = [i for i in infos if not i.is_dir()]
        outside = [i.filename for i in infos if not i.filename.startswith(args.top + "/")]
        check(not outside, f"entries outside {args.top}/: {outside}")
        held = {i.filename[len(args.top) + 1:]: archive.read(i) for i in files}
        dates = {i.date_time for i in infos}
        names = [i.filename for i in infos]
    check(sorted(held) == sorted(wanted),
          f"the zip holds {sorted(held)}, the site {sorted(wanted)}")
    differ = [name for name in wanted if held[name] != wanted[name]]
    check(not differ, f"the zip's {differ} are not the site's")
    check(names == sorted(names), f"the entries are not in order: {names}")
    # A zip keeps a date without a zone; the packer writes the release's UTC.
    release = time.gmtime(epoch)[:6]
    release = (*release[:5], release[5] - release[5] % 2)
    check(dates == {release}, f"the entries are dated {sorted(dates)}, not {release}")
    print(f"ok: the zip holds the site's {len(wanted)} files under {args.top}/, dated "
          f"{time.strftime('%Y-%m-%d %H:%M:%S', time.gmtime(epoch))} UTC")


def cache_value(build, name):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith(name + ":"):
                return line.split("=", 1)[1].strip()
    return None


def check_reproducible(args):
    """A second build tree of the same sources, configured as the first,
    built and packed in another time zone: the same zip."""
    shutil.rmtree(args.scratch, ignore_errors=True)
    build = os.path.join(args.scratch, "second", "build")
    source = cache_value(args.build, "CMAKE_HOME_DIRECTORY")
    settings = [f"-D{name}={value}" for name in ("CMAKE_TOOLCHAIN_FILE", "KAVELIN_FRONTEND",
                                                 "CMAKE_BUILD_TYPE")
                if (value := cache_value(args.build, name))]
    env = dict(os.environ, TZ="Asia/Tokyo")
    env.pop("SOURCE_DATE_EPOCH", None)
    for command in ([args.cmake, "-S", source, "-B", build, *settings],
                    [args.cmake, "--build", build, "-j", os.environ.get("KAVELIN_BUILD_JOBS", "2"),
                     "--target", "package"]):
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
        if done.returncode:
            print(done.stdout[-6000:])
        check(done.returncode == 0, f"{' '.join(command)} failed with {done.returncode}")
    second = os.path.join(build, os.path.basename(args.zip))
    with open(args.zip, "rb") as a, open(second, "rb") as b:
        first_bytes, second_bytes = a.read(), b.read()
    if first_bytes != second_bytes:
        with zipfile.ZipFile(args.zip) as one, zipfile.ZipFile(second) as other:
            a_files = {i.filename: (i.CRC, i.date_time) for i in one.infolist()}
            b_files = {i.filename: (i.CRC, i.date_time) for i in other.infolist()}
        changed = sorted(n for n in a_files.keys() | b_files.keys()
                         if a_files.get(n) != b_files.get(n))
        raise CheckFailed(f"a second build packs other bytes: in {changed or 'the archive'}")
    print(f"ok: a second build in {build}, in another time zone, packs the same "
          f"{len(first_bytes)} bytes")
    shutil.rmtree(args.scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("cmake", "build", "zip", "site", "top", "changelog", "scratch"):
        parser.add_argument(f"--{name}", required=True)
    args = parser.parse_args()
    try:
        made = subprocess.run([args.cmake, "--build", args.build, "--target", "package"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if made.returncode:
            print(made.stdout[-6000:])
        check(made.returncode == 0, "the package target failed")
        check_contents(args)
        check_reproducible(args)
    except CheckFailed as error:
        print(f"FAILED: {error}")
        sys.exit(1)


if __name__ == "__main__":
    main()
