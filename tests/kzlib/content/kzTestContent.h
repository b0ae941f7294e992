#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "kzlib/content/kzContent.h"

namespace kztest {

// A content that records its calls (and whether it was prefetched). An asynchronous one stays
// loading after Load until Finish; loadTime makes Load take at least that long.
class TestContent : public kzContent {
public:
    TestContent(std::vector<std::string>& log, const char* name, bool keep = false, float duration = 0,
                bool async = false)
        : kzContent(name, keep, duration), m_log(log), m_async(async) {}

    void Load() override {
        m_log.push_back(GetName() + ".Load");
        std::this_thread::sleep_for(loadTime);
        kzContent::Load();
        if (m_async) {
            _SetState(LOADING);
        }
    }
    void LoadUpdate(float dt) override {
        m_log.push_back(GetName() + ".LoadUpdate");
        kzContent::LoadUpdate(dt);
    }
    void Unload() override {
        m_log.push_back(GetName() + ".Unload");
        kzContent::Unload();
    }

    void Prefetch() override { prefetched = true; }

    void Finish() { _SetState(LOADED); }

    std::chrono::milliseconds loadTime{0};
    bool prefetched = false;

private:
    std::vector<std::string>& m_log;
    bool m_async;
};

}  // namespace kztest
