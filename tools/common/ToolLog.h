#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Error lines of the host tools: standard error unless a sink is installed (tests install one).
using ToolLogSink = std::function<void(const std::string& line)>;

void toolError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Returns the sink installed before; an empty sink restores standard error.
ToolLogSink setToolLogSink(ToolLogSink sink);

}  // namespace toolkit
