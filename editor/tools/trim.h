// trim.h - trimming and shrinking the sprites of the bank to the extent
// of their non-zero pixels, and the offer to delete an empty one.
#pragma once

#include "qmx5.h"

void trimspr(int k);                    // drop empty columns at the right and rows at the bottom
void shrinkspr(int k);                  // drop empty rows at the top and columns at the left
void trimdelete(int k);                 // "Sprite k is empty. Delete?"
void storeslot(int k, block b);         // b replaces slot k's sprite; a null b (no memory) leaves it

// The panel's commands, each behind its question.
void shrinkcurrent(void);               // button 45
void trimcurrent(void);                 // button 46
void trimall(void);                     // button 47
