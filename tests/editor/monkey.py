#!/usr/bin/env python3
"""Writes a qspr-script of random input for the monkey test: clicks, drags,
held buttons and keys all over the screen and whatever dialog is open, the
same script for the same seed.

  monkey.py [--seed N] [--steps N] [--start MS] [--shots N --dir DIR]

Clicks favour the tool panel, the grid and the middle of the screen, where
the dialogs open.  The quit button is left alone (its question would end the
run half the time); every other place can be hit.  Typed names are short
ones from a small list, so what the steps save can be told apart.
"""
import argparse
import os
import random

KEYS = ["Enter", "Esc", "Backspace", "Delete", "Left", "Right", "Up", "Down",
        "Home", "End", "PgUp", "PgDn", "Tab", "space", "F1", "y", "n", "0", "5", "9"]
TEXTS = ["m1", "m2.spr", "m3.pcx", "m4.bmp", "m5.ani", "m6.smc", "7", "12", "300", "2000", "abc"]
AREAS = [  # weight, x1, y1, x2, y2
    (40, 0, 0, 319, 199),   # anywhere
    (25, 134, 4, 221, 100),  # the tool panel
    (15, 0, 0, 131, 131),    # the grid
    (20, 40, 30, 280, 180),  # where the dialogs open
]
QUIT = (194, 84, 206, 100)  # the quit button's rectangle, with its edges


def onquit(x, y):
    return QUIT[0] <= x <= QUIT[2] and QUIT[1] <= y <= QUIT[3]


def spot(rng):
    while True:
        area = rng.choices(AREAS, weights=[a[0] for a in AREAS])[0]
        x, y = rng.randint(area[1], area[3]), rng.randint(area[2], area[4])
        if not onquit(x, y):
            return x, y


# A drag presses wherever it passes with the button held, so its path
# keeps off the quit button too.
def path(rng):
    while True:
        x, y = spot(rng)
        x2 = min(319, max(0, x + rng.randint(-60, 60)))
        y2 = min(199, max(0, y + rng.randint(-60, 60)))
        if not any(onquit(x + (x2 - x) * i // 64, y + (y2 - y) * i // 64) for i in range(65)):
            return x, y, x2, y2


def button(rng):
    return rng.choices(["left", "right", "both"], weights=[80, 16, 4])[0]


def steps(rng, n):
    for _ in range(n):
        kind = rng.choices(["click", "drag", "hold", "key", "type", "wait", "move"],
                           weights=[35, 15, 10, 15, 10, 10, 5])[0]
        if kind == "click":
            x, y = spot(rng)
            yield "click %d %d %s" % (x, y, button(rng))
        elif kind == "drag":
            yield "drag %d %d %d %d %s" % (path(rng) + (button(rng),))
        elif kind == "hold":
            x, y = spot(rng)
            yield "move %d %d" % (x, y)
            yield "down %s" % button(rng)
            yield "wait %d" % rng.randint(20, 800)
            yield "up"
            yield "wait 20"
        elif kind == "key":
            yield "key %s" % rng.choice(KEYS)
        elif kind == "type":
            yield "type %s" % rng.choice(TEXTS)
            if rng.random() < 0.6:
                yield "key Enter"
        elif kind == "wait":
            yield "wait %d" % rng.randint(10, 500)
        else:
            x, y = spot(rng)
            yield "move %d %d" % (x, y)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--steps", type=int, default=3000)
    ap.add_argument("--start", type=int, default=5000, help="virtual ms until the main screen")
    ap.add_argument("--shots", type=int, default=0, help="a picture DIR/monkeyNNNNN.png every N steps")
    ap.add_argument("--dir", default=".", help="where the pictures go (the file selector moves the program)")
    a = ap.parse_args()
    a.dir = os.path.abspath(a.dir)
    rng = random.Random(a.seed)
    print("# monkey: seed %d, %d steps" % (a.seed, a.steps))
    print("wait %d" % a.start)
    for i, line in enumerate(steps(rng, a.steps)):
        print(line)
        if a.shots and i % a.shots == 0:
            print("shot %s/monkey%05d.png" % (a.dir, i))
    print("wait 1000")
    print("dump %s/monkey-end.dump" % a.dir)


if __name__ == "__main__":
    main()
