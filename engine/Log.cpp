#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Never destroyed: worker threads that the static caches stop at exit may still log.
std::mutex& logMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

LogSink& currentSink() {
    static auto* sink = new LogSink();
    return *sink;
}

}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex());
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace engine
