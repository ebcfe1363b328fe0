// Decoding and encoding a 4096 x 4096 picture in PCX, BMP, ILBM and PBM
// through the toolkit's own calls, and loading and saving a full bank of
// 2001 sprites of 64 x 64.  The files live in a RAM-backed folder
// (QMX_BENCH_DIR, default /dev/shm/qmx_bench) and are left there for the
// peer programs (formats_peers.py) to decode the same bytes.
//
// Each benchmark reports MP/s (megapixels per second, wall-clock time; one
// pixel is one byte); BM_memcpy gives the machine's copy bandwidth on the
// same 16 MB for comparison.
#include "qfmt.h"
#include "qmx5.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

const int W = 4096, H = 4096;

std::string dir()
{
    const char *d = getenv("QMX_BENCH_DIR");
    std::string s = d ? d : "/dev/shm/qmx_bench";
    mkdir(s.c_str(), 0777);
    return s;
}

std::string path(const char *name) { return dir() + "/" + name; }

// A picture as a paint program holds it: flat shapes on flat ground,
// gradients dithered between neighbouring colours, and a textured area of
// noise, in 512 x 512 tiles of each kind.
block makepicture()
{
    block b = qallocblock(W, H);
    uint32_t r = 1;
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            int tx = x / 512, ty = y / 512, kind = (tx + 2 * ty) % 3, lx = x % 512, ly = y % 512;
            uint8_t v;
            if (kind == 0) { // flat ground with a disc and a bar
                int dx = lx - 256, dy = ly - 256;
                v = dx * dx + dy * dy < 150 * 150 ? (uint8_t)(16 + tx) : ly > 400 && ly < 440 ? 200 : (uint8_t)(32 + ty);
            } else if (kind == 1) { // 64-step gradient, ordered dither between steps
                int level = lx * 64 * 16 / 512;
                v = (uint8_t)(64 + level / 16 + ((level & 15) > bayer[ly & 3][lx & 3]));
            } else { // noise over ground
                r = r * 1103515245u + 12345u;
                v = (r >> 16) % 5 == 0 ? (uint8_t)(r >> 24) : (uint8_t)(140 + ly / 64);
            }
            b[4 + (size_t)y * W + x] = v;
        }
    return b;
}

block picture()
{
    static block b = makepicture();
    return b;
}

unsigned char *palette()
{
    static unsigned char pal[768];
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)((i * 5 + i / 3) & 63);
    return pal;
}

// The IFF files the decoders read are written here, ByteRun1 (runs of 3 or
// more, literals otherwise, no no-op codes): ILBM has no writer in the
// toolkit, and SDL2_image takes the no-op code 128 that the toolkit's PBM
// writer pads odd rows with for a run of 129.
void packbits(std::vector<uint8_t> &out, const uint8_t *p, int n)
{
    int i = 0;
    while (i < n) {
        int run = 1;
        while (i + run < n && run < 128 && p[i + run] == p[i]) run++;
        if (run >= 3) {
            out.push_back((uint8_t)(257 - run));
            out.push_back(p[i]);
            i += run;
            continue;
        }
        int start = i, len = 0;
        while (i < n && len < 128) {
            if (i + 2 < n && p[i] == p[i + 1] && p[i] == p[i + 2]) break;
            i++;
            len++;
        }
        out.push_back((uint8_t)(len - 1));
        out.insert(out.end(), p + start, p + start + len);
    }
}

void put32(std::vector<uint8_t> &v, uint32_t x) { for (int s = 24; s >= 0; s -= 8) v.push_back((uint8_t)(x >> s)); }

void writelbm(const std::string &file, block b, const unsigned char *pal, bool planar)
{
    std::vector<uint8_t> body, plane(W / 8);
    for (int y = 0; y < H; y++) {
        if (!planar) {
            packbits(body, b + 4 + (size_t)y * W, W);
            continue;
        }
        for (int p = 0; p < 8; p++) {
            std::fill(plane.begin(), plane.end(), 0);
            for (int x = 0; x < W; x++)
                if (b[4 + (size_t)y * W + x] >> p & 1) plane[x / 8] |= (uint8_t)(0x80 >> (x & 7));
            packbits(body, plane.data(), W / 8);
        }
    }
    std::vector<uint8_t> f = {'F', 'O', 'R', 'M', 0, 0, 0, 0};
    for (const char *c = planar ? "ILBMBMHD" : "PBM BMHD"; *c; c++) f.push_back((uint8_t)*c);
    put32(f, 20);
    uint8_t bmhd[20] = {W >> 8, W & 255, H >> 8, H & 255, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, W >> 8, W & 255, H >> 8, H & 255};
    f.insert(f.end(), bmhd, bmhd + 20);
    for (const char *c = "CMAP"; *c; c++) f.push_back((uint8_t)*c);
    put32(f, 768);
    for (int i = 0; i < 768; i++) f.push_back((uint8_t)(pal[i] << 2));
    for (const char *c = "BODY"; *c; c++) f.push_back((uint8_t)*c);
    put32(f, (uint32_t)body.size());
    f.insert(f.end(), body.begin(), body.end());
    if (f.size() & 1) f.push_back(0);
    uint32_t form = (uint32_t)f.size() - 8;
    for (int i = 0; i < 4; i++) f[4 + i] = (uint8_t)(form >> (24 - 8 * i));
    FILE *out = fopen(file.c_str(), "wb");
    fwrite(f.data(), 1, f.size(), out);
    fclose(out);
}

void rate(benchmark::State &state, double pixels)
{
    state.counters["MP/s"] = benchmark::Counter(pixels * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void check(bool ok, benchmark::State &state, const char *what)
{
    if (!ok) state.SkipWithError(what);
}

// Decoding: the toolkit's loader on the file written by its own writer (the
// IFF files by writelbm).
template <block (*Load)(const char *, unsigned char *)>
void decode(benchmark::State &state, const char *name, int (*save)(const char *, block, const unsigned char *), bool planar = false)
{
    std::string f = path(name);
    if (save) check(save(f.c_str(), picture(), palette()) == 0, state, "cannot write the file");
    else writelbm(f, picture(), palette(), planar);
    qsaveblock(path("pic.blk").c_str(), picture()); // the pixels, for the peers to compare
    unsigned char pal[768];
    block first = Load(f.c_str(), pal);
    check(first && !memcmp(first, picture(), 4 + (size_t)W * H), state, "decoded a different picture");
    qfreeblock(first);
    for (auto _ : state) {
        block b = Load(f.c_str(), pal);
        benchmark::DoNotOptimize(b);
        qfreeblock(b);
    }
    rate(state, (double)W * H);
}

void BM_decode_pcx(benchmark::State &s) { decode<qloadpcx>(s, "pic.pcx", qsavepcx); }
void BM_decode_bmp(benchmark::State &s) { decode<qloadbmp>(s, "pic.bmp", qsavebmp); }
void BM_decode_pbm(benchmark::State &s) { decode<qloadiff>(s, "pic_pbm.lbm", nullptr); }
void BM_decode_ilbm(benchmark::State &s) { decode<qloadiff>(s, "pic_ilbm.lbm", nullptr, true); }

// Encoding: the toolkit's saver to a file (through the temporary file and
// the rename), and the same encoder into memory only.
void encode(benchmark::State &state, const char *name, int (*save)(const char *, block, const unsigned char *))
{
    std::string f = path(name);
    for (auto _ : state) check(save(f.c_str(), picture(), palette()) == 0, state, "cannot write the file");
    rate(state, (double)W * H);
}

void encodemem(benchmark::State &state, void (*enc)(qout *, block, const unsigned char *))
{
    for (auto _ : state) {
        qout o{};
        enc(&o, picture(), palette());
        benchmark::DoNotOptimize(o.buf);
        outfree(&o);
    }
    rate(state, (double)W * H);
}

void iffenc(qout *o, block b, const unsigned char *pal) { writeiff(o, b, pal); }

void BM_encode_pcx(benchmark::State &s) { encode(s, "out.pcx", qsavepcx); }
void BM_encode_bmp(benchmark::State &s) { encode(s, "out.bmp", qsavebmp); }
void BM_encode_pbm(benchmark::State &s) { encode(s, "out.lbm", qsaveiff); }
void BM_encode_pcx_memory(benchmark::State &s) { encodemem(s, pcxencode); }
void BM_encode_bmp_memory(benchmark::State &s) { encodemem(s, bmpencode); }
void BM_encode_pbm_memory(benchmark::State &s) { encodemem(s, iffenc); }

// The machine's copy bandwidth on a picture's worth of bytes.
void BM_memcpy(benchmark::State &state)
{
    std::vector<uint8_t> a((size_t)W * H, 1), b((size_t)W * H);
    for (auto _ : state) {
        memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    rate(state, (double)W * H);
}

// A full bank: 2001 sprites of 64 x 64.
block *bank()
{
    static block s[2001];
    if (!s[0]) {
        block p = picture();
        for (int i = 0; i < 2001; i++) {
            s[i] = qallocblock(64, 64);
            int x0 = i % 64 * 64, y0 = i / 64 * 64;
            for (int y = 0; y < 64; y++) memcpy(s[i] + 4 + y * 64, p + 4 + (size_t)(y0 + y) * W + x0, 64);
        }
    }
    return s;
}

void BM_bank_save(benchmark::State &state)
{
    std::string f = path("bank.spr");
    for (auto _ : state) check(qsavesprites(palette(), f.c_str(), bank(), 0, 2000) == 0, state, "cannot write the bank");
    rate(state, 2001.0 * 64 * 64);
}

void BM_bank_load(benchmark::State &state)
{
    std::string f = path("bank.spr");
    qsavesprites(palette(), f.c_str(), bank(), 0, 2000);
    static block s[2001];
    unsigned char pal[768];
    qloadsprites(pal, f.c_str(), s, 0, 2000);
    check(s[2000] && !memcmp(s[2000], bank()[2000], 4 + 64 * 64), state, "loaded a different bank");
    qfreesprites(s, 0, 2000);
    for (auto _ : state) {
        qloadsprites(pal, f.c_str(), s, 0, 2000);
        qfreesprites(s, 0, 2000);
    }
    rate(state, 2001.0 * 64 * 64);
}

} // namespace

BENCHMARK(BM_memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decode_pcx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decode_bmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decode_ilbm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decode_pbm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_pcx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_bmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_pbm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_pcx_memory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_bmp_memory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_encode_pbm_memory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bank_save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bank_load)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
