// dispatch.h - the command dispatcher (dispatch.cpp).
#pragma once

void checkmouse(void);                  // one press, found by its place and carried out to its end
