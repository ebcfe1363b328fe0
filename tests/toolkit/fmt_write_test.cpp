// Every writer: failures are reported, and a failed save leaves an old file
// of the same name as it was.
#include "fmt_util.h"

#include <dirent.h>

using namespace fmt;

namespace {

block pic;
bytes pal = testpalette();
block bank[3];

struct saver {
    const char *name;
    int (*save)(const char *filename);
    int failure;
};

const saver savers[] = {
    {"bank", [](const char *f) { return qsavesprites(pal.data(), f, bank, 0, 2); }, -1},
    {"blk", [](const char *f) { return qsaveblock(f, pic); }, 1},
    {"pak", [](const char *f) { return qsavepak(f, pic); }, 1},
    {"pcx", [](const char *f) { return qsavepcx(f, pic, pal.data()); }, 1},
    {"cel", [](const char *f) { return qsavecel(f, pic, pal.data()); }, 1},
    {"bmp", [](const char *f) { return qsavebmp(f, pic, pal.data()); }, 1},
    {"iff", [](const char *f) { return qsaveiff(f, pic, pal.data()); }, 1},
};

struct Writers : ::testing::TestWithParam<saver> {
    static void SetUpTestSuite()
    {
        pic = pattern(33, 17);
        bank[1] = pattern(5, 4);
    }
    static void TearDownTestSuite()
    {
        qfreeblock(pic);
        qfreesprites(bank, 0, 2);
    }
};

// Names in the scratch folder that start with prefix.
std::vector<std::string> leftovers(const std::string &prefix)
{
    std::vector<std::string> names;
    DIR *d = opendir(tmp("").c_str());
    while (dirent *e = d ? readdir(d) : nullptr)
        if (!strncmp(e->d_name, prefix.c_str(), prefix.size())) names.push_back(e->d_name);
    if (d) closedir(d);
    return names;
}

TEST_P(Writers, ReportFailuresAndKeepTheOldFile)
{
    const saver &w = GetParam();
    std::string name = std::string("w_") + w.name;
    std::string f = tmp(name);
    bytes old = {1, 2, 3};
    spit(f, old);

    // replacing a file: the new bytes, and no temporary file left beside it
    ASSERT_EQ(w.save(f.c_str()), 0);
    bytes fresh = slurp(f);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(leftovers(name), std::vector<std::string>{name});

    // a device that fills up reports the failure
    EXPECT_EQ(w.save("/dev/full"), w.failure);
    // a folder that does not exist, and a read-only file (left unchanged)
    EXPECT_EQ(w.save(tmp("no/such/dir/x").c_str()), w.failure);
    chmod(f.c_str(), 0444);
    EXPECT_EQ(w.save(f.c_str()), w.failure);
    EXPECT_EQ(slurp(f), fresh);
    chmod(f.c_str(), 0644);
    // a folder of that name
    EXPECT_EQ(w.save(QMX_BINARY_DIR "/fmt_tmp"), w.failure);
    EXPECT_EQ(leftovers(name), std::vector<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(Formats, Writers, ::testing::ValuesIn(savers),
                         [](const ::testing::TestParamInfo<saver> &i) { return std::string(i.param.name); });

} // namespace
