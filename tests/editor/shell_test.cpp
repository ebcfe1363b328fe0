// The shell and the free-memory panel: the program chosen, run from its
// path while the editor ignores the terminal's interrupt key, the editor
// back exactly as it was, a program that cannot start, and the memory
// figure in kilobytes.
#include "edtest.h"
#include "support/files.h"
#include "shell/dos.h"

#include <csignal>
#include <sys/stat.h>

namespace {

using namespace ed;
using namespace files;

struct Shell : ::testing::Test {
    homedir home;
    std::string comspec, shell;
    int hadcomspec = 0, hadshell = 0;
    void SetUp() override
    {
        fresh();
        if (const char *c = getenv("COMSPEC")) comspec = c, hadcomspec = 1;
        if (const char *s = getenv("SHELL")) shell = s, hadshell = 1;
    }
    void TearDown() override
    {
        if (hadcomspec) setenv("COMSPEC", comspec.c_str(), 1);
        else unsetenv("COMSPEC");
        if (hadshell) setenv("SHELL", shell.c_str(), 1);
        else unsetenv("SHELL");
        hl_memfree(0);
        fresh();
    }
    std::string program(const char *name, const std::string &body)
    {
        std::string path = home.file(name);
        spit(path, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }
};

std::vector<uint8_t> dac()
{
    std::vector<uint8_t> d(768);
    for (int i = 0; i < 256; i++) plat_dac_read(i, &d[3 * i]);
    return d;
}

TEST_F(Shell, TheInterpreterIsComspecThenShellThenBinSh)
{
    struct {
        const char *comspec, *shell, *want;
    } cases[] = {{"/x/cmd", "/bin/bash", "/x/cmd"}, {nullptr, "/bin/bash", "/bin/bash"},
                 {"", "/bin/zsh", "/bin/zsh"},      {nullptr, nullptr, "/bin/sh"},
                 {"", "", "/bin/sh"}};
    for (auto &c : cases) {
        if (c.comspec) setenv("COMSPEC", c.comspec, 1);
        else unsetenv("COMSPEC");
        if (c.shell) setenv("SHELL", c.shell, 1);
        else unsetenv("SHELL");
        EXPECT_STREQ(shellpath(), c.want);
    }
}

TEST_F(Shell, TheEditorComesBackAsItWas)
{
    // the program: reads its standard input (nothing, not the terminal),
    // makes a file, and sends the interrupt key's signal to the editor,
    // which ignores it while the program runs
    setenv("COMSPEC", program("cmd", "cat > input.txt\necho ran > made.txt\nkill -INT $PPID\n").c_str(), 1);
    for (int i = 0; i < 768; i++) palette[i] = (unsigned char)(i * 7 % 64);
    qsetpalette(0, 255, palette);
    sprites[0] = solid(10, 10, 33);
    newsprite();
    auto before = screen();
    auto colours = dac();
    struct sigaction was;
    sigaction(SIGINT, nullptr, &was);
    testing::internal::CaptureStdout();
    moff(); // as the panel calls it
    dosshell();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Type 'EXIT' to return to the Quomix Sprite Editor\n\n"), std::string::npos);
    EXPECT_EQ(slurp(home.file("made.txt")), "ran\n");
    EXPECT_EQ(slurp(home.file("input.txt")), "");
    EXPECT_EQ(plat_getmode(), 0x13);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(dac(), colours);
    EXPECT_EQ(mdrv.shown, -1); // hidden once, as the panel left it
    char cwd[4096];
    EXPECT_EQ(std::string(getcwd(cwd, sizeof cwd)), home.path);
    struct sigaction now;
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, was.sa_handler); // the editor's own handling is back
}

TEST_F(Shell, AProgramThatCannotStartIsNamedOnTheErrorOutput)
{
    setenv("COMSPEC", home.file("no-such-program").c_str(), 1);
    auto before = screen();
    testing::internal::CaptureStderr();
    dosshell();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Error from spawn: No such file or directory\n");
    EXPECT_EQ(screen(), before);
    // a command line is not a path: nothing runs
    setenv("COMSPEC", "/bin/sh -c 'touch x'", 1);
    testing::internal::CaptureStderr();
    dosshell();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error from spawn: No such file or directory\n");
    EXPECT_EQ(slurp(home.file("x")), "");
}

TEST_F(Shell, FreeMemoryIsShownInKilobytesUntilAClick)
{
    hl_memfree(600000);
    auto before = screen();
    playsnaps(click(300, 50, 50), {150});
    uint64_t start = hl_now();
    freememory();
    EXPECT_GE(hl_now() - start, 300u);
    EXPECT_TRUE(textis(snaps()[0].screen, 10, 4, 255, "Free memory:585k"));
    EXPECT_EQ(snaps()[0].screen[2 * 320 + 100], 254); // on a raised panel
    EXPECT_EQ(heard(), 1300);
    EXPECT_EQ(screen(), before);
}

} // namespace
