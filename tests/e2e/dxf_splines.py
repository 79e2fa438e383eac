"""End to end: smooth curves exported as splines by the real DrimosaApp under an X server.
Started with a drawing of a frame of four straight lines and one smooth curve, the file menu's
row 14 " DXF保存" opens the export dialog; "曲線をスプラインとして出力" is chosen and
"CS用のDXF" writes the file named in the save dialog; in a second run the dialog writes the
drawing again with "曲線を短い線分として出力". ezdxf reads the first file with its audit clean and finds
one cubic SPLINE, the second one POLYLINE; LibreCAD's dxf2pdf draws both, and every dark pixel of
either page lies within two pixels of a dark pixel of the other: the spline follows the curve
the program draws.

Usage (inside an X server, e.g. xvfb-run): dxf_splines.py <program folder>
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "dxf"))
import check_dxf  # noqa: E402
import dxf_export as de  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

GROUP = 1234515.0
FRAME = [(0, 0), (400000, 0), (400000, 300000), (0, 300000), (0, 0)]
CURVE = [(50000, 150000), (120000, 60000), (200000, 240000), (280000, 80000), (350000, 150000)]
SLACK = 2  # pixels, at the rendering's 100 dpi


def curve_record(points):
    """A white smooth curve (curve flag 1) through the points."""
    out = struct.pack("<hhhhhhh", 15, 0, 0, 1, 0, 0, 0) + struct.pack("<h", len(points))
    for x, y in points:
        out += struct.pack("<ff", x, y)
    return out + struct.pack("<f", GROUP) + b" " * 50


def drawing_bytes(path):
    frame = [e2e.line_record([FRAME[k], FRAME[k + 1]], GROUP, "") for k in range(4)]
    return e2e.records_drawing_bytes(path, frame + [curve_record(CURVE)])


def dark_pixels(path, folder):
    page = check_dxf.render_page(path, folder, 100)
    assert not isinstance(page, str), page
    width, height, pixels = page
    return {(k % width, k // width) for k, p in enumerate(pixels) if p < 128}


def farthest(a, b):
    """How far (in pixels, at most SLACK + 1) the dark pixel of `a` farthest from `b` lies."""
    worst = 0
    for x, y in a:
        near = next((r for r in range(SLACK + 1)
                     if any((x + dx, y + dy) in b for dx in range(-r, r + 1) for dy in range(-r, r + 1))),
                    SLACK + 1)
        worst = max(worst, near)
    return worst


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        folder = os.environ.get("DRIMOSA_E2E_SCREENSHOTS") or tmp
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "curve.tca")
        with open(drawing, "wb") as f:
            f.write(drawing_bytes(drawing))
        splines = os.path.join(tmp, "splines.dxf")
        segments = os.path.join(tmp, "segments.dxf")

        for option_top, out, name in ((720, splines, "dxf_splines_option"), (240, segments, "dxf_segments_option")):
            proc = e2e.start(app, [drawing])
            try:
                main_window = e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")
                time.sleep(1.5)
                de.export(d, out, folder, name, option_top)
                e2e.finish(d, proc, main_window)
            finally:
                if proc.poll() is None:
                    proc.kill()

        report = subprocess.run(["/usr/bin/python3", check_dxf.__file__, splines, "--no-pdf"],
                                stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode("utf-8")
        for want in ("LINE=4\nSPLINE=1\n", "audit_errors=0\n", "audit_fixes=0\n", "splines=3/"):
            assert want in report, report
        report = subprocess.run(["/usr/bin/python3", check_dxf.__file__, segments, "--no-pdf"],
                                stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode("utf-8")
        assert "LINE=4\nPOLYLINE=1\n" in report, report
        if not shutil.which("librecad") or not shutil.which("gs"):
            print("end to end: the spline export read by ezdxf; LibreCAD is missing, no rendering")
            return
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            spline_page, segment_page = dark_pixels(splines, a), dark_pixels(segments, b)
        assert len(spline_page) > 1000 and len(segment_page) > 1000, (len(spline_page), len(segment_page))
        apart = max(farthest(spline_page, segment_page), farthest(segment_page, spline_page))
        assert apart <= SLACK, "the pages differ by more than %d pixels" % SLACK
    print("end to end: the curve exported as a SPLINE is drawn by LibreCAD where the segments are")


if __name__ == "__main__":
    main()
