#pragma once

#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/debug/kzDebugLogs.h"

// The debug manager: from its construction on, every framework log line reaches its store.
class kzDebug : public kzManager, public kzSingleton<kzDebug> {
public:
    // A stored text is cut to this many characters.
    static constexpr size_t MAX_LOG_LENGTH = 2044;

    kzDebug();
    ~kzDebug() override;

    // Stores one line without writing it to the engine's log (the framework's log call does that).
    void Log(const std::string& category, const char* format, ...) __attribute__((format(printf, 3, 4)));

    kzDebugLogs& GetLogs() { return m_logs; }

private:
    static void _StoreLine(const std::string& category, const std::string& text);

    kzDebugLogs m_logs;
};
