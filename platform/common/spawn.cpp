// spawn.cpp - running another program while the editor waits: the child
// is started from a path with an argument list, the editor ignores the
// terminal's interrupt and quit keys until it has ended, and the child
// takes them as usual.
#include "host.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

static struct sigaction oldint, oldquit; // the editor's own, kept while a child runs
static int children;

static void ignore_keys(void)
{
    if (children++) return;
    struct sigaction ign = {};
    ign.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ign, &oldint);
    sigaction(SIGQUIT, &ign, &oldquit);
}

static void restore_keys(void)
{
    if (children <= 0 || --children) return;
    sigaction(SIGINT, &oldint, nullptr);
    sigaction(SIGQUIT, &oldquit, nullptr);
}

int host_spawn(const char *path, char *const argv[], int nullin)
{
    posix_spawnattr_t at;
    posix_spawn_file_actions_t fa;
    if (posix_spawnattr_init(&at) != 0) return -1;
    if (posix_spawn_file_actions_init(&fa) != 0) {
        posix_spawnattr_destroy(&at);
        return -1;
    }
    sigset_t keys, none;
    sigemptyset(&keys);
    sigaddset(&keys, SIGINT);
    sigaddset(&keys, SIGQUIT);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&at, &keys); // ignored here, default there
    posix_spawnattr_setsigmask(&at, &none);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (nullin) posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    ignore_keys(); // before the start: a key pressed at once must not reach the editor
    pid_t pid = -1;
    int rc = posix_spawn(&pid, path, &fa, &at, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    if (rc != 0) {
        restore_keys();
        errno = rc;
        return -1;
    }
    return (int)pid;
}

int host_spawn_poll(int id, int *status, int wait)
{
    int st = 0;
    pid_t r;
    do r = waitpid((pid_t)id, &st, wait ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0) return 0;
    restore_keys();
    if (r < 0) *status = -1; // not our child (any more)
    else *status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return 1;
}
