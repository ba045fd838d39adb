#!/usr/bin/env python3
# Pixel questions about raw RGB screenshots for windows_check.sh, which has no Qt of its own to ask.
#   area WIDTH HEIGHT < shot.rgb                  the bounding box "x y w h" of the result area's pale yellow
#   changed WIDTH HEIGHT A.rgb B.rgb X Y W H      how many pixels of the box X, Y, W, H differ between A and B
#   repeated WIDTH HEIGHT shot.rgb X Y W H        the share, in per cent, of the box's detailed rows and columns
#                                                 that repeat the one before: a picture drawn at the screen's
#                                                 pixels seldom does; one enlarged from fewer pixels does for a
#                                                 quarter of them at 125 %, a third at 150 % and half at 200 %
#   hard WIDTH HEIGHT shot.rgb X Y W H            the share, in per cent, of the box's changes of lightness
#                                                 from one pixel to the next that are steep: a picture drawn at
#                                                 the screen's pixels has a fifth or more; one enlarged smoothly
#                                                 spreads each edge over several pixels and has almost none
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


def changed(width, height, a, b, x0, y0, w, h):
    at_a = pixels(open(a, "rb").read(), width, height)
    at_b = pixels(open(b, "rb").read(), width, height)
    print(sum(at_a(x, y) != at_b(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)))


def repeated(width, height, shot, x0, y0, w, h):
    at = pixels(open(shot, "rb").read(), width, height)
    rows = [b"".join(at(x, y) for x in range(x0, x0 + w)) for y in range(y0, y0 + h)]
    cols = [b"".join(at(x, y) for y in range(y0, y0 + h)) for x in range(x0, x0 + w)]

    def detailed(line):
        # At least six changes of colour: a line through letters or digits, not one through a plain bar.
        return sum(line[i:i + 3] != line[i + 3:i + 6] for i in range(0, len(line) - 3, 3)) >= 6

    lines = [(before, line) for series in (rows, cols) for before, line in zip(series, series[1:]) if detailed(line)]
    if not lines:
        print(100)
        return
    print(round(100 * sum(before == line for before, line in lines) / len(lines)))


def hard(width, height, shot, x0, y0, w, h):
    data = open(shot, "rb").read()

    def lightness(x, y):
        i = (y * width + x) * 3
        return (data[i] * 299 + data[i + 1] * 587 + data[i + 2] * 114) // 1000

    steps = steep = 0
    for y in range(y0, y0 + h):
        row = [lightness(x, y) for x in range(x0, x0 + w)]
        for before, after in zip(row, row[1:]):
            change = abs(after - before)
            steps += change >= 24
            steep += change >= 160
    print(round(100 * steep / steps) if steps else 0)


if __name__ == "__main__":
    command, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rest = sys.argv[4:]
    if command == "area":
        area(width, height)
    elif command == "changed":
        changed(width, height, rest[0], rest[1], *map(int, rest[2:6]))
    elif command == "repeated":
        repeated(width, height, rest[0], *map(int, rest[1:5]))
    elif command == "hard":
        hard(width, height, rest[0], *map(int, rest[1:5]))
    else:
        sys.exit(f"windows_pixels.py: unknown question {command}")
