// help.h - the online help (help.cpp): the question-mark cursor picks a
// button or a region of the main screen, and its topic is shown from
// sprite.hlp in the start-up folder; the help button again shows the index
// of topics.
#pragma once

#include <cstdint>

extern const int16_t helpareas[14][4];  // regions of the main screen: entry i asks for topic 61 + i
extern const uint16_t helpcursor[32];   // the question-mark arrow

void onlinehelp(void);                  // help mode, from the help button
void helptopic(int topic);              // topic number `topic`, page by page
void showtopics(void);                  // the paged index of all titles
