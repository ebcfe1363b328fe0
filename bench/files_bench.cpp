// The file services at scale: the file selector opening folders of 1,000,
// 30,000 and 100,000 entries; `qmx lib extract` of libraries of 15,000 and
// 150,000 empty members; the editor's save of a full bank of 2001 sprites
// of 64 x 64, with the sync off (as qmx saves) and on (as the editor does),
// without and with the backup copy.
//
// The folders and libraries live in a scratch folder in RAM (under
// QMX_BENCH_DIR, default /dev/shm), so that the figures show the program's
// own work; the bank is saved in one on a disk (under QMX_BENCH_DISK,
// default /var/tmp), where a sync has something to wait for.  Both are
// removed at the end: a folder of 100,000 entries left in a shared place
// would slow every program that lists it.  Times are wall-clock.
#include "headless.h"
#include "platform.h"
#include "qlibfmt.h"
#include "qmx5.h"
#include "shell/bank.h"
#include "sprite.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string scratch[2]; // in RAM, on a disk

// The scratch folder of the kind asked for (0 in RAM, 1 on a disk), made
// on first use.
std::string folder(int disk)
{
    if (scratch[disk].empty()) {
        const char *d = getenv(disk ? "QMX_BENCH_DISK" : "QMX_BENCH_DIR");
        std::string t = std::string(d ? d : disk ? "/var/tmp" : "/dev/shm") + "/qmx_files_XXXXXX";
        if (!mkdtemp(&t[0])) {
            fprintf(stderr, "files_bench: cannot make %s\n", t.c_str());
            exit(1);
        }
        scratch[disk] = t;
    }
    return scratch[disk];
}

void touch(const std::string &path)
{
    if (FILE *f = fopen(path.c_str(), "wb")) fclose(f);
}

//----------------------------------------------------------------------------
// File selector
//----------------------------------------------------------------------------
const int X = 60, Y = 10;
uint64_t opened; // virtual time the dialog was opened

// Clicks CANCEL once the dialog has surely drawn its list (building the
// list takes no virtual time).
void cancel_soon(uint64_t now)
{
    if (now == opened + 100) {
        hl_pointer(X + 70, Y + 156);
        hl_buttons(1);
    }
    if (now == opened + 150) hl_buttons(0);
    if (now > opened + 60000) {
        fprintf(stderr, "files_bench: the file selector did not end\n");
        abort();
    }
}

// A folder of n files named by eight hexadecimal digits in no order.
std::string bigfolder(int n)
{
    std::string dir = folder(0) + "/sel_" + std::to_string(n);
    std::string done = dir + "/.made"; // made by an earlier run of this benchmark
    if (access(done.c_str(), F_OK) != 0) {
        mkdir(dir.c_str(), 0777);
        uint32_t x = 1;
        for (int i = 0; i < n; i++) {
            x = x * 1664525u + 1013904223u;
            char name[16];
            snprintf(name, sizeof name, "/%08x.spr", x);
            touch(dir + name);
        }
        touch(done);
    }
    return dir;
}

void BM_filesel_open(benchmark::State &state)
{
    std::string dir = bigfolder((int)state.range(0));
    char back[4096];
    if (!getcwd(back, sizeof back) || chdir(dir.c_str()) != 0) {
        state.SkipWithError("cannot enter the folder");
        return;
    }
    vga256();
    qnormscreen();
    hl_buttons(0);
    minit();
    hl_on_tick(cancel_soon);
    for (auto _ : state) {
        opened = hl_now();
        char *r = qfilesel("spr", "Load a sprite file", X, Y, nullptr);
        if (r) state.SkipWithError("the dialog returned a name");
        free(r);
    }
    hl_on_tick(nullptr);
    mdeinit();
    if (chdir(back) != 0) state.SkipWithError("cannot return");
    state.counters["entries"] = (double)state.range(0);
}

//----------------------------------------------------------------------------
// qmx lib extract
//----------------------------------------------------------------------------

// Scrambles n bytes of text with the generator restarted at seed.
void scramble(int32_t seed, const char *text, int n, unsigned char *out)
{
    fseed = seed;
    for (int i = 0; i < n; i++) out[i] = (unsigned char)((unsigned char)text[i] + (int16_t)qmxrand());
}

// A library of n empty members without a password, named M0000000.PCX on.
std::string biglibrary(int n)
{
    std::string lib = folder(0) + "/lib_" + std::to_string(n) + ".dat";
    if (access(lib.c_str(), F_OK) == 0) return lib;
    char spaces[QLIB_PASSWORD];
    memset(spaces, ' ', sizeof spaces);
    unsigned char stored[QLIB_PASSWORD];
    int32_t seed = 0x51EDC0DE;
    for (;; seed++) { // a zero byte would cut the stored password short
        scramble(seed, spaces, QLIB_PASSWORD, stored);
        if (!memchr(stored, 0, sizeof stored)) break;
    }
    FILE *f = fopen(lib.c_str(), "wb");
    if (!f) return "";
    unsigned char head[QLIB_HEADER] = {1, 0};
    for (int k = 0; k < 4; k++) head[2 + k] = (unsigned char)((uint32_t)seed >> (8 * k));
    memcpy(head + 6, stored, sizeof stored);
    fwrite(head, 1, sizeof head, f);
    for (int i = 0; i < n; i++) {
        char name[16];
        snprintf(name, sizeof name, "M%07d.PCX", i);
        unsigned char e[QLIB_ENTRY] = {};
        e[0] = (unsigned char)strlen(name);
        scramble(seed, name, e[0], e + 1);
        fwrite(e, 1, sizeof e, f); // size 0
    }
    fclose(f);
    return lib;
}

void BM_lib_extract(benchmark::State &state)
{
    std::string lib = biglibrary((int)state.range(0));
    std::string out = folder(0) + "/extracted";
    std::string clear = "rm -rf '" + out + "'";
    std::string run = std::string("'" QMX_BINARY_DIR "/qmx' lib extract '") + lib + "' '" + out + "'";
    for (auto _ : state) {
        state.PauseTiming();
        if (system(clear.c_str()) != 0) state.SkipWithError("cannot clear the folder");
        state.ResumeTiming();
        if (system(run.c_str()) != 0) state.SkipWithError("qmx lib extract failed");
    }
    if (system(clear.c_str()) != 0) state.SkipWithError("cannot clear the folder");
    state.counters["members"] = (double)state.range(0);
}

//----------------------------------------------------------------------------
// The editor's bank save, with and without the sync and the backup
//----------------------------------------------------------------------------
void BM_bank_save(benchmark::State &state)
{
    if (!sprites[0])
        for (int i = 0; i <= LASTSLOT; i++) {
            sprites[i] = qallocblock(64, 64);
            for (int p = 0; p < 64 * 64; p++) sprites[i][4 + p] = (unsigned char)(i * 7 + p * 13 + p / 64);
        }
    unsigned char pal[768];
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(i % 64);
    std::string f = folder(1) + "/bank.spr";
    plat_sync_saves((int)state.range(0));
    set_backup = (int16_t)state.range(1);
    if (savesprites(pal, f.c_str()) != 0) state.SkipWithError("cannot write the bank");
    for (auto _ : state)
        if (savesprites(pal, f.c_str()) != 0) state.SkipWithError("cannot write the bank");
    plat_sync_saves(0);
    state.counters["MB/s"] = benchmark::Counter(2001.0 * (4 + 64 * 64 + 2) / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_filesel_open)->Arg(1000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_lib_extract)->Arg(15000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_bank_save)->ArgNames({"sync", "backup"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const std::string &d : scratch)
        if (!d.empty() && system(("rm -rf '" + d + "'").c_str()) != 0) fprintf(stderr, "files_bench: cannot remove %s\n", d.c_str());
    return 0;
}
