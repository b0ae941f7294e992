/*
 * Checks rules the service classes share, and small rules of single services, without launching a
 * game. A table runs the singletons through the same life cycle by way of the TwoInstances
 * template, and the log tells whether a second instance was reported. The other tests build a
 * service on the stack, call it directly and read its state, the captured log or the recorded
 * analytics events. Network stands in for an ad provider and remembers the mute calls passed to
 * it.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/host/AnalyticsHost.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsPlatform.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzConfig.h"
#include "kzlib/services/kzFirebase.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzKochava.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/services/kzNet.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/services/kzShare.h"
#include "tests/support/LogCapture.h"

namespace {

struct SingletonCase {
    const char* name;
    const char* duplicateMessage;
    // Makes two instances in turn and tells whether Get pointed at each one while it was newest.
    std::function<bool()> twoInstances;
};

// Wraps the check in a function object, so that classes with no common base fit in one table. T
// needs a default constructor and a static Get.
template <class T>
std::function<bool()> TwoInstances() {
    return [] {
        T first;
        bool ok = T::Get() == &first;
        {
            T second;
            // The second instance takes over even though the first is still alive and the clash is
            // reported.
            ok = ok && T::Get() == &second;
        }
        // Destroying the newest instance leaves Get at null; it does not go back to the first one,
        // which is still alive here. Code that makes a second instance for a while therefore loses
        // the singleton afterwards.
        return ok && T::Get() == nullptr;
    };
}

TEST(kzServices, EachSingletonReportsASecondInstanceAndHandsOver) {
    const SingletonCase cases[] = {
        {"kzCloudSave", "already existing singleton", TwoInstances<kzCloudSave>()},
        {"kzGPG", "already existing singleton", TwoInstances<kzGPG>()},
        {"kzFirebase", "already existing kzFirebase singleton", TwoInstances<kzFirebase>()},
        {"kzAnalytics", "already existing singleton", TwoInstances<kzAnalytics>()},
        {"kzKochava", "kochava already there", TwoInstances<kzKochava>()},
        {"kzAds", "already existing singleton", TwoInstances<kzAds>()},
        {"kzNet", "already existing singleton kzNet", TwoInstances<kzNet>()},
        {"kzMoreGames", "already singleton", TwoInstances<kzMoreGames>()},
        {"kzNotifications", "already existing singleton", TwoInstances<kzNotifications>()},
        {"kzShare", "already manager kzShare", TwoInstances<kzShare>()},
        {"kzAchievements", "already existing singleton", TwoInstances<kzAchievements>()},
        {"kzLeaderboards", "already existing singleton", TwoInstances<kzLeaderboards>()},
        {"kzConfig", "multiple singlton?", TwoInstances<kzConfig>()},
    };
    for (const SingletonCase& c : cases) {
        // A new capture for each case keeps the messages of one class out of the next comparison.
        testsupport::LogCapture capture;
        EXPECT_TRUE(c.twoInstances()) << c.name;
        // Comparing the whole log means that exactly one line may appear: the first instance and
        // both destructors must stay silent.
        EXPECT_EQ(capture.lines(), std::vector<std::string>{std::string("Error: ") + c.duplicateMessage}) << c.name;
    }
}

TEST(kzGPG, EventsWithoutNameOrUnknownAreReported) {
    testsupport::LogCapture capture;
    kzGPG gpg;
    gpg.EventFromPlatform({});
    // Event names are case-sensitive: "Connected" is reported as unknown, while "connected" below
    // is handled.
    gpg.EventFromPlatform({"Connected", "true"});
    EXPECT_TRUE(capture.contains("Error: missing params"));
    EXPECT_TRUE(capture.contains("Error: unknown kzGPG::EventFromPlatform: Connected"));
    gpg.EventFromPlatform({"connected", "true"});
    EXPECT_TRUE(gpg.IsConnected());
    // A value other than "true" counts as not connected, so "yes" ends the connection made just
    // before.
    gpg.EventFromPlatform({"connected", "yes"});
    EXPECT_FALSE(gpg.IsConnected());
}

class Network : public kzAdsPlatform {
public:
    explicit Network(std::string name) : m_name(std::move(name)) {}
    std::string GetName() const override { return m_name; }
    // Records the calls in order, so a test can see both how often and with what value a provider
    // was told.
    void SetAppMuted(bool muted) override { mutedCalls.push_back(muted); }

    std::vector<bool> mutedCalls;

private:
    std::string m_name;
};

TEST(kzAds, ProviderIsFoundByItsExactName) {
    kzAds ads;
    ads.TEST_AddProvider(std::make_unique<Network>("kzAdsGoogleAds"));
    EXPECT_NE(ads.GetProvider("kzAdsGoogleAds"), nullptr);
    // The shorter name is the beginning of the registered one, which must not be enough for a
    // match.
    EXPECT_EQ(ads.GetProvider("kzAdsGoogle"), nullptr);
}

TEST(kzAds, OnlyAChangeOfTheMutedStateReachesTheProviders) {
    kzAds ads;
    auto owned = std::make_unique<Network>("kzAdsGoogleAds");
    // Taken before the move, since ads owns the provider afterwards. It stays usable because ads
    // lives to the end of the test.
    Network* network = owned.get();
    ads.TEST_AddProvider(std::move(owned));
    // Providers start out unmuted, so this call changes nothing and is not passed on. Of the calls
    // false, true, true, false, the second and the fourth are changes, which gives {true, false}.
    ads.SetAppMuted(false);
    ads.SetAppMuted(true);
    ads.SetAppMuted(true);
    ads.SetAppMuted(false);
    EXPECT_EQ(network->mutedCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ads.IsAppMuted());
}

TEST(kzAdsPlatform, EventWithFewerThanTwoItemsIsReported) {
    testsupport::LogCapture capture;
    Network network("kzAdsGoogleAds");
    std::vector<std::string> args = {"loaded"};
    network.Event(args);
    // The number in brackets is the count of items received, here one.
    EXPECT_TRUE(capture.contains("Error: Unhandled ad event: loaded (1)"));
}

TEST(kzNotifications, RegistrationIsReportedExceptInAnInstantApp) {
    // The host is shared by the whole test program, so events left by earlier tests have to go
    // first.
    engine::AnalyticsHost::instance().clear();
    // Gives the registration an analytics singleton to report to while this test runs.
    kzAnalytics analytics;
    kzNotifications notifications;
    kzGame::_googleplay_instant.Set(true);
    notifications.Registered("token");
    EXPECT_TRUE(engine::AnalyticsHost::instance().events().empty());
    // The flag is static, so setting it back serves the second half and also leaves it off for
    // later tests.
    kzGame::_googleplay_instant.Set(false);
    notifications.Registered("token");
    ASSERT_EQ(engine::AnalyticsHost::instance().events("notification_registered").size(), 1u);
}

}  // namespace
