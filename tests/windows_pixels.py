#!/usr/bin/env python3
# Pixel questions about raw RGB screenshots for windows_check.sh, which has no Qt of its own to ask.
#   area WIDTH HEIGHT < shot.rgb        the bounding box "x y w h" of the result area's pale yellow
#   changed WIDTH HEIGHT A.rgb B.rgb X Y  how many pixels of the 321×305 result area at X, Y differ
import sys

PALE_YELLOW = bytes((255, 255, 192))


def pixels(data, width, height):
    return lambda x, y: data[(y * width + x) * 3:(y * width + x) * 3 + 3]


def area(width, height):
    at = pixels(sys.stdin.buffer.read(), width, height)
    # The largest run of the colour in any row and any column: the tip's text and the chart's lines may cross
    # the area, but its border rows and columns stay whole.
    rows = [y for y in range(height) if sum(at(x, y) == PALE_YELLOW for x in range(0, width, 4)) > 50]
    cols = [x for x in range(width) if sum(at(x, y) == PALE_YELLOW for y in range(0, height, 4)) > 50]
    if not rows or not cols:
        print("0 0 0 0")
        return
    print(cols[0], rows[0], cols[-1] - cols[0] + 1, rows[-1] - rows[0] + 1)


def changed(width, height, a, b, x0, y0):
    at_a = pixels(open(a, "rb").read(), width, height)
    at_b = pixels(open(b, "rb").read(), width, height)
    print(sum(at_a(x, y) != at_b(x, y) for y in range(y0, y0 + 305) for x in range(x0, x0 + 321)))


if __name__ == "__main__":
    command, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    if command == "area":
        area(width, height)
    else:
        changed(width, height, sys.argv[4], sys.argv[5], int(sys.argv[6]), int(sys.argv[7]))
