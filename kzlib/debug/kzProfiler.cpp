#include "kzlib/debug/kzProfiler.h"

#include <chrono>
#include <cstdio>

#include "kzlib/core/kzLog.h"

namespace {

// A monotonic clock: a section must not come out negative when the wall clock is set.
double nowSeconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1e6;
}

}  // namespace

void kzProfiler::Start(const std::string& name) {
    if (!m_recording) {
        return;
    }
    prof_info& info = m_frame[name];
    if (info.start != 0 || info.end != 0) {
        kzLogError("already started?");
    }
    info.start = nowSeconds();
    info.depth = m_depth++;
}

void kzProfiler::End(const std::string& name) {
    if (!m_recording) {
        return;
    }
    prof_info& info = m_frame[name];
    if (info.end != 0) {
        kzLogError("already ended?");
    }
    info.end = nowSeconds();
    --m_depth;
}

// The name is only made while recording: game modes call these for every manager every frame.
void kzProfiler::Start(kzManager* manager) {
    if (m_recording) {
        Start(_SectionName(manager));
    }
}

void kzProfiler::End(kzManager* manager) {
    if (m_recording) {
        End(_SectionName(manager));
    }
}

void kzProfiler::EndFrame() {
    m_recording = m_enabled;
    m_frame.clear();
}

std::string kzProfiler::_SectionName(kzManager* manager) {
    if (!manager->GetName().empty()) {
        return manager->GetName();
    }
    char address[32];
    std::snprintf(address, sizeof(address), "%p", static_cast<void*>(manager));
    return address;
}
