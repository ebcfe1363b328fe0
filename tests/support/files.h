// files.h - files for the tests: a scratch folder that is the editor's
// start-up folder and the current folder while a test runs, and whole
// files read and written.
#pragma once

#include "sprite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace files {

inline std::string slurp(const std::string &name)
{
    std::string s;
    if (FILE *f = fopen(name.c_str(), "rb")) {
        char b[4096];
        for (size_t n; (n = fread(b, 1, sizeof b, f)) > 0;) s.append(b, n);
        fclose(f);
    }
    return s;
}

inline void spit(const std::string &name, const std::string &bytes)
{
    FILE *f = fopen(name.c_str(), "wb");
    ASSERT_TRUE(f) << name;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// A scratch folder that is the editor's start-up folder (its own files
// live there) and the current folder; both come back afterwards.
struct homedir {
    std::string path, oldcwd;
    char oldorig[sizeof origpath];
    homedir()
    {
        char t[] = "/tmp/qspr_home_XXXXXX";
        path = mkdtemp(t);
        char c[4096];
        oldcwd = getcwd(c, sizeof c) ? c : ".";
        memcpy(oldorig, origpath, sizeof origpath);
        snprintf(origpath, sizeof origpath, "%s", path.c_str());
        if (chdir(path.c_str()) != 0) ADD_FAILURE() << "chdir " << path;
    }
    ~homedir()
    {
        if (chdir(oldcwd.c_str()) != 0) ADD_FAILURE() << "chdir back";
        memcpy(origpath, oldorig, sizeof origpath);
        std::string cmd = "rm -rf '" + path + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }
    std::string file(const std::string &name) const { return path + "/" + name; }
};

} // namespace files
