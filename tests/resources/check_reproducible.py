"""Makes the package from the clone and from the release archive, and the archive
itself twice, and compares them byte for byte.

The clone's build makes the package and the archive (the `dist` target). The
archive is unpacked into two folders of different names and depths, whose
files carry different dates, and each makes the package again: both packages
are the clone's, byte for byte. No build sees SOURCE_DATE_EPOCH, as a
packager's does not; the date comes from the changelog. The archive holds what
git tracks and nothing else, each entry under one top folder, sorted, owned by
root and dated like the package; made again at the end, minutes later and in
another time zone, it is the same bytes, and a caller's SOURCE_DATE_EPOCH
dates it instead. In an unpacked archive, which has no git, `dist` refuses
with a reason."""

import hashlib
import os
import shutil
import tarfile
import tempfile

from resource_checks import CheckFailed, check, main, run, run_ok

OLD_DATE = 1000000000  # 2001: the files of the first unpacked tree are dated far back


def without_date(env=None, ceiling=None):
    env = dict(os.environ if env is None else env)
    env.pop("SOURCE_DATE_EPOCH", None)
    if ceiling:
        # The scratch folder lies in the clone's build tree; a packager's
        # unpacked archive lies in no clone, and git must not find this one.
        env["GIT_CEILING_DIRECTORIES"] = ceiling
    return env


def configure(cmake, generator, compiler, source, build, ceiling=None):
    # Without the dependency of installing on building all, cpack packs what
    # the game needs and does not build the tests and benchmarks as well.
    run_ok([cmake, "-S", source, "-B", build, "-G", generator, "-DCMAKE_BUILD_TYPE=Release",
            f"-DCMAKE_CXX_COMPILER={compiler}", "-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"],
           env=without_date(ceiling=ceiling))


def make_package(cmake, cpack, build, out, ceiling=None):
    env = without_date(ceiling=ceiling)
    jobs = os.environ.get("KAVELIN_BUILD_JOBS", "2")
    run_ok([cmake, "--build", build, "-j", jobs, "--target", "kavelin", "kavelin_docs"], env=env)
    run_ok([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
            "-B", out], env=env)
    (deb,) = [os.path.join(out, f) for f in os.listdir(out) if f.endswith(".deb")]
    return deb


def make_archive(cmake, build, name, keep, env=None):
    """Runs `dist` and moves the archive to keep."""
    run_ok([cmake, "--build", build, "--target", "dist"],
           env=without_date() if env is None else env)
    shutil.move(os.path.join(build, name), keep)
    return keep


def read(path):
    with open(path, "rb") as f:
        return f.read()


def differences(first, second):
    """Which packaged files differ, from the checksums each package lists, for
    the failure message."""
    def sums(deb):
        listed = run_ok(["dpkg-deb", "--info", deb, "md5sums"]).stdout.splitlines()
        return {path: digest for digest, path in (line.split(None, 1) for line in listed)}

    a, b = sums(first), sums(second)
    changed = sorted(path for path in a.keys() | b.keys() if a.get(path) != b.get(path))
    return f"the files {changed}" if changed else "not in the files: in the archives around them"


def tracked_modes(source_root):
    """Each tracked file that is there, with the mode it must have in the archive."""
    listed = run_ok(["git", "-C", source_root, "-c", "core.quotePath=false", "ls-files",
                     "--stage"]).stdout.splitlines()
    modes = {}
    for line in listed:
        info, name = line.split("\t", 1)
        if os.path.lexists(os.path.join(source_root, name)):
            modes[name] = 0o755 if info.split()[0] == "100755" else 0o644
    return modes


def check_archive(archive, top, source_root, date):
    with tarfile.open(archive) as tar:
        members = tar.getmembers()
    names = [m.name for m in members]
    check(names == sorted(names), "the archive's entries are not in sorted order")
    check(names[0] == top and members[0].isdir(), f"the archive starts with {names[0]}, "
                                                  f"not the folder {top}")
    outside = [n for n in names if n != top and not n.startswith(top + "/")]
    check(not outside, f"entries outside {top}/: {outside}")

    files = {m.name.removeprefix(top + "/"): m for m in members if not m.isdir()}
    wanted = tracked_modes(source_root)
    check(files.keys() == wanted.keys(),
          f"the archive lacks {sorted(wanted.keys() - files.keys())} and holds besides "
          f"{sorted(files.keys() - wanted.keys())}")
    for name, member in files.items():
        check(member.isfile(), f"{name} is not a plain file in the archive")
        check(member.mode == wanted[name], f"{name} has mode {member.mode:o}, "
                                           f"not {wanted[name]:o}")
    for member in members:
        if member.isdir():
            check(member.mode == 0o755, f"{member.name} has mode {member.mode:o}, not 755")
        owner = (member.uid, member.gid, member.uname, member.gname)
        check(owner == (0, 0, "root", "root"), f"{member.name} belongs to {owner}")
    dated = {m.mtime for m in members}
    check(dated == {date}, f"the archive's entries carry the times {sorted(dated)}, not {date}")


def unpack(archive, dest, date=None):
    """Unpacks as a packager would, into dest instead of the top folder; without
    a date, the files take the time of unpacking."""
    os.makedirs(dest)
    run_ok(["tar", "-xf", archive, "-C", dest, "--strip-components=1"]
           + ([] if date else ["--touch"]))
    if date:
        for folder, _, names in os.walk(dest):
            for name in names + ["."]:
                os.utime(os.path.join(folder, name), (date, date))


def changelog_date(source_root):
    changelog = os.path.join(source_root, "resources", "debian", "changelog")
    done = run_ok(["dpkg-parsechangelog", "-l", changelog, "-STimestamp"],
                  env=dict(os.environ, LC_ALL="C"))
    return int(done.stdout)


def body(args):
    cmake, cpack, generator, compiler, source_root, version, scratch = args
    top = f"kavelin-{version}"
    name = f"{top}.tar.xz"
    date = changelog_date(source_root)
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        clone_build = os.path.join(work, "clone-build")
        configure(cmake, generator, compiler, source_root, clone_build)
        archive = make_archive(cmake, clone_build, name, os.path.join(work, "first.tar.xz"))
        check_archive(archive, top, source_root, date)
        clone_deb = make_package(cmake, cpack, clone_build, os.path.join(work, "out-clone"))

        first_source = os.path.join(work, "one", "kavelin")
        second_source = os.path.join(work, "two", "deeper", "unpacked")
        unpack(archive, first_source, OLD_DATE)
        unpack(archive, second_source)
        trees = [(first_source, os.path.join(first_source, "build")),
                 (second_source, os.path.join(work, "two", "build-elsewhere"))]
        for i, (source, build) in enumerate(trees, 1):
            try:
                configure(cmake, generator, compiler, source, build, work)
                deb = make_package(cmake, cpack, build, os.path.join(work, f"out{i}"), work)
            except CheckFailed as failure:
                raise CheckFailed(f"{failure}\n(the archive holds only the files that git "
                                  "tracks: is a new file not yet added?)")
            check(read(deb) == read(clone_deb), f"the package from the archive unpacked in "
                                                f"{source} is not the clone's: "
                                                f"{differences(clone_deb, deb)}")

        refused = run([cmake, "--build", trees[0][1], "--target", "dist"],
                      env=without_date(ceiling=work))
        check(refused.returncode != 0 and "is not a git clone" in refused.stdout + refused.stderr,
              f"dist in an unpacked archive exited with {refused.returncode}:\n"
              f"{refused.stdout}{refused.stderr}")

        again = make_archive(cmake, clone_build, name, os.path.join(work, "again.tar.xz"),
                             without_date(dict(os.environ, TZ="Pacific/Chatham",
                                                       LC_ALL="C.UTF-8")))
        check(read(again) == read(archive), "the archive made twice differs")
        dated = make_archive(cmake, clone_build, name, os.path.join(work, "dated.tar.xz"),
                             dict(os.environ, SOURCE_DATE_EPOCH=str(OLD_DATE)))
        with tarfile.open(dated) as tar:
            times = {m.mtime for m in tar.getmembers()}
        check(times == {OLD_DATE}, f"with SOURCE_DATE_EPOCH={OLD_DATE} the archive's entries "
                                   f"carry the times {sorted(times)}")
        for made in (archive, clone_deb):
            print(f"sha256 {hashlib.sha256(read(made)).hexdigest()}  {os.path.basename(made)}")


main(body)
