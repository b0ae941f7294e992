#include "kzlib/ui/kzResolutionChangeListener.h"

#include <functional>
#include <memory>
#include <new>

#include <gtest/gtest.h>

#include "kzlib/ui/kzUI.h"

namespace {

std::vector<std::string> g_told;
int g_prioritiesAsked = 0;

class Listener : public kzResolutionChangeListener {
public:
    explicit Listener(std::string name, int priority = 0) : m_name(std::move(name)), m_priority(priority) {}
    void OnResolutionChange() override {
        g_told.push_back(m_name);
        if (onChange) {
            onChange();
        }
    }
    int GetRCLPriority() override {
        ++g_prioritiesAsked;
        return m_priority;
    }

    std::function<void()> onChange;

private:
    std::string m_name;
    int m_priority;
};

class kzResolutionChangeListenerTest : public ::testing::Test {
protected:
    void SetUp() override { g_told.clear(); }
    kzUI ui;
};

TEST_F(kzResolutionChangeListenerTest, PopupPriorityCountsFromTheNextRegistration) {
    Listener a("a");
    Listener popup("popup", 1);
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, (std::vector<std::string>{"a", "popup"}));
    g_told.clear();
    Listener b("b");
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, (std::vector<std::string>{"popup", "a", "b"}));
}

TEST_F(kzResolutionChangeListenerTest, DestroyedListenerLeavesTheList) {
    Listener a("a");
    { Listener gone("gone"); }
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, std::vector<std::string>{"a"});
}

TEST_F(kzResolutionChangeListenerTest, ListenersMadeOrDestroyedDuringAPassAreSafe) {
    // The first listener destroys a later one and makes another.
    Listener rebuilder("rebuilder");
    Listener screen("screen");
    auto doomed = std::make_unique<Listener>("doomed");
    std::unique_ptr<Listener> newcomer;
    rebuilder.onChange = [&] {
        doomed.reset();
        newcomer = std::make_unique<Listener>("newcomer");
    };
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, (std::vector<std::string>{"rebuilder", "screen"}));
    g_told.clear();
    rebuilder.onChange = nullptr;
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, (std::vector<std::string>{"rebuilder", "screen", "newcomer"}));
}

TEST_F(kzResolutionChangeListenerTest, NewcomerAtADestroyedListenersAddressWaitsForTheNextPass) {
    // The allocator may hand a destroyed listener's memory to the next one made; the storage
    // below makes that certain in every build instead of leaving it to the heap.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    Listener rebuilder("rebuilder");
    Listener* slot = new (storage) Listener("doomed");
    rebuilder.onChange = [&] {
        slot->~Listener();
        slot = new (storage) Listener("newcomer");
    };
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, std::vector<std::string>{"rebuilder"});
    g_told.clear();
    rebuilder.onChange = nullptr;
    ui.OnResolutionChanged();
    EXPECT_EQ(g_told, (std::vector<std::string>{"rebuilder", "newcomer"}));
    slot->~Listener();
}

// A level grid makes a listener for each of its levels: a registration looks at no more than
// the previous newcomer's priority, never sorting the whole list again, and the order stays the
// one a stable sort by priority gives.
TEST_F(kzResolutionChangeListenerTest, ARegistrationAmongManyLooksAtOnePriority) {
    std::vector<std::unique_ptr<Listener>> many;
    many.push_back(std::make_unique<Listener>("popup", 1));
    for (int i = 0; i < 5000; ++i) {
        many.push_back(std::make_unique<Listener>(std::to_string(i)));
    }
    g_prioritiesAsked = 0;
    Listener last("last");
    EXPECT_LE(g_prioritiesAsked, 1);
    ui.OnResolutionChanged();
    ASSERT_EQ(g_told.size(), 5002u);
    EXPECT_EQ(g_told.front(), "popup");
    EXPECT_EQ(g_told[1], "0");
    EXPECT_EQ(g_told.back(), "last");
}

}  // namespace
