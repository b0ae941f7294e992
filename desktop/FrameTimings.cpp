/*
 * Keeps one record per frame in memory and turns them into text only in Write, so that no file is
 * written between frames. FrameBegan opens a record and FrameEnded completes the newest one, so
 * the calls have to alternate.
 */
#include "desktop/FrameTimings.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when the system has none.
long StatusKib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        // In a line such as "VmRSS:  1234 kB" the colon is part of the first word, and the number
        // is the word after it.
        if (word == key + ":") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace

FrameTimings::FrameTimings(std::function<bool()> loading) : m_loading(std::move(loading)) {}

std::int64_t FrameTimings::NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameTimings::FrameBegan() { m_frames.push_back(Frame{NowMicroseconds(), 0, false}); }

void FrameTimings::FrameEnded() {
    if (m_frames.empty()) {
        return;
    }
    m_frames.back().end = NowMicroseconds();
    // Asked after the end is stamped, so the question adds nothing to the frame's time, and the
    // frame in which loading finishes counts as interactive.
    m_frames.back().loading = m_loading();
}

bool FrameTimings::Write(const std::string& path) const {
    std::ostringstream text;
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        const Frame& frame = m_frames[i];
        text << "frame " << i << ' ' << frame.begin << ' ' << frame.end << ' '
             << (frame.loading ? "loading" : "interactive") << '\n';
    }
    text << "resident_kib " << StatusKib("VmRSS") << '\n';
    text << "peak_kib " << StatusKib("VmHWM") << '\n';
    if (!engine::FileUtils::getInstance().writeStringToFile(text.str(), path)) {
        engine::log("desktop: cannot write the frame timings " + path);
        return false;
    }
    return true;
}
