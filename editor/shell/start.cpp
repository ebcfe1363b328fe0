// start.cpp - start-up and shutdown, and the reveal pattern.
#include "shell/start.h"

#include "sprite.h"
#include "shell/loop.h"
#include "shell/screen.h"
#include "shell/setup.h"
#include "shell/slots.h"
#include "platform.h"
#include "qmxconfig.h"

#include <cstring>

int16_t dissolve[513];

// The reveal: every cell of a 16 x 16 tile once, by anti-diagonal from the
// top-right corner to the bottom-left, top to bottom within a diagonal.
void make_dissolve(void)
{
    int n = 0;
    dissolve[0] = 256;
    for (int d = 0; d <= 30; d++)
        for (int y = 0; y < 16; y++) {
            int x = 15 - (d - y);
            if (x < 0 || x > 15) continue;
            dissolve[1 + 2 * n] = (int16_t)x;
            dissolve[2 + 2 * n] = (int16_t)y;
            n++;
        }
}

void changepalette256(void)
{
    qloadpalette("default.pal", palette);
    qsetpalette(0, 255, palette);
}

//----------------------------------------------------------------------------
// Start-up
//----------------------------------------------------------------------------

// The setup screen of the very first run; the program ends after it.
static void firstrun(void)
{
    qsetmode(3);
    plat_print("Before you run the QMX Sprite Editor, you must first configure\n");
    plat_print("the program.  The configuration will be saved when you click\n");
    plat_print("on the exit or save config button, and you will be returned\n");
    plat_print("to the operating system.  After you have configured the\n");
    plat_print("program, you can alter the options again by clicking on the\n");
    plat_print("setup button from within the editor.\n");
    plat_print("\nPress any key to continue.\n");
    plat_getkey();
    vga256();
    changepalette256();
    draw_setup();
    mon();
    // SAVE CONFIG has written the file; left by EXIT it is written all the same
    if (!check_config() && save_config() != 0) configfailed();
    qsetmode(3);
    plat_print("Now that you've configured the QMX Sprite Editor, run the\n");
    plat_print("program again for these settings to take effect.\n\n");
    mdeinit();
    plat_exit(1);
}

// The text-mode checks and the report; ends the program unless a VGA and a
// mouse driver are present and the configuration exists.
void startup_detect(void)
{
    qsetmode(3);
    int configured = find_config();
    if (configured) load_config();
    if (!vgadetected()) {
        plat_print("Sorry, but you'll require a VGA compatible monitor and card to execute\n");
        plat_print("this program. Please go out and buy these items (they aren't that expensive!)\n");
        plat_print("\n\n\nProgram execution halted.\n");
        plat_exit(1);
    }
    plat_print("QMX SPRITE EDITOR v5.1\n");
    plat_print("A 256-colour sprite editor for VGA mode 13h\n\n");
    plat_print("System Statistics\n=================\n");
    plat_print("Video:  VGA compatible card detected\n");
    plat_print("Mouse:  ");
    int buttons = minit();
    if (buttons == 0) {
        plat_print("None\n\nNo mouse driver found. Please check to make sure everything is ready\n");
        plat_print("and try again.\n\nProgram execution halted.");
        plat_exit(1);
    }
    plat_print("Microsoft compatible %d-button\n", buttons);
    plat_print("        ");
    int type = 0, irq = 0;
    plat_mouse_info(&type, &irq);
    static const char *const names[] = {"Bus mouse", "Serial mouse", "InPort mouse", "PS/2 mouse", "Hewlett-Packard mouse"};
    if (type >= 1 && type <= 5) plat_print("%s", names[type - 1]);
    if (type != 4) plat_print(" on IRQ %d\n", irq);
    plat_delay(2000);
    if (!configured) firstrun();
}

int sprmain(void)
{
    // The host has no drive letters: the full start-up path is enough to
    // come back to; origdisk keeps the DOS drive C: for the record.
    if (plat_getcwd(origpath, sizeof origpath) != 0) strcpy(origpath, ".");
    origdisk = 3;
    startstate();
    default_config();
    make_dissolve();
    startup_detect();

    vga256();
    qinitpoly(200);
    mon();
    msetbounds(0, 0, 319, 199);
    moff();
    background = qnewblock(0, 0, 319, 199);
    clipboard = qnewblock(0, 0, 319, 199);
    if (background && clipboard) {
        qsetscreen(clipboard);
        qcls(0);
        qnormscreen();
    }
    if (!background || !clipboard) {
        qsetmode(3);
        plat_print("\nOut of memory error: Could not allocate the clipboard.\n\n");
        plat_exit(-1);
    }

    registerscreen();
    setlib("qspr.dat");
    setpassword(QMX_LIBRARY_PASSWORD);
    qsetscreen(background);
    getbuttons();
    filefont = qloadfont("little.qfn");
    drawmainscreen();
    qnormscreen();
    setlib(nullptr);
    changepalette256();
    setlib("qspr.dat");
    qdissolve(background, dissolve, 0);
    setlib(nullptr);

    qnormscreen();
    snum = 0;
    newsprite();
    mon();
    plat_answer_close(1);
    mainloop();
    plat_answer_close(0);

    moff();
    qsetscreen(background);
    qcls(0);
    qnormscreen();
    qdissolve(background, dissolve, 0);
    qfreeblock(background);
    qfreeblock(clipboard);
    qfreesprites(sprtools, 0, 89);
    qfreefont(filefont);
    mdeinit();
    qdeinitpoly();
    qsetmode(3);
    return 0;
}
