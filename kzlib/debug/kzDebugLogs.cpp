#include "kzlib/debug/kzDebugLogs.h"

#include "kzlib/core/kzGame.h"

void kzDebugLogs::Add(const std::string& category, const std::string& text) {
    const int frame = kzGame::Get() != nullptr ? kzGame::Get()->GetFrameCounter() : 0;
    m_lines.push_back({frame, category, text});
}

void kzDebugLogs::Clear() { m_lines.clear(); }
