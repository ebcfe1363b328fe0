// main.cpp - the program's entry: the backend linked in sets the host up,
// then the editor runs.
#include "shell/start.h"
#include "platform.h"

int main(int argc, char **argv)
{
    plat_init(argc, argv);
    plat_exit(sprmain());
}
