// setup.cpp - the three settings and razozav.cfg, the setup screen and
// the title screen.
#include "shell/setup.h"

#include "sprite.h"
#include "files/fileutil.h"
#include "shell/widgets.h"
#include "platform.h"
#include "qmxconfig.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// razozav.cfg in the start-up folder, wherever the file selector has moved
// the current folder since.  The buffer holds any origpath with the name.
static const char *cfgname(void)
{
    static char name[sizeof origpath + 16];
    homefile("razozav.cfg", name, sizeof name);
    return name;
}

void default_config(void)
{
    set_colorlock = 0;
    set_sound = 1;
    set_backup = 1;
    coloroff = 0;
}

int16_t find_config(void)
{
    FILE *f = fopen(cfgname(), "rb");
    if (!f) return 0;
    fclose(f);
    return 1;
}

// Reads the three 16-bit fields in order; fields beyond a short file's end
// keep their values.
void load_config(void)
{
    FILE *f = fopen(cfgname(), "rb");
    if (!f) return;
    int16_t *fields[3] = {&set_colorlock, &set_sound, &set_backup};
    unsigned char b[2];
    for (int16_t *v : fields)
        if (fread(b, 1, 2, f) == 2) *v = (int16_t)(b[0] | b[1] << 8);
    fclose(f);
    coloroff = set_colorlock;
}

// Written beside the old file and renamed over it when whole.
int save_config(void)
{
    const int16_t fields[3] = {set_colorlock, set_sound, set_backup};
    unsigned char b[6];
    for (int i = 0; i < 3; i++) {
        b[2 * i] = (unsigned char)(fields[i] & 255);
        b[2 * i + 1] = (unsigned char)(fields[i] >> 8 & 255);
    }
    plat_newfile nf;
    if (plat_create(cfgname(), &nf) != 0) return -1;
    return plat_commit(&nf, fwrite(b, 1, sizeof b, nf.f) == sizeof b);
}

// A configuration that cannot be written, over the setup screen.
void configfailed(void)
{
    moff();
    failmessage("Save failed", strerror(errno));
    restoremouseshape();
    mon();
}

// A toggle button with its value, at the row of label y.
static void drawtoggle(int y, int16_t value)
{
    qbutt(125, y - 1, 148, y + 9);
    qtextcolor(255);
    qtexttransparent(0);
    if (value) qouttextxy(129, y + 1, nullptr, "ON");
    else qouttextxy(126, y + 1, nullptr, "OFF");
}

void draw_setup(void)
{
    qcls(0);
    qbutt(0, 0, 319, 22);
    qbutt(0, 23, 319, 73);
    qbutt(0, 74, 319, 199);
    qtextcolor(255);
    qtexttransparent(0);
    qouttextxy(103, 5, nullptr, "SPRITE EDITOR");
    qouttextxy(107, 13, nullptr, "SETUP SCREEN");
    qouttextxy(11, 84, nullptr, "COLOR LOCK");
    qouttextxy(11, 98, nullptr, "SOUND");
    qouttextxy(11, 112, nullptr, "CREATE BACKUPS");
    drawtoggle(84, set_colorlock);
    drawtoggle(98, set_sound);
    drawtoggle(112, set_backup);
    qbutt(21, 179, 118, 189);
    qouttextxy(28, 181, nullptr, "SAVE CONFIG");
    qbutt(258, 179, 298, 189);
    qouttextxy(264, 181, nullptr, "EXIT");
}

// Flips a setting (any non-zero value counts as ON) and redraws its button.
static void toggle(int16_t *value, int y)
{
    *value = *value == 0 ? 1 : 0;
    moff();
    drawtoggle(y, *value);
    mon();
}

int16_t check_config(void)
{
    int16_t saved = 0;
    for (int done = 0; !done;) {
        do plat_mouse_poll();
        while (mouse.buttons == 0);
        if (hitbutton(125, 83, 148, 93)) {
            toggle(&set_colorlock, 84);
            coloroff = set_colorlock;
        }
        if (hitbutton(125, 97, 148, 107)) toggle(&set_sound, 98);
        if (hitbutton(125, 111, 148, 121)) toggle(&set_backup, 112);
        if (hitbutton(21, 179, 118, 189)) {
            if (save_config() != 0) configfailed();
            saved = 1;
            done = 1;
        }
        if (hitbutton(258, 179, 298, 189)) done = 1;
        if (mouse.buttons == 1) noclick();
        else plat_delay(13); // a held right button toggles again
    }
    return saved;
}

// The setup button: the panel has hidden the cursor for the screen copy,
// and one show makes it visible on the setup screen.
void do_setup(void)
{
    coverscreen();
    draw_setup();
    mon();
    check_config();
    covered(0);
}

// The title picture from the data library, faded in and out over the
// screen it saves and restores.
void registerscreen(void)
{
    unsigned char titlepal[768] = {0}, black[768] = {0};
    char here[4096];
    moff();
    coverscreen();
    qnormscreen();
    qcls(0);
    int wayback = plat_getcwd(here, sizeof here) == 0;
    plat_chdir(origpath);
    setlib("qspr.dat");
    setpassword(QMX_LIBRARY_PASSWORD);
    block title = qloadpcx("qspr.pcx", titlepal);
    qsetpalette(0, 255, black);
    qputblock(0, 0, title, 0);
    qfreeblock(title);
    qfade_in(0, 255, 2, titlepal);
    beep(1300, 100);
    plat_delay(2000);
    qnormscreen();
    qclip(0, 0, 319, 199);
    qfade_out(0, 255, 2, titlepal);
    qputblock(0, 0, background, 0);
    mon();
    msetbounds(0, 0, 319, 199);
    qfade_in(0, 255, 2, palette);
    setlib(nullptr);
    if (wayback) plat_chdir(here);
}
