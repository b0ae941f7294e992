#include "kzlib/core/kzLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace {

std::atomic<kzLogStore> g_store{nullptr};

std::string formatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        return "Log error";
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

void write(const std::string& category, const std::string& text) {
    engine::log(category + ": " + text);
    if (kzLogStore store = g_store.load()) {
        store(category, text);
    }
}

}  // namespace

void kzLog(const std::string& category, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatV(format, args);
    va_end(args);
    write(category, text);
}

void kzLogError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatV(format, args);
    va_end(args);
    write("Error", text);
}

void kzSetLogStore(kzLogStore store) { g_store.store(store); }
