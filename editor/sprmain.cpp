// sprmain.cpp - start-up, the main loop and shutdown.
#include "sprite.h"
#include "platform.h"

#include <cstring>

//----------------------------------------------------------------------------
// The editing state
//----------------------------------------------------------------------------
unsigned char spr[64][64];
unsigned char buf[64][64];
int16_t sx = 1, sy = 1, rx = 64, ry = 64;
int16_t corner = 2;
int32_t mag = 2;
int16_t max = 128, may = 128;
uint8_t col = 1, col2 = 0, drawc = 1;
int16_t excol[7] = {0, 1, 2, 3, 4, 5, 6};
int16_t tool, toolbank;
int16_t px, py, pbut;
int16_t in_color_box;
int16_t macrostate;
int16_t snum, maxsprite = 2000;
block sprites[2001];
int16_t slide = 200, oldslide = 200;
block undo;
int16_t blx, bly, blw, blh;
int32_t smag;
block background, clipboard;
unsigned char palette[768];
block sprtools[90];
int16_t ans[81], ad[81];
char origpath[128];
uint32_t origdisk;
int16_t spraysize = 6, spraydelay;
int16_t coloroff;
int16_t set_colorlock, set_sound = 1, set_backup = 1;

// The reveal: every cell of a 16 x 16 tile once, by anti-diagonal from the
// top-right corner to the bottom-left, top to bottom within a diagonal.
int16_t dissolve[513];

static void make_dissolve(void)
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

//----------------------------------------------------------------------------
// Start-up
//----------------------------------------------------------------------------

// The text-mode checks and the report; ends the program unless a VGA and a
// mouse driver are present.
static void startup_detect(void)
{
    qsetmode(3);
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
}

void readmouse(void)
{
    plat_mouse_poll();
    px = mouse.x;
    py = mouse.y;
    pbut = (int16_t)mouse.buttons;
}

void mainloop(void)
{
    do readmouse();
    while (pbut);
    while (tool != 28) {
        readmouse();
        while (plat_kbhit()) plat_getkey(); // the editor has no keyboard commands
        if (plat_close_requested()) tool = 28;
    }
    qfreesprites(sprites, 0, 2000);
}

int sprmain(void)
{
    if (plat_getcwd(origpath, sizeof origpath) != 0) strcpy(origpath, ".");
    origdisk = 3;
    make_dissolve();
    startup_detect();

    vga256();
    mon();
    for (int i = 0; i < 81; i++) {
        ans[i] = -1;
        ad[i] = 0;
    }
    for (int i = 0; i <= 2000; i++) sprites[i] = nullptr;
    msetbounds(0, 0, 319, 199);
    moff();
    background = qnewblock(0, 0, 319, 199);
    clipboard = qnewblock(0, 0, 319, 199);
    if (background && clipboard) {
        qsetscreen(clipboard);
        qcls(0);
        qnormscreen();
    }
    mag = 2;
    if (!background || !clipboard) {
        qsetmode(3);
        plat_print("\nOut of memory error: Could not allocate the clipboard.\n\n");
        plat_exit(-1);
    }

    qnormscreen();
    snum = 0;
    mon();
    plat_answer_close(1);
    mainloop();
    plat_answer_close(0);

    moff();
    qfreeblock(background);
    qfreeblock(clipboard);
    qfreesprites(sprtools, 1, 80);
    mdeinit();
    qsetmode(3);
    return 0;
}
