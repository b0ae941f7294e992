#include "kzlib/debug/kzDebug.h"

#include <cstdarg>
#include <cstdio>

#include "kzlib/core/kzLog.h"

kzDebug::kzDebug() : kzSingleton<kzDebug>("already exising kzDebug") { kzSetLogStore(&kzDebug::_StoreLine); }

kzDebug::~kzDebug() {
    if (Get() == this) {
        kzSetLogStore(nullptr);
    }
}

void kzDebug::Log(const std::string& category, const char* format, ...) {
    char buffer[MAX_LOG_LENGTH + 4];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, MAX_LOG_LENGTH + 1, format, args);
    va_end(args);
    if (length < 0) {
        kzLogError("Log error");
        buffer[0] = '\0';
    }
    m_logs.Add(category, buffer);
}

void kzDebug::_StoreLine(const std::string& category, const std::string& text) {
    if (kzDebug* debug = Get()) {
        debug->m_logs.Add(category, text.substr(0, MAX_LOG_LENGTH));
    }
}
