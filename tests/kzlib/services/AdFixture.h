#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzAdPlatform.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsGoogleAds.h"
#include "kzlib/services/kzAnalytics.h"

namespace adtest {

// The words of what an ads test observes, joined by blanks: bridge commands ("init rewarded"),
// "ads" analytics events ("rewarded INITIALIZING Success") and the listener's events
// ("rewarded reward").
using Lines = std::vector<std::string>;

inline const char* EventName(kzAdsEvent event) {
    switch (event) {
        case kzAdsEvent::fullscreen_ad_visible:
            return "fullscreen_ad_visible";
        case kzAdsEvent::closed_ad:
            return "closed_ad";
        case kzAdsEvent::reward:
            return "reward";
    }
    return "?";
}

// The "ads" events sent since the last call: the values of their parameters in order.
inline Lines TakeAdsEvents() {
    Lines lines;
    for (const engine::AnalyticsHost::Event& event : engine::AnalyticsHost::instance().events("ads")) {
        std::string line;
        for (const engine::AnalyticsHost::Param& param : event.params) {
            line += (line.empty() ? "" : " ") + std::get<std::string>(param.value);
        }
        lines.push_back(line);
    }
    engine::AnalyticsHost::instance().clear();
    return lines;
}

// An ads manager (listener, forced state) and the analytics manager, with the hosts emptied.
class AdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::JavaHost::instance().reset();
        engine::AnalyticsHost::instance().clear();
        kzGame::_googleplay_instant.Set(false);
        ads._listener = [this](kzAdType type, kzAdsEvent event) {
            heard.push_back(kzAdBase::AdTypeStr(type) + " " + EventName(event));
        };
    }
    void TearDown() override { kzGame::_googleplay_instant.Set(false); }

    // The ad commands sent since the last call.
    static Lines Commands() {
        Lines lines;
        for (const engine::JavaHost::Command& command : engine::JavaHost::instance().received("kzAdsGoogleAds")) {
            std::string line;
            for (const std::string& arg : command.args) {
                line += (line.empty() ? "" : " ") + arg;
            }
            lines.push_back(line);
        }
        engine::JavaHost::instance().clearReceived();
        return lines;
    }

    static Lines AdsEvents() { return TakeAdsEvents(); }

    Lines Heard() {
        Lines lines;
        lines.swap(heard);
        return lines;
    }

    kzAnalytics analytics;
    kzAds ads;
    Lines heard;
};

}  // namespace adtest
