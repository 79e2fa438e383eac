"""End to end: a waistband drafted by the automatic tool panel of the real DrimosaApp under an X
server. A drawing holds a back waist line 18 cm long and a front waist line 17 cm long; the main
menu's sewing-box row " ベルト自動作図" arms the tool, a click on each line opens the panel on its
waistband page, the second run button (band cut single) drafts the band with the centre front
opening, the button and the cut outline, and a click on the canvas places it: User/BackUp
written at the close holds the two waist lines and the 19 lines of the band, one new group,
the end at the centre front 3 cm high, the bottom edge in sections ending 17, 35, 53, 70 and 73
cm along, the cut outline 1 cm beyond both ends, 1.2 cm above and 1 cm below, and the text "CB".
Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): waistband.py <program folder>
"""

import os
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import collar_type  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import startup_shutdown as e2e  # noqa: E402
import templates  # noqa: E402

RUN2 = (4220 + 300, 7700 + 150)   # twips: the middle of the second run button on the page
BACK = ((0.0, 0.0), (180000.0, 0.0))
FRONT = ((0.0, 100000.0), (170000.0, 100000.0))
GROUP = 1234501.0
near = collar_type.near


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app = e2e.program_copy(source, tmp)
        drawing = os.path.join(tmp, "waist.tca")
        with open(drawing, "wb") as f:
            f.write(e2e.records_drawing_bytes(drawing, [pleats.line_record(list(l), 15, GROUP) for l in (BACK, FRONT)]))
        proc, main_window = openers.start_and_open(
            d, app, drawing, "waistband", {"back neckline": BACK[0] + BACK[1], "front neckline": FRONT[0] + FRONT[1]})
        panel = e2e.wait_for(d, lambda t: t == templates.PANEL_TITLE, "waistband page")
        time.sleep(1.0)
        pleats.shot("waistband_page.png")
        x0, y0 = templates.origin(panel)
        hd.click(x0 + int(RUN2[0] / collar_type.TWIPS), y0 + int(RUN2[1] / collar_type.TWIPS))
        time.sleep(1.5)
        e2e.wait_for(d, lambda t: e2e.TITLE_MARK in t, "drafting window")

        collar_type.place(d, "waistband_following.png")
        pleats.shot("waistband_placed.png")
        e2e.finish(d, proc, main_window)

        records = hd.backup_records(app)
        assert len(records) == 21, [(len(p), p[0]) for p, _, _ in records]
        assert [(p[0], p[-1]) for p, _, _ in records[:2]] == [BACK, FRONT], records[:2]
        band = records[2:]
        groups = {g for _, g, _ in band}
        assert len(groups) == 1 and GROUP not in groups, groups
        (x0, y0), end = band[0][0]
        assert near(end, (x0, y0 + 30000)), band[0]
        ends = [p[-1][0] - x0 for p, _, _ in band[1:6]]
        assert all(abs(e - w) <= 2 for e, w in zip(ends, (170000, 350000, 530000, 700000, 730000))), ends
        cut = band[14][0]
        assert near(cut[0], (x0 - 10000, y0 - 12000)) and near(cut[1], (x0 - 10000, y0 + 40000)), cut
        assert near(band[16][0][0], (x0 + 740000, y0 + 40000)), band[16]
        assert band[18][2].startswith("CB"), band[18]
        assert near(band[18][0][0], (x0 + 345000, y0 + 20000)), band[18]
    print("end to end: the waistband page drafts a band to the picked waist lines and places it")


if __name__ == "__main__":
    main()
