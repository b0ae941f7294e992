/*
 * Formats error lines and passes them to one process-wide sink, or to standard error while that is
 * empty.
 */
#include "tools/common/ToolLog.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace toolkit {

namespace {
// Built on first use, so it is ready even during static initialisation.
ToolLogSink& sink() {
    static ToolLogSink s_sink;
    return s_sink;
}
}  // namespace

void toolError(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Messages beyond 1023 characters are cut, not overrun.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line = std::string("error: ") + buffer;
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

ToolLogSink setToolLogSink(ToolLogSink newSink) {
    return std::exchange(sink(), std::move(newSink));
}

}  // namespace toolkit
