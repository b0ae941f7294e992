/*
 * Checks how kzUI routes button and back-key messages between open popups, the game mode and the
 * ad layer. The parameterised test opens a list of popups, sends one message through UICallback
 * and runs frames until closings are done. It then compares the popups left open, the messages the
 * recording mode received and whether the mode is gone. The plain fixture tests after it cover the
 * button presets, the quit question, menu buttons and the fallbacks when the application, the ad
 * layer or a reference size is missing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/JavaHost.h"
#include "kzlib/ui/kzUI.h"
#include "engine/widgets/MenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"

namespace {

// The case table fills these fields by position: {"b", true, true, -1, true} is popup b with
// backCloses, autoClose, layer -1 and the yes and no buttons. A new field belongs at the end, or
// the existing cases shift.
struct PopupWanted {
    std::string name;
    bool backCloses = false;
    bool autoClose = true;
    int layer = -1;
    // Yes and no buttons; none otherwise.
    bool yesNo = false;
};

// One message sent to a set of popups, with the outcome expected. Popups are opened in list order,
// so the last one is the newest.
struct RouteCase {
    const char* name;
    std::vector<PopupWanted> popups;
    std::string message;
    bool handled;
    // Popups still opened afterwards, oldest first.
    std::vector<std::string> remaining;
    // What reached the game mode.
    std::vector<std::string> reached;
    // True when no game mode may be left afterwards; reached is then not compared, because the
    // recording mode it would be read from is gone.
    bool quits;
};

const std::string LONG_NAME(61, 'p');  // with ":ok" 64 bytes

// GameFixture already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class kzUIRouter : public kztest::GameFixture, public ::testing::WithParamInterface<RouteCase> {};

using kzUIGame = kztest::GameFixture;

TEST_P(kzUIRouter, RoutesInItsFixedOrder) {
    const RouteCase& c = GetParam();
    Launch();
    game->SetGameModeId(1);
    Frames(1);
    for (const PopupWanted& wanted : c.popups) {
        // The params are filled in between Create and Open, so that the popup opens with its
        // buttons and layer already set.
        kzUIPopup* popup = kzUIPopup::Create(wanted.name);
        popup->params.backCloses = wanted.backCloses;
        popup->params.autoClose = wanted.autoClose;
        popup->params.buttonLayer = wanted.layer;
        if (wanted.yesNo) {
            popup->params.buttons = {kzUIPopupButtonDef("Yes", "yes", RED, BUTTON), kzUIPopupButtonDef("No", "no", RED, BUTTON)};
        }
        popup->Open();
    }
    Frames(1);
    // Fetched before the message is sent, since a case that quits leaves GetGameMode null. The
    // cast also makes sure that the recording mode is the one running.
    auto* mode = dynamic_cast<kztest::RecordingMode*>(game->GetGameMode());
    ASSERT_NE(mode, nullptr);

    EXPECT_EQ(kzUI::Get()->UICallback(c.message, BUTTON), c.handled);
    Frames(30);  // closings run to their end

    std::vector<std::string> remaining;
    // Popups are looked up one by one in this fixed order, so a case that leaves several must list
    // them in the same order. A popup name used by a new case has to be added here, or it would
    // not be noticed when it stays open.
    for (const std::string& name : {std::string("quit_popup"), std::string("a"), std::string("a:b"),
                                    std::string("b"), std::string("top"), LONG_NAME}) {
        if (kzUIPopup::FindOpenedPopupByName(name) != nullptr) {
            remaining.push_back(name);
        }
    }
    EXPECT_EQ(remaining, c.remaining);
    EXPECT_EQ(game->GetGameMode() == nullptr, c.quits);
    if (!c.quits) {
        EXPECT_EQ(mode->messages, c.reached);
    }
    // Cases may leave popups open on purpose; they are closed here so that the next case does not
    // find them.
    kzUIPopup::ForceCloseAllPopups();
}

// Each case gives name, popups, message, return value, popups left, messages reaching the mode,
// and quits. For "a:b:c" with a and a:b open, the part before the last colon is "a:b": that popup
// closes, a stays, and the mode still gets the whole message. LONG_NAME with ":ok" makes 61 + 3 =
// 64 bytes, and there the popup stays open though the message goes through. The case names become
// gtest names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, kzUIRouter,
    ::testing::Values(
        // Back on the quit question means yes.
        RouteCase{"BackOnTheQuitPopupQuits", {{"a", true}, {"quit_popup"}}, "kzgame:back", true, {}, {}, true},
        RouteCase{"BackClosesATopPopupThatAllowsIt", {{"a"}, {"b", true}}, "kzgame:back", true, {"a"}, {}, false},
        // A question closed by the back key gets its "no", as its button would send it.
        RouteCase{"BackAnswersNoOnAQuestion", {{"a"}, {"b", true, true, -1, true}}, "kzgame:back", true, {"a"},
                  {"b:no"}, false},
        RouteCase{"BackPassesATopPopupThatRefuses", {{"a", true}, {"b", false}}, "kzgame:back", true,
                  {"a", "b"}, {"kzgame:back"}, false},
        RouteCase{"BackWithoutPopupReachesTheGame", {}, "kzgame:back", true, {}, {"kzgame:back"}, false},
        // The highest layer is the top, whatever the opening order.
        RouteCase{"BackGoesToTheHighestLayer", {{"top", true, true, 5}, {"a", true, true, 2}}, "kzgame:back",
                  true, {"a"}, {}, false},
        RouteCase{"TheNameIsBeforeTheLastColon", {{"a"}, {"a:b"}}, "a:b:c", true, {"a"}, {"a:b:c"}, false},
        RouteCase{"AnEmptyButtonMessageOnlyCloses", {{"a"}}, "a:", true, {}, {"a:"}, false},
        RouteCase{"NoAutoCloseKeepsThePopup", {{"a", false, false}}, "a:yes", true, {"a"}, {"a:yes"}, false},
        RouteCase{"ASixtyFourByteMessageIsNotAutoClosed", {{LONG_NAME}}, LONG_NAME + ":ok", true, {LONG_NAME},
                  {LONG_NAME + ":ok"}, false},
        RouteCase{"QuitYesClosesAndQuits", {{"quit_popup"}}, "quit_popup:yes", true, {}, {}, true},
        RouteCase{"QuitNoClosesAndStops", {{"quit_popup"}}, "quit_popup:no", true, {}, {}, false},
        RouteCase{"AnAdsMessageWithoutColonIsUnhandled", {}, "kzAdsX", false, {}, {}, false},
        RouteCase{"AnAdsCommandIsHandledByTheAdLayer", {}, "kzAdsShow:rewarded/1", true, {}, {}, false},
        RouteCase{"OtherMessagesReachTheGame", {{"a"}}, "play", true, {"a"}, {"play"}, false}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(kzUIGame, ButtonPresetsComeFromTheTexts) {
    Launch();
    kzUI::SetupButtonsDef();
    // The size checks that stop the test come first, because the lines after them index into the
    // vectors.
    ASSERT_EQ(kzUIPopupButtons::YesNo.size(), 2u);
    EXPECT_EQ(kzUIPopupButtons::YesNo[0].message, "yes");
    EXPECT_EQ(kzUIPopupButtons::YesNo[1].message, "no");
    ASSERT_EQ(kzUIPopupButtons::BackNoUIMessage.size(), 1u);
    EXPECT_EQ(kzUIPopupButtons::BackNoUIMessage[0].message, "");
    EXPECT_EQ(kzUIPopupButtons::BackNoUIMessage[0].uiType, BACK);
    EXPECT_EQ(kzUIPopupButtons::OkNoUIMessage[0].bgType, RED);
    EXPECT_FLOAT_EQ(kzUIPopupButtons::Ok[0].scale, 1.0f);
    EXPECT_TRUE(kzUIPopupButtons::None.empty());
}

TEST_F(kzUIGame, TheQuitQuestionAsksYesOrNoAndBackMeansYes) {
    Launch();
    game->SetGameModeId(1);
    Frames(1);
    kzUI::SetupButtonsDef();
    kzUI::Get()->ShowQuitPopup();
    kzUIPopup* quit = kzUIPopup::FindOpenedPopupByName(QUIT_POPUP_NAME);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->params.buttons.size(), 2u);
    // A button's item name is built from "mi ", the popup's name, a colon and the button's
    // message, so it also shows which message the button will send.
    EXPECT_EQ(quit->GetButtonSprite(0)->getName(), "mi quit_popup:yes");
    EXPECT_EQ(quit->GetButtonSprite(1)->getName(), "mi quit_popup:no");
    EXPECT_TRUE(kzUI::Get()->UICallback("kzgame:back", BACK));
    // The mode is gone as soon as UICallback returns, with no frame run in between; the frames
    // afterwards only let the popup finish closing.
    EXPECT_EQ(game->GetGameMode(), nullptr);
    Frames(30);
}

// Covers both forms of CreateButton: one sends a message through the UI, the other calls a
// function with the item that was activated. After both are activated the mode has only "play", so
// the function button sends no message of its own.
TEST_F(kzUIGame, MenuButtonsSendTheirMessageOrCallTheirFunction) {
    Launch();
    game->SetGameModeId(1);
    Frames(1);
    auto* mode = dynamic_cast<kztest::RecordingMode*>(game->GetGameMode());
    engine::Node* parent = engine::Node::create();
    kzUILayoutableMenu* menu = kzUI::CreateMenu(parent, "screen menu");
    EXPECT_EQ(menu->getParent(), parent);
    EXPECT_EQ(menu->getName(), "screen menu");
    kzUILayoutableMenuItemSprite* play = kzUI::Get()->CreateButton(menu, "button_play.png", "play", ADVANCE);
    int calls = 0;
    kzUILayoutableMenuItemSprite* seen = nullptr;
    kzUILayoutableMenuItemSprite* other =
        kzUI::CreateButton(menu, "button_other", [&](kzUILayoutableMenuItemSprite* item) {
            ++calls;
            seen = item;
        });
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    play->activate();
    other->activate();
    EXPECT_EQ(mode->messages, std::vector<std::string>{"play"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, other);
    // Nobody answers once the mode is gone.
    testsupport::LogCapture logs;
    // From here on mode must not be read, as the object it points to goes with the quit. The log
    // line is what shows that the message found no receiver.
    game->Quit();
    play->activate();
    EXPECT_TRUE(logs.contains("unhandled ui message play (button)"));
}

TEST_F(kzUIGame, WithoutTheApplicationOrTheAdLayerMessagesAreLoggedNotLost) {
    // There is no Launch in this test: a kzUI on its own has neither an application nor an ad
    // layer, so each message takes its failing path, returns false and leaves a log line.
    kzUI ui;
    testsupport::LogCapture logs;
    EXPECT_FALSE(ui.UICallback("play", BUTTON));
    EXPECT_TRUE(logs.contains("no application"));
    EXPECT_FALSE(ui.UICallback("kzAdsShow:x", BUTTON));
    EXPECT_TRUE(logs.contains("no ad layer"));
}

TEST_F(kzUIGame, WithoutAReferenceIconTheReferenceSizeFallsBack) {
    Launch();
    testsupport::LogCapture logs;
    // Launch alone provides no reference icon, so the size comes from the constant, and the log
    // tells that it did.
    EXPECT_FLOAT_EQ(kzUI::GetRefSize(), kzUI::FALLBACK_REF_SIZE);
    EXPECT_TRUE(logs.contains("no reference size"));
}

}  // namespace
