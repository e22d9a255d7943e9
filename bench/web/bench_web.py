"""The page's start-up, weight and answer in one headless Chromium.

    bench_web.py --site build/web/site [--runs 10]

- First paint and first click answered, each from navigation, in paired
  runs: the game's page against a bare page with the same HTML and CSS and
  no script. Every visit is a first one, on an origin of its own, with
  nothing cached. The first click is a real one on the button, sent again and
  again from navigation on until the button's caption changes; the moment is
  the frame after the change. The bare page gets the same clicks, and its
  moment is the frame after the first click that reaches its button: the
  soonest any page could answer.
- The weight of a first visit, as the server's log has it: every request the
  browser made to the site, the service worker's and the icons' included,
  each answer's bytes raw and compressed with gzip -9 (an answer of 304 or an
  error counts no bytes); beside it the distinct files among them. The site
  is served with the headers its _headers file names, and nothing is cached
  before each visit, which comes to an origin of its own.
- A click on a tile to the next frame, as a median: the time from the input
  event whose handler slid the tile to the animation frame that draws it.

Goals: first paint within 1.05 x the bare page's; at most 40 KB for a first
visit as fetched, gzip -9; a click answered within one frame (16.7 ms)."""

import argparse
import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from pagesession import Browser, Site  # noqa: E402

FRAME_MS = 1000 / 60

# Before the page's own scripts: the input events' times, and for each change
# of the button's caption or of a tile the frame that follows it.
PROBE = r"""
(() => {
  const probe = { answered: null, reached: null, frames: [], input: null };
  window.__kavelinProbe = probe;
  for (const type of ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click'])
    addEventListener(type, e => { probe.input = e.timeStamp; }, true);
  // The first click that reaches the button: where a page without script
  // could answer at the soonest, in the frame after it.
  addEventListener('click', e => {
    if (probe.reached === null && e.target && e.target.id === 'btStart')
      requestAnimationFrame(() => { if (probe.reached === null) probe.reached = performance.now(); });
  }, true);
  let caption = null;
  new MutationObserver(() => {
    const button = document.getElementById('btStart');
    if (!button) return;
    if (caption === null) caption = button.textContent;
    if (probe.answered === null && button.textContent !== caption && probe.input !== null)
      requestAnimationFrame(() => { if (probe.answered === null) probe.answered = performance.now(); });
    if (probe.input !== null && probe.pending !== probe.input) {
      const since = probe.input;
      probe.pending = since;
      requestAnimationFrame(() => probe.frames.push(performance.now() - since));
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
  document.addEventListener('DOMContentLoaded', () => {
    const button = document.getElementById('btStart');
    if (button && caption === null) caption = button.textContent;
  });
})();
"""


def bare_site(site, folder):
    """The page's HTML and CSS without any script: what the browser shows
    before the game has run."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        html = f.read()
    html = re.sub(r"<script\b.*?</script>", "", html, flags=re.S | re.I)
    html = re.sub(r"<link\b[^>]*rel=\"?(modulepreload|preload)[^>]*>", "", html, flags=re.I)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html)
    # The style sheets, the manifest and the icons the page links to stay.
    for name in os.listdir(site):
        if name != "index.html" and not name.endswith((".js", ".wasm")):
            shutil.copy(os.path.join(site, name), folder)
    return folder


def first_paint(b):
    return b.js("const p = performance.getEntriesByName('first-paint')[0]"
                " || performance.getEntriesByName('first-contentful-paint')[0];"
                "return p ? p.startTime : null;")


def button_middle(b):
    return b.js("const r = document.getElementById('btStart').getBoundingClientRect();"
                "return [r.left + r.width / 2, r.top + r.height / 2];")


def visit(b, root, point, answer):
    """A first visit, clicking on the button from navigation on until the
    page answers: the game by changing the caption, the bare page by the
    click reaching the button. The first paint and the answer's frame, both
    from navigation, and the paths the site served. Both pages get the same
    stream of clicks, which itself hastens frames."""
    site = Site(root)
    try:
        b.cdp("Page.navigate", url=site.url)
        answered = None
        deadline = time.monotonic() + 60
        while answered is None and time.monotonic() < deadline:
            b.click_at(*point)
            try:
                answered = b.js("const p = window.__kavelinProbe;"
                                "return p && location.href === arguments[0] ? p[arguments[1]]"
                                " : null;", site.url, answer)
            except Exception:
                answered = None  # between documents
        b.wait_for("the first paint", lambda: first_paint(b) is not None)
        paint = first_paint(b)
        # The service worker is registered once the page has loaded; its
        # fetches are part of the first visit.
        kept = answer != "answered"
        deadline = time.monotonic() + 60
        while not kept and time.monotonic() < deadline:
            kept = b.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "if (!navigator.serviceWorker || document.readyState !== 'complete')"
                "  return done(false);"
                "navigator.serviceWorker.getRegistration().then(r => done(!!r && !r.installing"
                "  && !r.waiting && !!r.active && r.active.state === 'activated'), () => done(false));")
        return paint, answered, list(site.answers)
    finally:
        site.close()


def weight(root, answers):
    """{file: [requests, raw bytes fetched, gzip -9 bytes fetched, raw bytes of
    the file, gzip -9 bytes of the file]} of the answers (path, status)."""
    rows = {}
    for path, status in answers:
        name = path.lstrip("/") or "index.html"
        file = os.path.join(root, name)
        data = b""
        if os.path.isfile(file):
            with open(file, "rb") as f:
                data = f.read()
        packed = len(gzip.compress(data, 9, mtime=0))
        row = rows.setdefault(name, [0, 0, 0, len(data), packed])
        row[0] += 1
        if status == 200:
            row[1] += len(data)
            row[2] += packed
    return rows


def click_frames(b, root, clicks):
    """Deals, then slides a tile to and fro: the input-to-frame times."""
    site = Site(root, no_store=True)
    try:
        b.driver.get(site.url)
        b.wait_for("the game to start", lambda: b.js(
            "return document.documentElement.hasAttribute('data-ready')"))
        caption = b.js("return document.getElementById('btStart').textContent")
        b.click_at(*button_middle(b))
        b.wait_for("a deal", lambda: b.js(
            "return document.getElementById('btStart').textContent") != caption)
        b.js("window.__kavelinProbe.frames.length = 0")
        cells = ["stGrid43", "stGrid44"]
        for number in range(clicks):
            before = b.js("return window.__kavelinProbe.frames.length")
            b.click_at(*b.js("const r = document.getElementById(arguments[0])"
                             ".getBoundingClientRect();"
                             "return [r.left + r.width / 2, r.top + r.height / 2];",
                             cells[number % 2]))
            b.wait_for("the slide's frame", lambda: b.js(
                "return window.__kavelinProbe.frames.length") > before)
        return b.js("return window.__kavelinProbe.frames.slice()")
    finally:
        site.close()


def summary_row(name, pairs):
    """A row of bench/startup_all.sh's table, as the other start-up benches
    write theirs: name, DPI (the page's CSS pixels are 96 to the inch), the
    medians of the game and of the floor, the median of the pairs' ratios,
    their first and third quartiles, and no processor time (nan): the
    browser's is not the page's alone."""
    ratios = sorted(game / floor for game, floor in pairs)
    low, _, high = statistics.quantiles(ratios, n=4, method="inclusive") \
        if len(ratios) > 1 else (ratios[0],) * 3
    return (f"{name} 96 {statistics.median(p[0] for p in pairs):.1f} "
            f"{statistics.median(p[1] for p in pairs):.1f} {statistics.median(ratios):.4f} "
            f"{low:.4f} {high:.4f} nan\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--clicks", type=int, default=30)
    parser.add_argument("--summary", help="a file to add the start-up rows of "
                        "bench/startup_all.sh's table to")
    parser.add_argument("--start-up-only", action="store_true",
                        help="the paired start-ups alone, without the weight and the clicks")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="kavelin-bench-web-")
    b = Browser()
    try:
        # Each visit comes to an origin of its own, which nothing is cached
        # for; within a visit the browser's cache works as it does for a
        # player.
        b.cdp("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        bare = bare_site(args.site, os.path.join(scratch, "bare"))
        b.driver.get("about:blank")
        # The button's place, from the bare page: the layout is the same.
        site = Site(bare)
        b.driver.get(site.url)
        point = button_middle(b)
        site.close()

        runs = []
        requests = None
        for run in range(args.runs):
            order = ("bare", "game") if run % 2 == 0 else ("game", "bare")
            got = {}
            for which in order:
                b.driver.get("about:blank")
                if which == "bare":
                    got["bare"] = visit(b, bare, point, "reached")
                else:
                    got["game"] = visit(b, args.site, point, "answered")
                    requests = requests or got["game"][2]
            runs.append(got)
            print(f"run {run + 1}: first paint {got['game'][0]:.1f} ms (bare "
                  f"{got['bare'][0]:.1f} ms), first click answered {got['game'][1] or 0:.1f} ms"
                  f" (bare: reached {got['bare'][1] or 0:.1f} ms)", flush=True)
        pairs = [(r["game"][0], r["bare"][0]) for r in runs]
        answers = [r["game"][1] for r in runs]
        reached = [r["bare"][1] for r in runs if r["bare"][1] is not None]

        game_fp = statistics.median(p[0] for p in pairs)
        bare_fp = statistics.median(p[1] for p in pairs)
        ratio = statistics.median(p[0] / p[1] for p in pairs)
        answered = [a for a in answers if a is not None]
        print(f"\nfirst paint: median {game_fp:.1f} ms, bare page {bare_fp:.1f} ms, "
              f"median ratio {ratio:.3f} (goal <= 1.05)")
        if answered:
            print(f"first click answered: median {statistics.median(answered):.1f} ms from "
                  f"navigation ({len(answered)} of {len(answers)} runs answered); on the bare "
                  f"page a click first reached the button at "
                  f"{statistics.median(reached) if reached else float('nan'):.1f} ms")

        if args.summary:
            with open(args.summary, "a", encoding="utf-8") as summary:
                summary.write(summary_row("web-first-paint", pairs))
                answer_pairs = [(r["game"][1], r["bare"][1]) for r in runs
                                if r["game"][1] is not None and r["bare"][1] is not None]
                if answer_pairs:
                    summary.write(summary_row("web-first-answer", answer_pairs))
        if args.start_up_only:
            return

        rows = weight(args.site, requests)
        print("\nfirst visit, as fetched, and its distinct files:")
        print(f"  {'file':24} {'requests':>8} {'fetched':>9} {'gzip -9':>8}   "
              f"{'file':>9} {'gzip -9':>8}")
        for name, (count, raw, packed, size, size_packed) in sorted(rows.items()):
            print(f"  {name:24} {count:8} {raw:9} B {packed:6} B   {size:7} B {size_packed:6} B")
        count, raw, packed, size, size_packed = (sum(r[i] for r in rows.values())
                                                  for i in range(5))
        print(f"  {'total':24} {count:8} {raw:9} B {packed:6} B   {size:7} B {size_packed:6} B")
        print(f"first visit as fetched: {count} requests, {raw / 1024:.1f} KB raw, "
              f"{packed / 1024:.1f} KB gzip -9 (goal <= 40 KB); its {len(rows)} distinct files "
              f"{size / 1024:.1f} KB raw, {size_packed / 1024:.1f} KB gzip -9")

        frames = click_frames(b, args.site, args.clicks)
        median = statistics.median(frames)
        within = sum(1 for f in frames if f <= FRAME_MS)
        print(f"\nclick on a tile to the next frame: median {median:.1f} ms over {len(frames)}"
              f" clicks, {within} within one frame of {FRAME_MS:.1f} ms")
    finally:
        b.quit()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
