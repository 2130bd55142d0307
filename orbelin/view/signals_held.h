#pragma once
// Ctrl+C or a hang-up in the middle of replacing a file would end the program
// with the old file already gone, the new one incomplete or a temporary name
// left behind: while one of these lives, those signals wait on the calling
// thread and end the program right after.
#include <csignal>
#include <pthread.h>

namespace orbelin {

class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace orbelin
