// widgets.cpp - the editor's widgets: arrows, the question box, the message
// panels, the hit test and the beep, and covering the main screen.
#include "shell/widgets.h"

#include "sprite.h"
#include "shell/loop.h"
#include "platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

void covered(int on)
{
    moff();
    if (on) coverscreen();
    else uncoverscreen();
    mon();
}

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

// The widest line a panel in the middle of the screen may hold: its
// outline then runs from x 0 to 319.
enum { PANELROOM = 300 };

// The reason broken into lines of at most PANELROOM pixels, between words
// where it can be, inside words where one is longer than a line.
static std::vector<std::string> wrap(const char *why)
{
    std::vector<std::string> lines(1);
    for (const char *p = why; *p;) {
        size_t word = strcspn(p, " ") + (p[strcspn(p, " ")] == ' ');
        std::string &last = lines.back();
        std::string tried = last + std::string(p, word);
        while (!tried.empty() && tried.back() == ' ') tried.pop_back();
        if (qgettextwidth(tried.c_str(), nullptr) <= PANELROOM) {
            last.append(p, word);
            p += word;
        } else if (!last.empty()) {
            lines.emplace_back();
        } else { // a word wider than the panel: as much as fits
            size_t n = 1;
            while (n < word && qgettextwidth(std::string(p, n + 1).c_str(), nullptr) <= PANELROOM) n++;
            last.assign(p, n);
            lines.emplace_back();
            p += n;
        }
    }
    for (std::string &l : lines)
        while (!l.empty() && l.back() == ' ') l.pop_back();
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// A failure on a panel that fits the screen, for 2 s, with the wait cursor:
// "what: why" on one line when it fits, else "what:" above the reason
// broken into lines, the panel centred on the screen.  The caller has
// hidden the cursor and restores the screen and the cursor afterwards.
void failmessage(const char *what, const char *why)
{
    char text[256];
    snprintf(text, sizeof text, "%s: %s", what, why);
    for (char *p = text; *p; p++)
        if (*p == '%') *p = ' '; // the one-line panel's text is a format
    if (qgettextwidth(text, nullptr) <= PANELROOM) {
        messagebox(text);
        plat_delay(2000);
        return;
    }
    std::vector<std::string> lines = wrap(why);
    lines.insert(lines.begin(), std::string(what) + ":");
    int w = 0, n = (int)lines.size();
    for (const std::string &l : lines) w = std::max(w, qgettextwidth(l.c_str(), nullptr) / 2);
    // as the one-line panel, 10 pixels more for every further line
    int top = 100 - (10 * n + 6) / 2;
    moff();
    qbutt(152 - w, top, 168 + w, top + 10 * n + 6);
    qtextcolor(255);
    qtextbackground(254);
    qtexttransparent(2);
    for (int i = 0; i < n; i++) qouttextxy(160 - w, top + 2 + 10 * i, nullptr, lines[i].c_str());
    mon();
    mouseshape(0, 0, waitcursor);
    plat_delay(2000);
}

void restoremouseshape(void) { mouseshape(0, 0, normalcursor); }

void flash(const place &p) { qxorbox(p.x1, p.y1, p.x2, p.y2, 128); }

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
