#!/usr/bin/python3
# OpenCV's floodFill (4-connectivity) on the three 4096 x 4096 pictures of
# draw_bench's BM_Fill: maze 0 an open area, 1 a one-pixel-wide serpentine
# of columns, 2 the same of rows.  Each run refills the region from (0, 0)
# with its colour toggling between 0 and 1, as the benchmark does.
#   /usr/bin/python3 bench/fill_opencv.py [repetitions]
# (the system Python: the python3-opencv package installs cv2 there)
import sys
import time

import cv2
import numpy as np

N = 4096


def picture(kind):
    px = np.zeros((N, N), np.uint8)
    if kind == 0:
        return px
    px[:, :] = 2
    px[:, 0::2] = 0
    for i in range(0, N - 2, 2):
        px[0 if i // 2 % 2 else N - 1, i + 1] = 0
    return px if kind == 1 else np.ascontiguousarray(px.T)


def main():
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    cv2.setNumThreads(1)
    for kind in range(3):
        px = picture(kind)
        colour = 1
        times = []
        for _ in range(reps):
            t = time.perf_counter()
            cv2.floodFill(px, None, (0, 0), colour, 0, 0, 4)
            times.append(time.perf_counter() - t)
            colour ^= 1
        filled = int(np.count_nonzero(px < 2))
        times.sort()
        print(f"cv2.floodFill maze:{kind}  filled {filled}  min {times[0] * 1e3:.2f} ms  "
              f"median {times[len(times) // 2] * 1e3:.2f} ms  ({reps} runs)")


if __name__ == "__main__":
    main()
