#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// What `act` returns when run in a child process as the user (and group) `user`; empty when the
// child could not become that user. Needs root.
std::string runAsUser(uid_t user, const std::function<std::string()>& act);
