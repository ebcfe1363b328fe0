// Helpers of the tests of the picture, palette and text commands: a fresh
// editor in a scratch folder of its own, files in and out, and answers
// typed into the file selector.
#pragma once

#include "edtest.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace ed {

// The editor as start-up leaves it, working in an empty folder that is
// removed afterwards.
struct Scratch : Editor {
    std::string dir;
    char home[4096];
    void SetUp() override
    {
        Editor::SetUp();
        char tmpl[] = "/tmp/qspr-ed-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_NE(getcwd(home, sizeof home), nullptr);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override
    {
        Editor::TearDown();
        ASSERT_EQ(chdir(home), 0);
        std::string cmd = "chmod -R u+w " + dir + " && rm -rf " + dir;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
};

inline std::string slurp(const std::string &p)
{
    std::ifstream f(p, std::ios::binary);
    if (!f) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void spit(const std::string &p, const std::string &s) { std::ofstream(p, std::ios::binary) << s; }

// Events that type a name into the file selector and press Enter, from
// time t; returns the time after them.
inline uint64_t answer(std::vector<ev> &evs, uint64_t t, const char *name)
{
    t = type(evs, t, name);
    evs.push_back({t + 10, 'k', ENTER, 0});
    return t + 60;
}

// The colour of block b at (x, y).
inline int at(block b, int x, int y) { return b[4 + y * qgetblockwidth(b) + x]; }

} // namespace ed
