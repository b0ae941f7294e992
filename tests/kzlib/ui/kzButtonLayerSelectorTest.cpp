/*
 * Drives the button layer selector by hand, and once through real menus on a test screen, to pin
 * down which listeners are enabled. A listener registers with the live selector when it is
 * constructed and unregisters when it is destroyed, so a selector has to exist first. Adding or
 * removing a layer that changes the current one tells the listeners at once. Listeners registered
 * since the last update wait for the next Update, which is why several tests call it before they
 * start counting.
 */
#include "kzlib/ui/kzButtonLayerSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kzlib/ui/kzButtonLayerListener.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

// Records every state it is told.
class Listener : public kzButtonLayerListener {
public:
    // The base constructor runs before this assignment, so the selector can't learn the layer
    // during registration. It reads the layer later, when it tells the listener.
    explicit Listener(int onLayer) { layer = onLayer; }
    void SetEnable(bool enable) override { told.push_back(enable); }
    std::vector<bool> told;
};

class kzButtonLayerSelectorTest : public ::testing::Test {
protected:
    // As a fixture member it is built before the listeners in a test body and outlives them, so
    // they can still unregister.
    kzButtonLayerSelector selector;
};

TEST_F(kzButtonLayerSelectorTest, TheHighestLayerIsCurrentAndOnlyItsListenersAreEnabled) {
    Listener screen(0);
    Listener popup1(1);
    Listener popup2(2);
    selector.Update(0);
    // The higher layer goes in first: adding 1 afterwards must leave 2 current, and removing 2
    // must fall back to 1, not to 0.
    selector.Add(2);
    selector.Add(1);
    EXPECT_EQ(selector.currentLayer, 2);
    selector.Remove(2);
    EXPECT_EQ(selector.currentLayer, 1);
    EXPECT_EQ(popup1.told.back(), true);
    EXPECT_EQ(popup2.told.back(), false);
    EXPECT_EQ(screen.told.back(), false);
    selector.Remove(1);
    EXPECT_EQ(selector.currentLayer, 0);
    EXPECT_EQ(screen.told.back(), true);
    EXPECT_EQ(popup1.told.back(), false);
}

// Layers are counted: two adds need two removals.
TEST_F(kzButtonLayerSelectorTest, ALayerHeldTwiceStaysAfterOneRemoval) {
    selector.Add(1);
    selector.Add(1);
    selector.Remove(1);
    EXPECT_EQ(selector.currentLayer, 1);
    selector.Remove(1);
    EXPECT_EQ(selector.currentLayer, 0);
    selector.Remove(5);
    EXPECT_EQ(selector.currentLayer, 0) << "removing a layer that is not active only recomputes";
}

TEST_F(kzButtonLayerSelectorTest, ANegativeLayerAloneChangesNothingAndTellsNobody) {
    Listener screen(0);
    selector.Update(0);
    // Drops what the first Update told, so an empty list below proves that Add(-1) sent nothing.
    screen.told.clear();
    selector.Add(-1);
    EXPECT_EQ(selector.currentLayer, 0);
    EXPECT_TRUE(screen.told.empty());
}

TEST_F(kzButtonLayerSelectorTest, AListenerRegisteredUnderAPopupIsDisabledAtTheNextUpdate) {
    selector.Add(1);
    // Settles the selector, so the dirty flag checked below can come only from the two late
    // registrations.
    selector.Update(0);
    Listener lateScreenMenu(0);
    Listener latePopupMenu(1);
    EXPECT_TRUE(selector.dirty);
    selector.Update(0);
    EXPECT_EQ(lateScreenMenu.told, std::vector<bool>{false});
    EXPECT_EQ(latePopupMenu.told, std::vector<bool>{true});
    EXPECT_FALSE(selector.dirty);
    selector.Update(0);
    EXPECT_EQ(lateScreenMenu.told.size(), 1u) << "told once, not every frame";
    selector.Remove(1);
    EXPECT_EQ(lateScreenMenu.told.back(), true);
}

// Unlike Add, the disabling isn't counted: two calls with true are undone by one with false, and
// no entry stays behind in layers.
TEST_F(kzButtonLayerSelectorTest, DisableAllMenusIsUndoneByOneEnable) {
    Listener screen(0);
    selector.DisableAllMenus(true);
    selector.DisableAllMenus(true);
    EXPECT_EQ(selector.currentLayer, kzButtonLayerSelector::ALL_MENUS_DISABLED_LAYER);
    EXPECT_EQ(screen.told.back(), false);
    selector.DisableAllMenus(false);
    EXPECT_EQ(selector.currentLayer, 0);
    EXPECT_EQ(screen.told.back(), true);
    EXPECT_TRUE(selector.layers.empty());
}

TEST_F(kzButtonLayerSelectorTest, ADestroyedListenerLeavesTheList) {
    auto listener = std::make_unique<Listener>(0);
    Listener other(0);
    EXPECT_EQ(selector.listeners.size(), 2u);
    listener.reset();
    // The selector holds plain pointers, so an entry left behind here would dangle.
    EXPECT_EQ(selector.listeners, std::vector<kzButtonLayerListener*>{&other});
}

// When told, destroys the listener in a storage and makes another there: the allocator may hand
// a destroyed listener's memory to the next one, and the storage makes that certain.
class Rebuilder : public kzButtonLayerListener {
public:
    void SetEnable(bool) override {
        // Limits the swap to the first telling. The later Update would otherwise destroy the
        // newcomer too.
        if (newcomer == nullptr) {
            doomed->~Listener();
            newcomer = new (doomed) Listener(0);
        }
    }
    Listener* doomed = nullptr;
    Listener* newcomer = nullptr;
};

TEST_F(kzButtonLayerSelectorTest, ANewcomerAtADestroyedListenersAddressWaitsForTheNextUpdate) {
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    Rebuilder rebuilder;
    rebuilder.doomed = new (storage) Listener(0);
    selector.Add(1);
    ASSERT_NE(rebuilder.newcomer, nullptr);
    // The round of telling started by Add(1) must not reach the newcomer, although its address is
    // the one that was registered when the round began.
    EXPECT_TRUE(rebuilder.newcomer->told.empty());
    selector.Update(0);
    EXPECT_EQ(rebuilder.newcomer->told, std::vector<bool>{false});
    // The storage is plain bytes, so nothing else runs this destructor. Without it the selector
    // would keep a pointer to an object that is gone.
    rebuilder.newcomer->~Listener();
}

TEST(kzButtonLayerListenerTest, WithoutASelectorAListenerIsReportedAndHarmless) {
    testsupport::LogCapture log;
    {
        Listener orphan(0);
    }
    // Checked after the inner scope, so both construction and destruction have run without a
    // selector.
    EXPECT_TRUE(log.contains("Error: no button layer selector"));
}

TEST(kzButtonLayerSelectorSingletonTest, ASecondSelectorTakesOverAndSaysSo) {
    kzButtonLayerSelector first;
    testsupport::LogCapture log;
    kzButtonLayerSelector second;
    EXPECT_EQ(kzButtonLayerSelector::Get(), &second);
    EXPECT_TRUE(log.contains("Error: already existing singleton"));
}

TEST(kzButtonLayerMenuTest, OnlyTheTopLayersMenusAnswerTouches) {
    kztest::kzUITestScreen screen(400, 300, engine::Rect(0, 0, 400, 300));
    std::vector<std::string> taps;
    const auto addMenu = [&](int layer, const std::string& name) {
        kzUILayoutableMenu* menu = kzUILayoutableMenu::create(name);
        menu->layer = layer;
        // The name is captured by value because the callback runs long after addMenu has returned.
        engine::MenuItem* item = engine::MenuItem::create([&taps, name](engine::Ref*) { taps.push_back(name); });
        item->setContentSize(engine::Size(100, 100));
        // The items share one spot, so a tap there can be answered by any of the menus and the
        // layer decides.
        item->setPosition(200, 150);
        menu->addChild(item);
        screen.scene()->addChild(menu, layer);
        return menu;
    };
    addMenu(0, "screen");
    screen.selector().Add(1);
    addMenu(1, "popup");
    // A screen menu rebuilt while the popup is open must stay deaf under it.
    addMenu(0, "rebuilt screen");
    screen.RunFrames(1);
    screen.headless().tap(200, 150);
    screen.selector().Remove(1);
    screen.RunFrames(1);
    screen.headless().tap(200, 150, 1);
    // After the popup's layer is removed, both screen menus lie under the tap. The one added last
    // takes it, so "screen" is not in the list.
    EXPECT_EQ(taps, (std::vector<std::string>{"popup", "rebuilt screen"}));
}

}  // namespace
