"""Xvfb on a display it picks itself, for the tests that need an X server of
their own (the Windows program under Wine, WebKit's browser)."""

import os
import select
import subprocess
import time


class XServerFailed(Exception):
    pass


def _said(log):
    try:
        log.flush()
        log.seek(0)
        return log.read()
    except OSError:
        return b"(see its log)"


class XServer:
    def __init__(self, log, width, height, xvfb="Xvfb", seconds=60):
        """Its output goes to log, a file; it waits up to seconds for the
        display's number."""
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            [xvfb, "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{width}x{height}x24"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        number = b""
        end = time.monotonic() + seconds
        while not number.endswith(b"\n") and time.monotonic() < end:
            if select.select([read_end], [], [], 0.5)[0]:
                more = os.read(read_end, 16)
                if not more:
                    break
                number += more
        os.close(read_end)
        if not number.strip().isdigit():
            self.stop()
            raise XServerFailed(f"Xvfb named no display: {_said(log)!r}")
        self.display = ":" + number.strip().decode()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
