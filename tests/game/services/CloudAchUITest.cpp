/*
 * Checks the cloud and achievements popup by setting the state behind it and reading back what it
 * shows, sends and records. The fixture owns the popup, the managers around it and a cloud save
 * with a fake backend. A test changes the fake's flags or sends a platform event, steps frames,
 * then looks at item visibility, labels, sub-popups, analytics events or Java commands. The items
 * follow the flags in the popup's update, so a frame has to be stepped between a change and its
 * check. Clicks are simulated by handing message strings to the popup, and a derived fixture also
 * checks drawn pixels.
 */
#include "game/services/CloudAchUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/scheduler/Director.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/MenuItemSprite.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OffscreenGL.h"

namespace {

// A backend whose answers the test sets.
class FakeBackend : public kzCloudSaveInterface {
public:
    // Saving and loading leave no trace in `calls` and change no flag; a test sets `saving` and
    // `loading` itself.
    void SaveToCloud(std::vector<unsigned char>&, float, int) override {}
    void LoadFromCloud() override {}
    bool IsConnected() override { return connected; }
    bool IsDisconnected() override { return disconnected; }
    bool IsLoading() override { return loading; }
    bool IsSaving() override { return saving; }
    bool IsSupported() override { return supported; }
    // Connect and Disconnect record the request but leave the flags alone, so the test decides
    // when the answer arrives.
    void Connect() override { calls.push_back("Connect"); }
    void Disconnect() override { calls.push_back("Disconnect"); }
    bool CanDisconnect() override { return canDisconnect; }
    std::string GetLocId() override { return "cs_gpg"; }

    // Two separate flags: both false is the state between signed out and signed in. The defaults
    // describe a supported backend that is signed out and idle.
    bool connected = false;
    bool disconnected = true;
    bool loading = false;
    bool saving = false;
    bool supported = true;
    bool canDisconnect = false;
    std::vector<std::string> calls;
};

const char* const SHEETS[] = {"1_0.plist", "1_1.plist", "2_0.plist"};

// The popup on a running scene with the game's art and English texts, stepped as the
// application steps it: the engine, the managers, then the popup's controller.
class CloudAchUITest : public ::testing::Test {
protected:
    // Drawn: a GL renderer on SDL's offscreen driver draws the frames, from before the art loads.
    explicit CloudAchUITest(bool drawn = false) {
        // The members are already built when this body runs, so m_headless is there to take the
        // renderer.
        if (drawn) {
            _OpenRenderer();
        }
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(KZ_ASSET_ROOT);
        files.setSearchPaths({"sd/", ""});
        for (const char* sheet : SHEETS) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        }
        kzLoc::SetLanguage(LANG_ENGLISH);
        // The icons of the items' texts, as the application registers them.
        kzLoc::AddReplacement("<gpgupload>", kzLoc::HexCodePointToUTF8(0x0082), true);
        kzLoc::AddReplacement("<iconach>", kzLoc::HexCodePointToUTF8(0x008A), true);
        kzLoc::AddReplacement("<iconlead>", kzLoc::HexCodePointToUTF8(0x20D0), true);
        // The texts and the font; the font's pages arrive through the frames.
        m_loc.Load();
        // The font's pages need frames to arrive, hence the stepping. The cap of 600 frames keeps
        // a font that never loads from hanging the test.
        for (int i = 0; i < 600 && !m_loc.IsLoaded(); ++i) {
            m_loc.LoadUpdate(DT);
            m_headless.runFrames(1, DT);
        }
        m_graphics.Install();
        m_input.Install();
        // Both hosts are shared by the whole process; clearing them makes the commands and events
        // a test counts its own.
        engine::JavaHost::instance().reset();
        engine::AnalyticsHost::instance().clear();
        auto backend = std::make_unique<FakeBackend>();
        // The raw pointer is taken before the move, which leaves `backend` null. From then on the
        // fake belongs to the cloud save, and m_backend is just the test's handle on it.
        m_backend = backend.get();
        m_cloud = std::make_unique<kzCloudSave>(std::move(backend));
    }
    ~CloudAchUITest() override {
        kzUIPopup::ForceCloseAllPopups();
        // Lets the closing animation finish while the managers still exist. The cast drops a
        // fraction of a frame, which the two extra frames make up for.
        Frames(static_cast<int>(kzUIPopup::CLOSE_TIME / DT) + 2);
        for (const char* sheet : SHEETS) {
            engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
        }
        engine::JavaHost::instance().reset();
        if (m_renderer) {
            // The director must let go of the renderer before m_gl, where the renderer came from,
            // is destroyed.
            m_headless.director().setRenderer(nullptr);
        }
    }

    void _OpenRenderer() {
        // Same size as m_headless, so a position in the scene is also a pixel position in the
        // frame, without scaling.
        m_gl = testsupport::OffscreenGL::open("cloud popup", 1280, 720);
        // Without a context m_renderer stays null and the frames simply run undrawn.
        if (m_gl) {
            m_renderer = m_gl->renderer();
        }
        if (m_renderer) {
            m_headless.director().setRenderer(m_renderer);
        }
    }

    static constexpr float DT = testsupport::HeadlessDirector::kFrameDt;

    // The popup's update comes last in a step. A flag set before Frames(1) is therefore acted on
    // within that step, but after the step's engine frame has already run.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_headless.runFrames(1, DT);
            m_selector.Update(DT);
            m_graphics.Update(DT);
            m_input.Update(DT);
            m_swipes.Update(DT);
            m_input.PostUpdate(DT);
            m_popup.Update(DT);
        }
    }
    // Feeds kzGPG the event the platform would send. This connection is separate from the fake
    // backend's flags, so a test that wants both sets both.
    void SetGPGConnected(bool connected) { m_gpg.EventFromPlatform({"connected", connected ? "true" : "false", "", ""}); }
    // The UI actions sent so far.
    static std::vector<std::string> Actions() {
        // Collects the `action` values of the `ui` events in the order they were sent; comparing
        // the whole list also catches an extra or repeated action.
        std::vector<std::string> actions;
        for (const engine::AnalyticsHost::Event& event : engine::AnalyticsHost::instance().events("ui")) {
            for (const auto& [key, value] : event.params) {
                if (key == "action") {
                    actions.push_back(std::get<std::string>(value));
                }
            }
        }
        return actions;
    }
    // Gives an empty string when the item has no content child or that child is no kzLabel, since
    // dynamic_cast passes a null through. The item itself must not be null.
    static std::string LabelOf(engine::MenuItemSprite* item) {
        auto* label = dynamic_cast<kzLabel*>(item->getChildByTag(kzUIPopup::BUTTON_CONTENT_TAG));
        return label ? label->getString() : std::string();
    }

    // Members are destroyed in reverse order, so the GL context declared first outlives the
    // director and the popup.
    std::unique_ptr<testsupport::OffscreenGL> m_gl;
    engine::GLRenderer* m_renderer = nullptr;
    testsupport::HeadlessDirector m_headless{1280, 720};
    kzLoc m_loc;
    kzUI m_ui;
    kzButtonLayerSelector m_selector;
    kzGraphics m_graphics;
    kzInput m_input;
    kzSwipes m_swipes;
    kzAnalytics m_analytics;
    kzGPG m_gpg;
    kzAchievements m_achievements;
    kzLeaderboards m_leaderboards;
    FakeBackend* m_backend = nullptr;
    std::unique_ptr<kzCloudSave> m_cloud;
    // Declared last and so destroyed first, while the managers and the cloud save are still alive.
    CloudAchUI m_popup;
};

// The popup is opened once and the cases run through the same items, so an item shown by one case
// has to be hidden again by the next.
TEST_F(CloudAchUITest, ItemsFollowTheConnection) {
    struct Case {
        const char* name;
        bool connected, disconnected, canDisconnect, servicesConnected;
        bool connect, disconnect, save, achievements, leaderboards;
    };
    // In the last case canDisconnect is true yet the disconnect item stays hidden: being allowed
    // to disconnect counts only while connected.
    const Case cases[] = {
        {"disconnected", false, true, false, false, true, false, false, false, false},
        {"connected, cannot disconnect", true, false, false, true, false, false, true, true, true},
        {"connected, can disconnect", true, false, true, true, false, true, true, true, true},
        {"neither", false, false, true, false, false, false, false, false, false},
    };
    m_popup.Open();
    ASSERT_NE(m_popup.GetMainPopup(), nullptr);
    for (const Case& c : cases) {
        m_backend->connected = c.connected;
        m_backend->disconnected = c.disconnected;
        m_backend->canDisconnect = c.canDisconnect;
        SetGPGConnected(c.servicesConnected);
        Frames(1);
        // Fatal, because the next lines index the two items: 0 is connect, 1 is disconnect.
        ASSERT_EQ(m_popup.GetConnectionItems().size(), 2u);
        EXPECT_EQ(m_popup.GetConnectionItems()[0]->isVisible(), c.connect) << c.name;
        EXPECT_EQ(m_popup.GetConnectionItems()[1]->isVisible(), c.disconnect) << c.name;
        EXPECT_EQ(m_popup.GetSaveItem()->isVisible(), c.save) << c.name;
        EXPECT_EQ(m_popup.GetAchievementsItem()->isVisible(), c.achievements) << c.name;
        EXPECT_EQ(m_popup.GetLeaderboardsItem()->isVisible(), c.leaderboards) << c.name;
    }
}

TEST_F(CloudAchUITest, TheSaveItemSaysWhatTheCloudIsDoing) {
    struct Case {
        bool saving, loading;
        const char* textId;
    };
    // The first case sets both flags and expects the saving text, so saving takes precedence over
    // loading.
    const Case cases[] = {
        {true, true, "PleaseWait"}, {true, false, "PleaseWait"}, {false, true, "loading"}, {false, false, "csbuttontocloud"}};
    m_backend->connected = true;
    m_backend->disconnected = false;
    m_popup.Open();
    for (const Case& c : cases) {
        m_backend->saving = c.saving;
        m_backend->loading = c.loading;
        Frames(1);
        // Compared with the string of a label built from the same text, not with the raw text, so
        // whatever kzLabel does to its text happens on both sides.
        kzLabel* expected = kzLabel::create(kzLoc::GetText(c.textId), engine::TextHAlignment::Left, 0, engine::Vec2());
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(LabelOf(m_popup.GetSaveItem()), expected->getString()) << c.textId;
    }
    // If these two texts were equal, the table above could not tell saving from loading.
    EXPECT_NE(std::string(kzLoc::GetText("PleaseWait")), kzLoc::GetText("loading"));
}

TEST_F(CloudAchUITest, ACloudErrorIsShownOnceAndItsOkClosesIt) {
    m_popup.Open();
    Frames(1);
    // The next update moves the error into a sub-popup and empties it in the cloud save; that
    // emptying is what keeps later frames from showing it again.
    m_cloud->SetLastError("quota exceeded");
    Frames(1);
    kzUIPopup* error = m_popup.GetSubPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->params.name, CloudAchUI::ERROR_POPUP_NAME);
    EXPECT_EQ(error->params.text, "quota exceeded");
    EXPECT_EQ(m_cloud->GetLastError(), "");
    Frames(3);
    // Still the same object after three more frames, so no second popup has replaced it.
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(CloudAchUI::ERROR_POPUP_NAME), error);
    EXPECT_TRUE(m_popup.UICallback("caui_error:ok"));
    EXPECT_EQ(m_popup.GetSubPopup(), nullptr);
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(CloudAchUI::ERROR_POPUP_NAME), nullptr);
    // Enough frames for a leftover error to bring the popup back, if there were one.
    Frames(30);
    EXPECT_EQ(m_popup.GetSubPopup(), nullptr);
    EXPECT_EQ(Actions(), std::vector<std::string>{"cloudsaveui_error_ok"});
}

TEST_F(CloudAchUITest, ConnectingWaitsForTheAnswerUnderAWaitPopup) {
    m_popup.Open();
    Frames(1);
    // The message only asks for the connection: the backend is not called until the next update,
    // as the empty `calls` shows.
    EXPECT_TRUE(m_popup.UICallback("caui:connect"));
    EXPECT_TRUE(m_backend->calls.empty());
    // The fake's Connect changes no flag, so the test itself puts the backend between the two
    // states.
    m_backend->disconnected = false;  // the answer is still out
    Frames(1);
    EXPECT_EQ(m_popup.GetState(), CloudAchUI::CONNECTING);
    EXPECT_EQ(m_backend->calls, std::vector<std::string>{"Connect"});
    // The wait popup is looked for one step after the state turned to CONNECTING.
    Frames(1);
    ASSERT_NE(m_popup.GetSubPopup(), nullptr);
    EXPECT_EQ(m_popup.GetSubPopup()->params.name, CloudAchUI::WAIT_POPUP_NAME);
    EXPECT_NE(kzUIPopup::FindOpenedPopupByName(CloudAchUI::POPUP_NAME), nullptr);
    // One update is enough to end the wait: the state returns to NONE, the wait popup goes and the
    // save item appears.
    m_backend->connected = true;
    Frames(1);
    EXPECT_EQ(m_popup.GetState(), CloudAchUI::NONE);
    EXPECT_EQ(m_popup.GetSubPopup(), nullptr);
    EXPECT_TRUE(m_popup.GetSaveItem()->isVisible());
    EXPECT_EQ(Actions(), std::vector<std::string>{"cloudsaveui_connect"});
}

TEST_F(CloudAchUITest, MessagesAndTheirActions) {
    m_popup.Open();
    // No frames run in this test, so the actions and commands below are sent from within the
    // callbacks themselves.
    EXPECT_TRUE(m_popup.UICallback("caui:ach"));
    EXPECT_TRUE(m_popup.UICallback("caui:lead"));
    EXPECT_TRUE(m_popup.UICallback("caui_popup:ok"));
    EXPECT_TRUE(m_popup.UICallback("caui:save"));
    EXPECT_FALSE(m_popup.UICallback("caui:other"));
    EXPECT_FALSE(m_popup.UICallback("caui_popup:cancel"));
    // Four messages are handled but two actions are recorded; achievements and leaderboards send a
    // Java command instead. The extra parentheses keep the macro from splitting its arguments at
    // the comma in the braces.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"cloudsaveui_close", "cloudsaveui_save"}));
    const auto sent = engine::JavaHost::instance().received("kzGPG");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].args[0], "kzAchievements_OpenUI");
    EXPECT_EQ(sent[1].args[0], "kzLeaderboards_OpenUI");
}

TEST_F(CloudAchUITest, AnUnsupportedBackendClosesThePopupAndItsItemsAreForgotten) {
    m_popup.Open();
    Frames(1);
    m_backend->supported = false;
    Frames(1);
    // The item pointers must go together with the popup, because its nodes do not outlive the
    // closing.
    EXPECT_EQ(m_popup.GetMainPopup(), nullptr);
    EXPECT_TRUE(m_popup.GetConnectionItems().empty());
    EXPECT_EQ(m_popup.GetSaveItem(), nullptr);
    EXPECT_EQ(m_popup.GetAchievementsItem(), nullptr);
    EXPECT_EQ(m_popup.GetLeaderboardsItem(), nullptr);
    Frames(40);
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(CloudAchUI::POPUP_NAME), nullptr);
}

TEST_F(CloudAchUITest, ASecondOpenIsReportedAndClosingForgetsThePopup) {
    // The capture has to exist before the second Open, whose message it checks.
    testsupport::LogCapture log;
    m_popup.Open();
    m_popup.Open();
    EXPECT_TRUE(log.contains("Error: already a gpg popup?"));
    // Closed from outside the class, yet the popup still has to drop its pointer.
    kzUIPopup::ForceCloseAllPopups();
    EXPECT_EQ(m_popup.GetMainPopup(), nullptr);
    // An update with no popup open has to pass without touching one.
    Frames(1);
}

// The popup drawn by the GL renderer offscreen: the items the connection shows are there, in
// the popup's green, and the hidden ones leave the box's own colour.
class CloudAchUIDrawnTest : public CloudAchUITest {
protected:
    CloudAchUIDrawnTest() : CloudAchUITest(true) {}
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the body can use m_renderer
        // without a check.
        if (!m_renderer) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
    }
    // The colour of an item's background just inside its left end, beside its label.
    static engine::Color4B BackgroundColour(const engine::Image& image, engine::MenuItemSprite* item) {
        // Samples 5% in from the left edge at half height: a box starting at x 100 and 200 wide is
        // read at x 110. A hidden item can be measured too, which then gives the colour behind it.
        engine::Rect box;
        kzScenix::ComputeBoundingBoxRecursively(item->getNormalImage(), box, true);
        return testsupport::pixelAt(image, static_cast<int>(box.getMinX() + 0.05f * box.size.width),
                                    static_cast<int>(box.getMidY()));
    }
    // Green must beat red by more than 10: (60, 90, 40) passes, (75, 80, 40) does not, as 80 is
    // below 85.
    static bool IsButtonGreen(const engine::Color4B& c) { return c.g > c.b && c.g > c.r + 10; }
    static std::string Text(const engine::Color4B& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
};

TEST_F(CloudAchUIDrawnTest, DisconnectedShowsOnlyTheConnectItem) {
    m_popup.Open();
    // The colours are read once the opening animation is over, with five frames to spare.
    Frames(static_cast<int>(kzUIPopup::OPEN_TIME / DT) + 5);
    std::optional<engine::Image> frame = m_renderer->readFramebuffer();
    ASSERT_TRUE(frame);
    frame->saveToFile(::testing::TempDir() + "caui_popup_disconnected.png");
    const engine::Color4B connect = BackgroundColour(*frame, m_popup.GetConnectionItems()[0]);
    const engine::Color4B save = BackgroundColour(*frame, m_popup.GetSaveItem());
    EXPECT_TRUE(IsButtonGreen(connect)) << Text(connect);
    EXPECT_FALSE(IsButtonGreen(save)) << Text(save);
    EXPECT_GT(save.b, save.g + 15) << Text(save);  // the box's blue

    m_backend->connected = true;
    m_backend->disconnected = false;
    SetGPGConnected(true);
    // The first step draws its frame before the popup's update changes the items; the second step
    // draws the change.
    Frames(2);
    frame = m_renderer->readFramebuffer();
    ASSERT_TRUE(frame);
    frame->saveToFile(::testing::TempDir() + "caui_popup_connected.png");
    for (engine::MenuItemSprite* item :
         {m_popup.GetSaveItem(), m_popup.GetAchievementsItem(), m_popup.GetLeaderboardsItem()}) {
        EXPECT_TRUE(IsButtonGreen(BackgroundColour(*frame, item))) << Text(BackgroundColour(*frame, item));
    }
    // canDisconnect is still false, so no disconnect item takes the place of the connect item
    // here.
    const engine::Color4B connectGone = BackgroundColour(*frame, m_popup.GetConnectionItems()[0]);
    EXPECT_FALSE(IsButtonGreen(connectGone)) << Text(connectGone);
}

TEST(CloudAchUIState, NamesOfTheStates) {
    EXPECT_STREQ(CloudAchUI::StateName(CloudAchUI::NONE), "NONE");
    EXPECT_STREQ(CloudAchUI::StateName(CloudAchUI::CONNECTING), "CONNECTING");
    EXPECT_STREQ(CloudAchUI::StateName(CloudAchUI::DISCONNECTING), "DISCONNECTING");
    // A number outside the enumeration gets a name as well, not a null.
    EXPECT_STREQ(CloudAchUI::StateName(7), "UNKNOWN");
}

}  // namespace
