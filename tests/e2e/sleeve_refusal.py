"""End to end: the one-piece sleeve window refuses values whose sleeve would cross itself, in
the real DrimosaApp under an X server. A drawing holds a straight back armhole 20 cm long and a
front one 21 cm long; the sewing box's sleeve row and two picks open the window, its style
menu's first cell drafts the tube sleeve, "19.5" is typed into the cap-height box, "50" into
the cuff box and "10" into the length box, and "実行" is pressed: the sleeve's message comes
("袖の値をご確認ください"), is answered, and the window stays with the last sound sleeve,
nothing handed over. Then "99" is typed into the back-ease box, beyond its list, and "実行"
pressed: the refusal of a typed value comes ("入力値エラー"), naming the box (Bイセ), and again
nothing is handed over. The window closed, the program ends: User/BackUp holds the two armholes
only. Screenshots go to DRIMOSA_E2E_SHOTS when it is set.

Usage (inside an X server, e.g. xvfb-run): sleeve_refusal.py <program folder>
"""

import os
import subprocess
import sys
import time

from Xlib import display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_menu as fm  # noqa: E402
import hand_drafting as hd  # noqa: E402
import openers  # noqa: E402
import pleats  # noqa: E402
import puff_sleeve as ps  # noqa: E402
import sleeve  # noqa: E402
import startup_shutdown as e2e  # noqa: E402

REFUSAL_TITLE = "袖の値をご確認ください"
BOX_REFUSAL_TITLE = "入力値エラー"
sleeve.BACK = ((200000, 100000), (200000, 300000))
sleeve.FRONT = ((500000, 100000), (500000, 310000))


def type_only(origin, left, top, text):
    """Types `text` into the combo box at (left, top) twips, without entering it."""
    hd.click(origin[0] + int(left / ps.TWIPS) + 15, origin[1] + int(top / ps.TWIPS) + 8)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", text], check=True)
    time.sleep(0.5)


def refusals(d):
    return [w for w, t in e2e.top_windows(d) if REFUSAL_TITLE in t]


def main():
    source = sys.argv[1]
    d = display.Display()
    with e2e.workspace("drimosa_e2e_") as tmp:
        app, proc, main_window, window = sleeve.open_window(d, source, tmp)
        g = window.get_geometry()
        origin = (g.x, g.y)
        ps.cell_click(origin, 1)
        type_only(origin, 2530, 3730, "19.5")  # 山高
        type_only(origin, 2550, 8280, "50")    # 袖口囲
        type_only(origin, 4600, 5750, "10")    # 袖丈
        assert not refusals(d), "a refusal before 実行"
        ps.twips_click(origin, 4550 + 625, 9680 + 187)  # "実行"
        message = e2e.wait_for(d, lambda t: REFUSAL_TITLE in t, "the sleeve's message")
        pleats.shot("sleeve_refused.png")
        fm.answer_return(d, message)
        end = time.time() + 10
        while refusals(d) and time.time() < end:
            time.sleep(0.2)
        assert not refusals(d), "the sleeve's message stays"
        time.sleep(0.5)
        pleats.shot("sleeve_refused_kept.png")
        # Nothing handed over: the sleeve window is still there.
        e2e.wait_for(d, lambda t: t == "袖", "the sleeve window kept", timeout=3)
        # An ease beyond the box's list: refused by the box's name.
        type_only(origin, 1090, 3450, "99")  # Bイセ
        ps.twips_click(origin, 4550 + 625, 9680 + 187)  # "実行"
        message = e2e.wait_for(d, lambda t: BOX_REFUSAL_TITLE in t, "the ease box's refusal")
        m = openers.Hand(os.path.join(tmp, "armholes.tca.map"), proc).control_map()
        texts = [w["text"] for w in m.windows.values() if w["modal"] and w["text"]] if m else []
        assert any("Bイセ" in t for t in texts), texts
        pleats.shot("sleeve_ease_refused.png")
        fm.answer_return(d, message)
        end = time.time() + 10
        while any(BOX_REFUSAL_TITLE in t for _, t in e2e.top_windows(d)) and time.time() < end:
            time.sleep(0.2)
        e2e.wait_for(d, lambda t: t == "袖", "the sleeve window kept after the ease", timeout=3)
        e2e.close_request(d, window)
        time.sleep(1.0)
        e2e.finish(d, proc, main_window)
        lines = hd.backup_lines(app)
        assert len(lines) == 2, lines
    print("end to end: the sleeve window refuses a sleeve whose lines would cross, and an ease beyond its list"
          " by the box's name, and places nothing")


if __name__ == "__main__":
    main()
