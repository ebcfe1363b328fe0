// Every module of the toolkit carries its version marker, so that it can be
// found in the library (and in a program linked with the module).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(Markers, EveryModuleIsMarkedWithItsVersion)
{
    FILE *f = fopen(QMX_BINARY_DIR "/toolkit/libqmx5.a", "rb");
    ASSERT_NE(f, nullptr);
    std::vector<char> lib;
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) lib.insert(lib.end(), chunk, chunk + n);
    fclose(f);

    // "QMXPATCH", the 12-byte zero-padded name, the version as a 32-bit float
    std::vector<std::pair<std::string, float>> found;
    const char id[] = "QMXPATCH";
    for (size_t i = 0; i + 24 <= lib.size(); i++) {
        if (memcmp(&lib[i], id, 8) != 0) continue;
        std::string name(&lib[i + 8], strnlen(&lib[i + 8], 12));
        float v;
        memcpy(&v, &lib[i + 20], 4);
        found.push_back({name, v});
    }
    const char *modules[] = {"mouse", "qscreen", "qnpblock", "qsetcol", "qbox", "qmiscb", "qtext", "qmxprn",
                             "qmx5", "qclip", "qtpoly", "qretrace", "qpixel", "qfile", "qline", "qresize",
                             "qremap", "qpal", "qscpoly", "qblock", "qpak", "qpcx", "qcel", "qbmp", "qiff",
                             "qstring", "qxor", "qsetmode", "qtextwh", "fill", "loadspr", "qinitply", "libr",
                             "qloadfon", "qdissolv", "memory", "qfadecol", "lockmem"};
    for (const char *m : modules) {
        int count = 0;
        for (auto &e : found)
            if (e.first == m) {
                count++;
                EXPECT_EQ(e.second, std::string(m) == "qresize" ? 1.1f : 1.0f) << m;
            }
        EXPECT_EQ(count, 1) << m;
    }
    EXPECT_EQ(found.size(), sizeof modules / sizeof *modules);
}

} // namespace
