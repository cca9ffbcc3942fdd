/*
 * Runs a callback in a forked child under another uid and gid and sends the string it returns back
 * to the parent through a pipe.
 */
#include "support/as_user.h"

#include <sys/wait.h>
#include <unistd.h>

std::string runAsUser(uid_t user, const std::function<std::string()>& act)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        // The group changes first: after setuid the child may no longer have the right to change
        // it.
        if (::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(1);
        const std::string said = act();
        (void)::write(report[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string got;
    char piece[512];
    // Reading until end of file before waitpid keeps a child with a long answer from blocking on a
    // full pipe.
    for (long n; (n = ::read(report[0], piece, sizeof piece)) > 0;)
        got.append(piece, static_cast<size_t>(n));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    return got;
}
