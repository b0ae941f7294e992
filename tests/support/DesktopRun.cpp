#include "tests/support/DesktopRun.h"

#include <fstream>

namespace testsupport {

namespace {

bool leakCheckerFailedItself(const ToolRun& run) {
    return run.status != 0 && run.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

}  // namespace

ToolRun runDesktop(const std::string& command, const std::string& logFile) {
    ToolRun run = runTool(command, "");
    if (leakCheckerFailedItself(run)) {
        run = runTool(command, "");
    }
    if (!logFile.empty()) {
        std::ofstream(logFile, std::ios::binary) << run.output;
    }
    return run;
}

}  // namespace testsupport
