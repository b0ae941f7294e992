#pragma once

#include <map>
#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Times named, nested sections of a frame. Recording follows the enabled flag one frame late
// (at EndFrame); while not recording, Start and End return at once.
class kzProfiler : public kzManager, public kzSingleton<kzProfiler> {
public:
    struct prof_info {
        double start = 0;
        double end = 0;
        int depth = 0;
    };

    static constexpr const char* ID_ALL = "all";

    void Start(const std::string& name);
    void End(const std::string& name);
    // The section named after the manager, or after its address when it has no name.
    void Start(kzManager* manager);
    void End(kzManager* manager);

    // Closes the frame being recorded and starts recording when profiling is enabled.
    void EndFrame();

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsRecording() const { return m_recording; }
    const std::map<std::string, prof_info>& GetFrame() const { return m_frame; }

private:
    static std::string _SectionName(kzManager* manager);

    int m_depth = 0;
    std::map<std::string, prof_info> m_frame;
    bool m_recording = false;
    bool m_enabled = false;
};
