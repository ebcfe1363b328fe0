// sprmain.cpp - start-up, the main loop and shutdown.
#include "sprite.h"
#include "platform.h"
#include "qmxconfig.h"

#include <cstring>

// Starts the editor and runs it to the end. Text-mode checks for a VGA and a mouse driver come
// first; a first run shows the setup screen, saves it and exits. Otherwise the main screen is
// drawn into the background block, revealed with the dissolve pattern, and the event loop runs
// until tool becomes 28. Then every block, sprite and font is freed and text mode is restored.
// make_dissolve must fill the pattern before either qdissolve call.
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
    // The setup screen needs the graphics mode, the default palette and a visible cursor.
    vga256();
    changepalette256();
    draw_setup();
    mon();
    check_config();
    save_config();
    qsetmode(3);
    plat_print("Now that you've configured the QMX Sprite Editor, run the\n");
    plat_print("program again for these settings to take effect.\n\n");
    mdeinit();
    // Exits with 1, so the editor never starts on a configuration made in this run.
    plat_exit(1);
}

// The text-mode checks and the report; ends the program unless a VGA and a
// mouse driver are present and the configuration exists.
void startup_detect(void)
{
    qsetmode(3);
    // A found configuration is loaded at once; a missing one sends the program to firstrun after
    // the report.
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
    // minit gives the button count; 0 means no driver, and the program ends.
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
    // Types 1 to 5 index names by type - 1, so type 4 prints "PS/2 mouse"; any other type prints
    // no name.
    if (type >= 1 && type <= 5) plat_print("%s", names[type - 1]);
    if (type != 4) plat_print(" on IRQ %d\n", irq);
    // Two seconds to read the report before the screen changes.
    plat_delay(2000);
    if (!configured) firstrun();
}

void mainloop(void)
{
    // Waits for every button to be released, so a press still held from start-up is not taken as a
    // click.
    do readmouse();
    while (pbut);
    do {
        readmouse();
        // The palette grid of 32 x 8 cells. The cursor is hidden once on entry and shown once on
        // leaving, and in_color_box keeps the moff and mon calls paired.
        if (px > 1 && px < 97 && py > 132 && py < 165) {
            if (!in_color_box) {
                in_color_box = 1;
                moff();
            }
            highlight_color();
        } else if (in_color_box) {
            mon();
            in_color_box = 0;
        }
        if (pbut) checkmouse();
        if (plat_kbhit()) plat_getkey(); // the editor has no keyboard commands
        // A close request from the host runs the quit question. Only OK sets tool to 28; CANCEL
        // sets it to 0, and the loop goes on.
        if (tool != 28 && plat_close_requested()) pressbutton(28);
    } while (tool != 28);
    qfreesprites(sprites, 0, 2000);
}

int sprmain(void)
{
    // The host has no drive letters: the full start-up path is enough to
    // come back to; origdisk keeps the DOS drive C: for the record.
    if (plat_getcwd(origpath, sizeof origpath) != 0) strcpy(origpath, ".");
    origdisk = 3;
    make_dissolve();
    startup_detect();

    vga256();
    qinitpoly(200);
    mon();
    for (int i = 0; i < 81; i++) {
        ans[i] = -1;
        ad[i] = 0;
    }
    // Slots 0 to 2000 start empty, which newsprite shows as "EMPTY".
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
    // mag is set first, but the program exits if either full-screen block failed.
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
    // The library is unset while default.pal is read, then set again for the reveal.
    setlib(nullptr);
    changepalette256();
    setlib("qspr.dat");
    qdissolve(background, dissolve, 0);
    setlib(nullptr);

    qnormscreen();
    snum = 0;
    newsprite();
    mon();
    // Host close requests are answered only while the loop runs.
    plat_answer_close(1);
    mainloop();
    plat_answer_close(0);

    moff();
    qsetscreen(background);
    qcls(0);
    qnormscreen();
    // Dissolves the display to the cleared background before the blocks are freed.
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
