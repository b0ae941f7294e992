#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// When each frame of a run began and ended, in microseconds of the monotonic clock (the one a
// parent process reads before it starts the program), and whether the game was still loading
// in it. Written as text once the run is over, with the process's resident memory at that
// moment and at its peak:
//   frame INDEX BEGIN_US END_US loading|interactive
//   resident_kib N
//   peak_kib N
class FrameTimings {
public:
    explicit FrameTimings(std::function<bool()> loading);

    static std::int64_t NowMicroseconds();

    void FrameBegan();
    void FrameEnded();
    // False (after a log line) when the file cannot be written.
    bool Write(const std::string& path) const;

private:
    struct Frame {
        std::int64_t begin = 0;
        std::int64_t end = 0;
        bool loading = false;
    };

    std::function<bool()> m_loading;
    std::vector<Frame> m_frames;
};
