// dos.cpp - the shell and the free-memory panel.  The shell hands the
// text screen and the terminal to the user's command interpreter and,
// when it ends, puts the screen, the palette and the mouse back exactly as
// they were.
#include "shell/dos.h"

#include "sprite.h"
#include "shell/loop.h"
#include "shell/widgets.h"
#include "platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char *shellpath(void)
{
    const char *path = getenv("COMSPEC");
    if (!path || !*path) path = getenv("SHELL");
    return path && *path ? path : "/bin/sh";
}

void dosshell(void)
{
    moff();
    coverscreen();
    mdeinit();
    qsetmode(3);
    plat_print("Type 'EXIT' to return to the Quomix Sprite Editor\n\n");
    const char *path = shellpath();
    char *argv[] = {const_cast<char *>(path), nullptr};
    int id = plat_spawn(path, argv);
    if (id < 0) {
        plat_eprint("Error from spawn: %s\n", strerror(errno));
    } else {
        int status;
        while (!plat_spawn_poll(id, &status)) plat_delay(20); // the window stays alive meanwhile
    }
    vga256();
    minit();
    moff();
    uncoverscreen();
    qsetpalette(0, 255, palette);
    mon();
}

void freememory(void)
{
    moff();
    coverscreen();
    qbutt(1, 1, 318, 19);
    qtexttransparent(0);
    qtextcolor(255);
    qmxprintf(10, 4, nullptr, "Free memory:%luk", getmemfree() / 1024);
    beep(1300, 100);
    do readmouse();
    while (!pbut);
    uncoverscreen();
    mon();
    noclick();
}
