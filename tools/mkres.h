// mkres.h - what the parts of mkres share: reading the text sources and
// reporting their faults.
#pragma once

#include <string>
#include <vector>

// One line of a source, split into words; a word in double quotes keeps its
// blanks (without the quotes).
struct srcline {
    int number;                         // 1-based line number
    std::string text;                   // the line, without its end
    std::vector<std::string> word;
};

extern const char *srcname;             // the source being read, for messages
extern int srcno;                       // its line being read, 0 for none

[[noreturn]] void die(const char *fmt, ...);
std::vector<srcline> readsource(const char *path); // every line; ';' comments dropped from the words
int number(const std::string &word, int lo, int hi); // a whole number within lo..hi, else die
int isnumber(const std::string &word);

// A palette line ("N r g b" or "ramp FIRST LAST r g b r g b [r g b]") into
// pal, marking the entries it sets in seen; 0 when the line is neither.
int palline(const srcline &l, unsigned char *pal, bool *seen);

int mktitle(const char *src, const char *out);
