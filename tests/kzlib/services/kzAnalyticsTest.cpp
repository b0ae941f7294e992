/*
 * Checks how one kzAnalytics call becomes records at two services, one for app analytics and one
 * for game analytics. The first fixture reads them back from the desktop's shared hosts; the
 * second passes a recording object into the constructor and compares one ordered list of calls.
 * PROPERTIES and the version name are static and have to be set before Install, which builds the
 * dimension lists and the build text from them. Where an app object is wanted, kzFirebase is
 * installed before kzAnalytics.
 */
#include <gtest/gtest.h>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzFirebase.h"
#include "tests/support/LogCapture.h"

namespace {

using Param = engine::AnalyticsHost::Param;
using Design = engine::GameAnalyticsHost::DesignEvent;
using Progression = engine::GameAnalyticsHost::ProgressionEvent;

// Uses kzAnalytics as constructed by default, whose calls end in the two desktop hosts. The hosts
// are shared by the whole process, so SetUp clears them of whatever an earlier test left.
class kzAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AnalyticsHost::instance().clear();
        engine::GameAnalyticsHost::instance().clear();
        // The position in this list is the number of the custom dimension: ads_config is 0 and
        // instant is 1.
        kzAnalytics::PROPERTIES = {"ads_config", "instant"};
    }
    // These settings are static and would otherwise reach the tests that run later.
    void TearDown() override {
        kzAnalytics::PROPERTIES.clear();
        kzAnalytics::GAMEANALYTICS_GAME_KEY.clear();
        kzAnalytics::GAMEANALYTICS_SECRET_KEY.clear();
        kzGame::_version_name.Set("");
    }

    // Needs at least one logged event, since back() on an empty list is undefined. It returns a
    // copy.
    static engine::AnalyticsHost::Event LastEvent() { return engine::AnalyticsHost::instance().events().back(); }
    static engine::GameAnalyticsHost::State Game() { return engine::GameAnalyticsHost::instance().state(); }

    kzAnalytics analytics;
};

TEST_F(kzAnalyticsTest, InstallSetsUpBothServicesWithoutLoggingTheSecret) {
    kzAnalytics::GAMEANALYTICS_GAME_KEY = std::string(32, 'a');
    kzAnalytics::GAMEANALYTICS_SECRET_KEY = "0123456789abcdef0123456789abcdef01234567";
    kzGame::_version_name.Set("1.4.2");
    // Capturing starts before both installs, so the search for the secret covers the lines of
    // either.
    testsupport::LogCapture capture;
    kzFirebase firebase;
    firebase.Install();
    analytics.Install();
    EXPECT_TRUE(engine::AnalyticsHost::instance().isInitialized());
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("test"), "no");
    const engine::GameAnalyticsHost::State game = Game();
    EXPECT_FALSE(game.infoLog);
    EXPECT_FALSE(game.verboseLog);
    // Each property gets twenty allowed values, its name followed by 00 to 19. Two properties fill
    // the first two dimensions and the third stays empty.
    ASSERT_EQ(game.availableDimensions[0].size(), 20u);
    EXPECT_EQ(game.availableDimensions[0].front(), "ads_config00");
    EXPECT_EQ(game.availableDimensions[1].back(), "instant19");
    EXPECT_TRUE(game.availableDimensions[2].empty());
    EXPECT_EQ(game.build, "1.4.2");
    EXPECT_TRUE(game.initialized);
    EXPECT_EQ(game.gameKey, std::string(32, 'a'));
    EXPECT_TRUE(game.secretKeyGiven);
    // Looks for the first twenty characters only, so that a line with a shortened secret would be
    // caught as well.
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("0123456789abcdef0123"), std::string::npos) << line;
    }
}

TEST_F(kzAnalyticsTest, EventsBuildTheirParametersAndDesignIdentifiers) {
    struct Case {
        const char* what;
        std::vector<std::string> args;  // event, then key/value pairs
        std::vector<Param> params;
        std::string design;
    };
    // The design id joins the event name and the values with colons and leaves out the keys, so
    // ad_type=interstitial adds just "interstitial". A pair with an empty value disappears from
    // both services: the empty action gives "ui:x", not "ui::x". The success value becomes an
    // integer parameter. Since the colon separates parts, a colon inside a value turns into an
    // underscore for the game service, as do the equals sign and the slash, while the app service
    // gets the text unchanged.
    const Case cases[] = {
        {"bare event", {"share"}, {}, "share"},
        {"empty action", {"ui", "action", "", "param1", "x"}, {{"param1", "x"}}, "ui:x"},
        {"three pairs",
         {"ads", "ad_type", "interstitial", "ad_state", "LOADED", "info", "ok"},
         {{"ad_type", "interstitial"}, {"ad_state", "LOADED"}, {"info", "ok"}},
         "ads:interstitial:LOADED:ok"},
        {"success one", {"e", "success", "1"}, {{"success", std::int64_t{1}}}, "e:1"},
        {"success zero", {"e", "success", "0"}, {{"success", std::int64_t{0}}}, "e:0"},
        {"free text cleaned for the game service", {"ads", "info", "No fill: code=3/x"}, {{"info", "No fill: code=3/x"}},
         "ads:No fill_ code_3_x"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& a = c.args;
        // Reads strings past the end as empty. AddEvent takes its three pairs as separate
        // arguments, so the bare event passes six empty ones.
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : std::string(); };
        analytics.AddEvent(a[0], at(1), at(2), at(3), at(4), at(5), at(6));
        EXPECT_EQ(LastEvent().name, a[0]) << c.what;
        EXPECT_EQ(LastEvent().params, c.params) << c.what;
        // No number was given, so the design event has to carry no value at all, which differs
        // from a value of zero.
        EXPECT_EQ(Game().designEvents.back(), (Design{c.design, std::nullopt})) << c.what;
    }
}

TEST_F(kzAnalyticsTest, AWrongSuccessValueIsLoggedAndSentAsZero) {
    testsupport::LogCapture capture;
    // The event is not dropped: "yes" is reported and then counts as 0.
    analytics.AddEvent("e", kzAnalytics::ParamSuccess, "yes");
    EXPECT_TRUE(capture.contains("Error: value for success param key must be 0 or 1"));
    EXPECT_EQ(LastEvent().params, (std::vector<Param>{{"success", std::int64_t{0}}}));
}

TEST_F(kzAnalyticsTest, AValueGoesAsADoubleParameterAndWithTheDesignEvent) {
    // The four empty strings fill the second and third pair, so that the name and the number of
    // the value land in their own arguments. The name "seconds" reaches the app service only; the
    // design event carries the bare 12.5.
    analytics.AddEvent("time", "info", "a", "", "", "", "", "seconds", 12.5);
    EXPECT_EQ(LastEvent().params, (std::vector<Param>{{"info", "a"}, {"seconds", 12.5}}));
    EXPECT_EQ(Game().designEvents.back(), (Design{"time:a", 12.5}));
}

TEST_F(kzAnalyticsTest, ALongDesignPartIsCutToTheServiceLimit) {
    const std::string token(100, 'k');
    analytics.AddEvent("e", "info", token);
    // The limit holds for the part after the colon, not for the id as a whole, so "e:" comes on
    // top of it.
    EXPECT_EQ(Game().designEvents.back().id, "e:" + std::string(kzAnalytics::DESIGN_PART_MAX_LENGTH, 'k'));
    EXPECT_EQ(LastEvent().params, (std::vector<Param>{{"info", token}}));  // the app service keeps it whole
}

TEST_F(kzAnalyticsTest, ProgressionEventsGoToBothServices) {
    struct Case {
        kzAnalytics::PEType type;
        std::string sub;
        std::vector<Param> params;
        int status;
    };
    // The level name joins the level and its sub part with a colon, as in "classic_A:3", and has
    // no colon when the sub part is empty. A start has no success parameter, a completion has 1
    // and a failure 0.
    const Case cases[] = {
        {kzAnalytics::PE_START, "3", {{"level_name", "classic_A:3"}, {"level_type", "level"}}, 1},
        {kzAnalytics::PE_COMPLETE, "7",
         {{"level_name", "classic_A:7"}, {"success", std::int64_t{1}}, {"level_type", "level"}}, 2},
        {kzAnalytics::PE_FAIL, "", {{"level_name", "classic_A"}, {"success", std::int64_t{0}}, {"level_type", "level"}}, 3},
    };
    for (const Case& c : cases) {
        analytics.AddProgressionEvent(c.type, "level", "classic_A", c.sub, 0);
        // Completion and failure share one event name; the success parameter tells them apart.
        EXPECT_EQ(LastEvent().name, c.type == kzAnalytics::PE_START ? "level_start" : "level_end");
        EXPECT_EQ(LastEvent().params, c.params);
        // The game service gets the level and its sub part as separate fields, unjoined.
        EXPECT_EQ(Game().progressionEvents.back(), (Progression{c.status, "level", "classic_A", c.sub, 0}));
    }
    // Unlike AddEvent, a progression event adds no design event.
    EXPECT_TRUE(Game().designEvents.empty());
}

TEST_F(kzAnalyticsTest, UserPropertiesAreTwoDigitTextsAndCustomDimensions) {
    struct Case {
        std::string name;
        int value;
        std::string text;
        int dimension;  // -1: none
        const char* error;
    };
    // The text is the name and the value in at least two digits, so 5 gives "ads_config05". The
    // value 25 lies outside the range 0 to 19 declared at install; it is reported but still sent.
    // A name that is not in PROPERTIES still becomes a user property at the app service, but has
    // no dimension to go to.
    const Case cases[] = {
        {"instant", 1, "instant01", 1, nullptr},
        {"ads_config", 5, "ads_config05", 0, nullptr},
        {"ads_config", 25, "ads_config25", 0, "Error: invalid value range for property"},
        {"other", 3, "other03", -1, "Error: property not set. Call AddUserProperty"},
    };
    for (const Case& c : cases) {
        // Removes the dimension set by the case before, which the loop over the dimensions would
        // otherwise find.
        engine::GameAnalyticsHost::instance().clear();
        testsupport::LogCapture capture;
        analytics.SetUserProperty(c.name, c.value);
        EXPECT_EQ(engine::AnalyticsHost::instance().userProperty(c.name), c.text);
        const engine::GameAnalyticsHost::State game = Game();
        // Looks at all dimensions, so a text that lands in a wrong or an additional one is noticed
        // too.
        for (int d = 0; d < engine::GameAnalyticsHost::kDimensions; ++d) {
            EXPECT_EQ(game.dimensions[static_cast<size_t>(d)], d == c.dimension ? c.text : "") << c.name;
        }
        // A case without an error text says nothing about the log.
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.contains(c.error)) << c.name;
        }
    }
}

// Services that write down what they are asked, one line a call.
class RecordingServices : public kzAnalyticsInterface {
public:
    // Keeps a reference, so the list has to outlive this object. In the tests the list is a
    // fixture member, while the object belongs to a kzAnalytics local to the test body and is
    // destroyed first.
    explicit RecordingServices(std::vector<std::string>& calls) : m_calls(calls) {}

    // Ownership goes to the caller; the address stays behind so that InitializeApp can tell
    // whether it gets the same object back.
    std::unique_ptr<kzAnalyticsApp> CreateApp() override {
        auto app = std::make_unique<kzAnalyticsApp>();
        made = app.get();
        m_calls.push_back("app made");
        return app;
    }
    void InitializeApp(kzAnalyticsApp& app) override {
        m_calls.push_back(&app == made ? "client initialised with that app" : "client initialised with another app");
    }
    void LogEvent(const std::string& name, const std::vector<Param>& params) override {
        // Records the number of parameters, not their content, which the other fixture's tests
        // compare.
        m_calls.push_back("event " + name + " with " + std::to_string(params.size()));
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        m_calls.push_back("property " + name + "=" + value);
    }
    void StartGameAnalytics(const GameSetup& setup) override {
        m_calls.push_back("game analytics " + setup.build + " with " + std::to_string(setup.dimensionValues.size()) +
                          " dimensions");
    }
    // The optional value is ignored, so these tests say nothing about it.
    void AddDesignEvent(const std::string& id, std::optional<double>) override { m_calls.push_back("design " + id); }
    void AddProgressionEvent(int status, const std::string&, const std::string&, const std::string&, int) override {
        m_calls.push_back("progression " + std::to_string(status));
    }
    void SetCustomDimension(int index, const std::string& value) override {
        m_calls.push_back("dimension " + std::to_string(index) + "=" + value);
    }

    // May outlive the app it points to, so it is only compared and not dereferenced.
    static inline kzAnalyticsApp* made = nullptr;

private:
    std::vector<std::string>& m_calls;
};

// For a kzAnalytics that is given its services. TearDown also checks that the desktop hosts stayed
// untouched, so a test added here gets that check without asking for it.
class kzAnalyticsServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AnalyticsHost::instance().clear();
        engine::GameAnalyticsHost::instance().clear();
        kzAnalytics::PROPERTIES = {"ads_config"};
        kzGame::_version_name.Set("2.0");
    }
    void TearDown() override {
        kzAnalytics::PROPERTIES.clear();
        kzGame::_version_name.Set("");
        // The desktop's stand-ins heard nothing of it.
        EXPECT_TRUE(engine::AnalyticsHost::instance().events().empty());
        EXPECT_FALSE(engine::AnalyticsHost::instance().isInitialized());
        EXPECT_FALSE(engine::GameAnalyticsHost::instance().state().initialized);
        EXPECT_TRUE(engine::GameAnalyticsHost::instance().state().designEvents.empty());
    }

    std::vector<std::string> calls;
};

TEST_F(kzAnalyticsServicesTest, TheAppObjectOfFirebasesInstallInitialisesTheClientAndEventsGoToTheServices) {
    kzFirebase firebase;
    // Built before the Firebase install, which then gets its app object from these recording
    // services: "app made" is the first line in the list.
    kzAnalytics analytics(std::make_unique<RecordingServices>(calls));
    // The app object comes into being in Install, not in the constructor.
    EXPECT_EQ(firebase.GetApp(), nullptr);
    firebase.Install();
    ASSERT_NE(firebase.GetApp(), nullptr);
    analytics.Install();
    analytics.AddEvent("ui", "action", "play");
    analytics.SetUserProperty("ads_config", 3);
    analytics.AddProgressionEvent(kzAnalytics::PE_COMPLETE, "level", "classic_A", "7", 0);
    // One call can leave two lines: the user property goes to the app service and, as dimension 0,
    // to the game service. The completed level has three parameters, its name, success and type,
    // and the status 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"app made", "client initialised with that app", "property test=no",
                                               "game analytics 2.0 with 1 dimensions", "event ui with 1", "design ui:play",
                                               "property ads_config=ads_config03", "dimension 0=ads_config03",
                                               "event level_end with 3", "progression 2"}));
}

TEST_F(kzAnalyticsServicesTest, WithoutAnAppObjectTheClientStaysUninitialisedAndEventsStillGo) {
    testsupport::LogCapture capture;
    // No kzFirebase is installed here, so nobody asks these services for an app object.
    kzAnalytics analytics(std::make_unique<RecordingServices>(calls));
    analytics.Install();
    analytics.AddEvent("share");
    EXPECT_TRUE(capture.contains("Error: kzAnalytics: no application object; the app-analytics client stays uninitialised"));
    // The two lines about the app are missing, and the rest of the setup goes on as usual.
    EXPECT_EQ(calls, (std::vector<std::string>{"property test=no", "game analytics 2.0 with 1 dimensions",
                                               "event share with 0", "design share"}));
}

}  // namespace
