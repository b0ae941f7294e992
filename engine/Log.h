#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The engine's log: one line per call, to standard error unless a sink is installed.
using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);

// Replaces the destination of log lines; an empty sink restores standard error.
// Returns the sink that was installed before. Lines also come from worker threads: the sink
// is called under the log's lock, one line at a time, and must not log itself.
LogSink setLogSink(LogSink sink);

}  // namespace engine
