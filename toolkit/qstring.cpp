// qstring.cpp - the line editor: edits a short text in place in the ROM
// font, with a flashing cursor, insert and overwrite, an allowed set of
// characters and a length limit.
#include "qmx5.h"
#include "patch.h"
#include "platform.h"

#include <cstring>
#include <string>

QMX_PATCH("qstring", 1.0f);

enum {
    K_BACKSPACE = 8,
    K_ENTER = 13,
    K_ESCAPE = 27,
    K_HOME = 256 + 0x47,
    K_LEFT = 256 + 0x4B,
    K_RIGHT = 256 + 0x4D,
    K_END = 256 + 0x4F,
    K_INSERT = 256 + 0x52,
    K_DELETE = 256 + 0x53,
};

// The key as the editor numbers it: the character code, or 256 plus the
// scan code for a key without one.
static int read_key(void)
{
    int k = plat_getkey();
    return k & 0xFF ? k & 0xFF : 256 + (k >> 8 & 0xFF);
}

// Edits buffer (room for maxlength + 1 bytes) at (x, y) until Enter or
// Escape; Escape puts back the text given on entry.
void qstring(int x, int y, char *buffer, const char *allowed, int maxlength)
{
    const std::string saved = buffer;
    int cursor = 0, len = (int)saved.size(), insert = 0;
    for (;;) {
        qsetcolor(fore);
        qouttextxy(x, y, nullptr, buffer);
        xc = (int16_t)(x + 8 * cursor);
        yc = (int16_t)y;
        while (!plat_kbhit()) qflashcursor();
        int key = read_key(), oldlen = len;
        switch (key) {
        case K_HOME: cursor = 0; break;
        case K_END: cursor = len; break;
        case K_LEFT: if (cursor > 0) cursor--; break;
        case K_RIGHT: if (cursor < len) cursor++; break;
        case K_INSERT:
            insert = !insert;
            if (insert) qsetcursor(6, 7);
            else qsetcursor(0, 7);
            break;
        case K_DELETE:
            if (cursor < len) {
                memmove(buffer + cursor, buffer + cursor + 1, (size_t)(len - cursor));
                len--;
            }
            break;
        case K_BACKSPACE:
            if (cursor > 0) {
                memmove(buffer + cursor - 1, buffer + cursor, (size_t)(len - cursor + 1));
                cursor--;
                len--;
            }
            break;
        case K_ESCAPE: memcpy(buffer, saved.c_str(), saved.size() + 1); return;
        case K_ENTER: break;
        default:
            if (key < 32 || key > 126) break;
            if (allowed && *allowed && !strchr(allowed, key)) break;
            if (insert) {
                if (len < maxlength) {
                    memmove(buffer + cursor + 1, buffer + cursor, (size_t)(len - cursor));
                    buffer[cursor++] = (char)key;
                    len++;
                }
            } else if (len <= maxlength && cursor < maxlength) {
                buffer[cursor++] = (char)key;
                if (cursor > len) len = cursor;
            }
        }
        if (len < oldlen) { // the shorter text leaves its old last cell
            qsetcolor(back);
            qbar(x + 8 * oldlen - 8, y, x + 8 * oldlen, y + 7);
        }
        buffer[len] = 0;
        if (key == K_ENTER) return;
    }
}
