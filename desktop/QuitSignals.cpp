#include "desktop/QuitSignals.h"

#include <SDL_hints.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t g_received = 0;

void OnSignal(int) { g_received = 1; }

}  // namespace

void QuitSignals::Catch() {
    // SDL would otherwise turn both into a quit event, which a run without a window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the default, ending the program, answers the next signal.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() { return g_received != 0; }
