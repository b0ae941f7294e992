/*
 * Formats printf-style lines and sends each one to the engine's log and, when one is installed, to
 * a store function. Both public loggers pass their arguments through logV, which formats them and
 * hands the finished text to write. The store pointer is atomic, so it can be set while other
 * threads log.
 */
#include "kzlib/core/kzLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace {

std::atomic<kzLogStore> g_store{nullptr};

std::optional<std::string> formatV(const char* format, va_list args) {
    va_list copy;
    // Measuring consumes the argument list, so it works on a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        return std::nullopt;
    }
    // One more for the terminating null: "abc" measures 3 and needs 4, and the null stays out of
    // the returned string.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

void write(const std::string& category, const std::string& text) {
    engine::log(category + ": " + text);
    // Loaded once, so the pointer tested is the pointer called even if it is replaced meanwhile.
    if (kzLogStore store = g_store.load()) {
        store(category, text);
    }
}

// A line that cannot be formatted is reported as a formatting error of its own.
void logV(const std::string& category, const char* format, va_list args) {
    const std::optional<std::string> text = formatV(format, args);
    if (text) {
        write(category, *text);
    } else {
        write("Error", "Log error");
    }
}

}  // namespace

void kzLog(const std::string& category, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logV(category, format, args);
    va_end(args);
}

void kzLogError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logV("Error", format, args);
    va_end(args);
}

void kzSetLogStore(kzLogStore store) { g_store.store(store); }
