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
    char buffer[MAX_LOG_LENGTH + 1];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (length < 0) {
        m_logs.Add("Error", "Log error");
        return;
    }
    m_logs.Add(category, buffer);
}

void kzDebug::_StoreLine(const std::string& category, const std::string& text) {
    if (kzDebug* debug = Get()) {
        debug->m_logs.Add(category, text.substr(0, MAX_LOG_LENGTH));
    }
}
