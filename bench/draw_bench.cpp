// Drawing services under load: the seed fill on 4096 x 4096 pictures (an
// open area and one-pixel-wide serpentine mazes), resizing between 320 x 200
// and 1280 x 800, and the remap of 4096 x 4096 pixels beside a memcpy of the
// same size.  bench/fill_opencv.py times OpenCV's floodFill on the same
// fill pictures.
#include "qmx5.h"
#include "platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

const int N = 4096;

// The fill pictures: 0 is open, 2 is wall.  "open": no walls.  "maze_v":
// open columns 0, 2, 4, ... joined at alternate ends (every span one pixel
// wide).  "maze_h": the same turned a quarter (every span a whole row).
// fill_opencv.py builds the same three.
block fill_picture(int kind)
{
    block b = qallocblock(N, N);
    unsigned char *px = b + 4;
    if (kind == 0) return b;
    memset(px, 2, (size_t)N * N);
    for (int i = 0; i < N; i += 2) {
        for (int j = 0; j < N; j++) px[kind == 1 ? (size_t)j * N + i : (size_t)i * N + j] = 0;
        if (i + 2 < N) {
            int j = i / 2 % 2 ? 0 : N - 1; // the turn to the next corridor
            px[kind == 1 ? (size_t)j * N + i + 1 : (size_t)(i + 1) * N + j] = 0;
        }
    }
    return b;
}

// Each iteration refills the same region, its colour toggling between 0
// and 1, so no iteration needs the picture rebuilt.
void BM_Fill(benchmark::State &state)
{
    block b = fill_picture((int)state.range(0));
    qsetscreen(b);
    int colour = 1;
    for (auto _ : state) {
        qsetcolor(colour);
        qregionfill(0, 0);
        colour ^= 1;
    }
    long filled = 0; // pixels of the colour filled last
    for (size_t i = 0; i < (size_t)N * N; i++) filled += b[4 + i] == (colour ^ 1);
    state.counters["filled"] = (double)filled;
    state.SetItemsProcessed((int64_t)state.iterations() * filled);
    qnormscreen();
    qfreeblock(b);
}
BENCHMARK(BM_Fill)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"maze"})->Unit(benchmark::kMillisecond);

block pattern(int w, int h)
{
    block b = qallocblock(w, h);
    for (int i = 0; i < w * h; i++) b[4 + i] = (unsigned char)(i * 7 % 255 + 1);
    return b;
}

// range(0): 1 enlarges 320 x 200 to 1280 x 800, 0 shrinks back; range(1)
// is the mode (1: colour 0 transparent).
void BM_Resize(benchmark::State &state)
{
    const bool up = state.range(0);
    const int sw = up ? 320 : 1280, sh = up ? 200 : 800, dw = up ? 1280 : 320, dh = up ? 800 : 200;
    block src = pattern(sw, sh), dst = qallocblock(dw, dh);
    qsetscreen(dst);
    for (auto _ : state) {
        qresize(0, 0, dw - 1, dh - 1, src, (int)state.range(1));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed((int64_t)state.iterations() * dw * dh);
    qnormscreen();
    qfreeblock(src);
    qfreeblock(dst);
}
BENCHMARK(BM_Resize)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})->ArgNames({"up", "mode"})->Unit(benchmark::kMicrosecond);

void BM_Remap(benchmark::State &state)
{
    block b = pattern(N, N);
    unsigned char from[768], to[768];
    srand(1);
    for (int i = 0; i < 768; i++) {
        from[i] = (unsigned char)(rand() % 64);
        to[i] = (unsigned char)(rand() % 64);
    }
    for (auto _ : state) {
        qremap(from, b, to);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * N * N);
    qfreeblock(b);
}
BENCHMARK(BM_Remap)->Unit(benchmark::kMillisecond);

// The yardstick for the remap: one read and one write of the same bytes.
void BM_Memcpy(benchmark::State &state)
{
    block a = pattern(N, N), b = qallocblock(N, N);
    for (auto _ : state) {
        memcpy(b + 4, a + 4, (size_t)N * N);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * N * N);
    qfreeblock(a);
    qfreeblock(b);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    plat_init(0, nullptr); // the headless backend, as a library user
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
