"""Writes the site's service worker from its template: the files it keeps, and
a cache named after their contents, so that a site that changes in any byte
gets a cache of its own.

    service_worker.py TEMPLATE OUTPUT FILE...

The files are named relative to the service worker, which lies beside them;
the site's address itself ("./") stands for index.html."""

import hashlib
import json
import os
import sys



def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    template, output, files = argv[1], argv[2], sorted(argv[3:], key=os.path.basename)
    digest = hashlib.sha256()
    for path in files:
        name = os.path.basename(path)
        with open(path, "rb") as f:
            content = f.read()
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    names = ["./"] + [os.path.basename(path) for path in files]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@CACHE@", "kavelin-" + digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(names))
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
