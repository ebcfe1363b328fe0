// main.cpp - the program's entry: the backend linked in sets the host up,
// then the editor runs.
#include "platform.h"

int sprmain(void);

int main(int argc, char **argv)
{
    plat_init(argc, argv);
    plat_exit(sprmain());
}
