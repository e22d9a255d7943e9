"""Writes the site's service worker from its template: the files of this
version of the site, each with its SHA-256, and the version's name, made from
them all, so that a site that changes in any byte is a version of its own.

    service_worker.py TEMPLATE OUTPUT FILE...

The files are named relative to the service worker, which lies beside them."""

import hashlib
import json
import os
import sys


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    template, output, files = argv[1], argv[2], sorted(argv[3:], key=os.path.basename)
    version = hashlib.sha256()
    digests = {}
    for path in files:
        name = os.path.basename(path)
        with open(path, "rb") as f:
            content = f.read()
        digests[name] = hashlib.sha256(content).hexdigest()
        version.update(f"{name}\0{digests[name]}\0".encode())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", version.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(digests, indent=None, sort_keys=True))
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
