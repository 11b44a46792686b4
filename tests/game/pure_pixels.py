#!/usr/bin/env python3
"""Compares a picture of the game at 1.5 screen pixels a game pixel with the
game's own pixels: of every three screen pixels in a row or column, the first
and the last lie wholly inside one game pixel and must show its colour exactly;
only the middle one may blend two game pixels.

Usage: pure_pixels.py SHOWN.rgb WIDTH HEIGHT GAME.rgb GAME_WIDTH"""
import sys

shown_path, width, height, game_path, game_width = sys.argv[1:]
width, height, game_width = int(width), int(height), int(game_width)
shown = open(shown_path, "rb").read()
game = open(game_path, "rb").read()
wrong = 0
checked = 0
for y in range(height):
    if y % 3 == 1:
        continue
    for x in range(width):
        if x % 3 == 1:
            continue
        gx, gy = (2 * x) // 3, (2 * y) // 3
        s = shown[3 * (y * width + x):3 * (y * width + x) + 3]
        g = game[3 * (gy * game_width + gx):3 * (gy * game_width + gx) + 3]
        checked += 1
        if s != g:
            wrong += 1
if checked == 0 or wrong:
    sys.exit("%d of %d unblended screen pixels differ from their game pixel" % (wrong, checked))
print("%d unblended screen pixels, each its game pixel's colour" % checked)
