"""Reads a display calibration file (temp/Zazeru) from its layout alone and prints its
registered rows.

The file is 101 rows of 11 cells, each a little-endian 16-bit type code followed by the
value: type 0 nothing, type 2 a 16-bit signed integer, type 4 an IEEE single. A row is
registered when its cell 1 (the width) is a non-zero number; cells 2..7 are the height and
the five values.

Usage: zazeru_decode.py <file>
Prints "records N bytes M", then "row R width height v0 .. v4" (values to 7 significant
digits) for each registered row.
"""

import struct
import sys

SIZES = {0: 0, 2: 2, 4: 4}
FORMATS = {2: "<h", 4: "<f"}


def cells(data):
    pos = 0
    out = []
    while pos < len(data) and len(out) < 1111:
        (kind,) = struct.unpack_from("<h", data, pos)
        pos += 2
        if kind not in SIZES:
            raise ValueError(f"unknown cell type {kind} at byte {pos - 2}")
        value = struct.unpack_from(FORMATS[kind], data, pos)[0] if kind else None
        pos += SIZES[kind]
        out.append(value)
    return out, pos


def main():
    data = open(sys.argv[1], "rb").read()
    values, used = cells(data)
    print(f"records {len(values)} bytes {used}")
    for row in range(101):
        cell = values[row * 11:(row + 1) * 11]
        if not cell[1]:
            continue
        assert cell[0] is None and cell[8:] == [None, None, None], cell
        numbers = " ".join(f"{v:.7g}" for v in cell[3:8])
        print(f"row {row} {cell[1]} {cell[2]} {numbers}")


main()
