#pragma once

// SIGTERM and SIGINT ask the run to end as closing the window does: the frames stop and the
// game is left as it would be for the background. A second one ends the program at once, for
// a run that no longer comes back to its frames.
class QuitSignals {
public:
    // Before the window opens, so that SDL leaves both signals to these handlers.
    static void Catch();
    static bool Received();
};
