// sprutil.cpp - the editor's widgets: arrows, the question
// box, the message panel, the hit test and the beep.
#include "sprite.h"
#include "platform.h"

// The wait cursor: three letters Z of falling size, screen mask then cursor
// mask.
static const uint16_t waitcursor[32] = {
    0x03FF, 0x03FF, 0x03FF, 0xC7FF, 0x83FF, 0x001F, 0x001F, 0xFC3F,
    0xFC1F, 0xF800, 0xF800, 0xFFE0, 0xFFE0, 0xFFE0, 0xFFFF, 0xFFFF,
    0x0000, 0x7800, 0x0800, 0x1000, 0x2000, 0x7800, 0x03C0, 0x0080,
    0x0100, 0x03C0, 0x000E, 0x0004, 0x000E, 0x0000, 0x0000, 0x0000};

// The editor's own copy of the arrow, word for word the toolkit's.
static const uint16_t normalcursor[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x000F, 0x00FF, 0x10FF, 0x787F, 0xF87F, 0xFC7F,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7FC0, 0x7E00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// 1 when the mouse record lies strictly inside the rectangle.
int16_t hitbutton(int x1, int y1, int x2, int y2)
{
    return x1 < mouse.x && mouse.x < x2 && y1 < mouse.y && mouse.y < y2;
}

// A shaft from (x1, y1) to (x2, y2) with a solid head whose apex lies one
// pixel beyond (x1, y1): up 0, down 1, left 2, right 3.
void varrow(int x1, int y1, int x2, int y2, int direction, int size)
{
    qline(x1, y1, x2, y2);
    for (int i = 0; i <= size; i++) {
        switch (direction) {
        case 0: qline(x1 - i, y1 - 1 + i, x1 + i, y1 - 1 + i); break;
        case 1: qline(x1 - i, y1 + 1 - i, x1 + i, y1 + 1 - i); break;
        case 2: qline(x1 - 1 + i, y1 - i, x1 - 1 + i, y1 + i); break;
        case 3: qline(x1 + 1 - i, y1 - i, x1 + 1 - i, y1 + i); break;
        }
    }
}

void coverscreen(void) { qcopyscreen(0, 0, 319, 199, nullptr, 0, 0, background); }
void uncoverscreen(void) { qcopyscreen(0, 0, 319, 199, background, 0, 0, nullptr); }

// The OK/CANCEL question: 1 for OK, 0 for CANCEL.
int16_t yesno(const char *message)
{
    msetbounds(45, 94, 275, 114);
    moff();
    coverscreen();
    qbutt(40, 80, 279, 120);
    qbutt(45, 94, 160, 114);
    qbutt(160, 94, 275, 114);
    qtexttransparent(0);
    for (int d = 1; d >= 0; d--) { // the dark shadow one pixel down and right, then the text
        qtextcolor(d ? 255 : 253);
        qouttextxy(49 + d, 84 + d, nullptr, message);
        qouttextxy(94 + d, 100 + d, nullptr, "OK");
        qouttextxy(192 + d, 100 + d, nullptr, "CANCEL");
    }
    beep(1300, 100);
    mon();
    mon();
    do readmouse();
    while (pbut == 0);
    int16_t answer = px < 160;
    moff();
    uncoverscreen();
    msetbounds(0, 0, 319, 199);
    mon();
    noclick();
    return answer;
}

// A one-line panel in the middle of the screen and the wait cursor; it
// stays until the caller restores the screen.  The message is a format.
void messagebox(const char *message)
{
    moff();
    int w = qgettextwidth(message, nullptr) / 2;
    qbutt(152 - w, 92, 168 + w, 108);
    qtextcolor(255);
    qtextbackground(254);
    qtexttransparent(2);
    qmxprintf(160 - w, 94, nullptr, message);
    mon();
    mouseshape(0, 0, waitcursor);
}

void restoremouseshape(void) { mouseshape(0, 0, normalcursor); }

// Starts the speaker unless SOUND is off; the caller stops it.
void qsound(int frequency)
{
    if (set_sound) plat_sound(frequency);
}

// A tone of ms milliseconds, unless SOUND is off.
void beep(int frequency, int ms)
{
    qsound(frequency);
    plat_delay(ms);
    plat_nosound();
}
