#pragma once

#include <string>

#include "tests/support/ToolRun.h"

namespace testsupport {

// Runs the desktop program through the shell: `command` holds the environment, the program and
// its arguments. What it printed is returned, and written to `logFile` when one is named.
//
// Under the sanitizer build, LeakSanitizer stops every thread at exit to scan for leaks, and on
// a heavily loaded machine its own tracer thread can crash doing so ("LeakSanitizer has
// encountered a fatal error", exit 1). That says nothing of the program, so such a run is made
// once more; any other failure stands.
ToolRun runDesktop(const std::string& command, const std::string& logFile = "");

// Runs the desktop program as runDesktop does and, once it has written readyFile (a screenshot
// of its script), sends it the signal; then waits for its end.
ToolRun signalDesktop(const std::string& command, const std::string& readyFile, int signal,
                      const std::string& logFile = "");

}  // namespace testsupport
