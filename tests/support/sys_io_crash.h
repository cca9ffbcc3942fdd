#pragma once

// Ends the process at once, as a kill would, when the program makes its `call`-th system call
// through the file layer (counting from 0, all kinds together), before that call is made.
// Meant for a child process made with fork.
class SysIoCrash {
public:
    static constexpr int kExitCode = 77;
    explicit SysIoCrash(int call);
    ~SysIoCrash();
    SysIoCrash(const SysIoCrash&) = delete;
    SysIoCrash& operator=(const SysIoCrash&) = delete;
};
