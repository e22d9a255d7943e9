"""Makes the package twice from copies of the source tree and compares the two
.deb files byte for byte. The copies lie in folders of different names and
depths, their files carry different dates and the second build runs after the
first. Both packages take the same SOURCE_DATE_EPOCH, as two packages of one
commit do (check_deb.py checks that cpack takes the commit's time by itself)."""

import os
import shutil
import tempfile

from resource_checks import check, main, run_ok

OLD_DATE = 1000000000  # 2001: the files of the first copy are dated far back


def copy_sources(source_root, dest, date=None):
    """Copies what git would commit: tracked and new files, none that it ignores."""
    listed = run_ok(["git", "-C", source_root, "ls-files", "-z", "--cached", "--others",
                     "--exclude-standard"]).stdout.split("\0")
    for name in filter(None, listed):
        source = os.path.join(source_root, name)
        if not os.path.isfile(source):
            continue  # deleted, not yet committed
        target = os.path.join(dest, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(source, target)
        if date is not None:
            os.utime(target, (date, date))


def make_package(cmake, cpack, generator, compiler, source, build, out, epoch):
    # The build runs without SOURCE_DATE_EPOCH, as a developer's does; only
    # cpack takes it, which it finds by itself in a checkout with git.
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    # Without the dependency of installing on building all, cpack packs what
    # the game needs and does not build the tests and benchmarks as well.
    run_ok([cmake, "-S", source, "-B", build, "-G", generator, "-DCMAKE_BUILD_TYPE=Release",
            f"-DCMAKE_CXX_COMPILER={compiler}", "-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"],
           env=env)
    run_ok([cmake, "--build", build, "-j", "2", "--target", "kavelin", "kavelin_docs"], env=env)
    run_ok([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
            "-B", out], env=dict(env, SOURCE_DATE_EPOCH=epoch))
    (deb,) = [os.path.join(out, f) for f in os.listdir(out) if f.endswith(".deb")]
    return deb


def differences(first, second):
    """Which packaged files differ, from the checksums each package lists, for
    the failure message."""
    def sums(deb):
        listed = run_ok(["dpkg-deb", "--info", deb, "md5sums"]).stdout.splitlines()
        return {path: digest for digest, path in (line.split(None, 1) for line in listed)}

    a, b = sums(first), sums(second)
    changed = sorted(path for path in a.keys() | b.keys() if a.get(path) != b.get(path))
    return f"the files {changed}" if changed else "not in the files: in the archives around them"


def body(args):
    cmake, cpack, generator, compiler, source_root, scratch = args
    epoch = run_ok(["git", "-C", source_root, "log", "-1", "--format=%ct"]).stdout.strip()
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        first_source = os.path.join(work, "one", "kavelin")
        second_source = os.path.join(work, "two", "deeper", "checkout")
        copy_sources(source_root, first_source, OLD_DATE)
        first = make_package(cmake, cpack, generator, compiler, first_source,
                             os.path.join(first_source, "build"), os.path.join(work, "out1"),
                             epoch)
        copy_sources(source_root, second_source)
        second = make_package(cmake, cpack, generator, compiler, second_source,
                              os.path.join(work, "two", "build-elsewhere"),
                              os.path.join(work, "out2"), epoch)
        with open(first, "rb") as a, open(second, "rb") as b:
            check(a.read() == b.read(),
                  f"two builds of one source differ: {differences(first, second)}")


main(body)
