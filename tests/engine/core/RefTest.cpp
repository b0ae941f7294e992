/*
 * Checks the reference counting contract by counting destructor runs: a new object starts with one
 * reference, each autorelease hands one back at the next drain, and RefPtr adds and drops its own.
 * The pool is a shared singleton, so each test that autoreleases also drains before it ends, while
 * its local counter is still alive.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"

namespace {

using engine::AutoreleasePool;
using engine::Ref;
using engine::RefPtr;

class Tracked : public Ref {
public:
    explicit Tracked(int* destroyed) : m_destroyed(destroyed) {}
    // The counter is a plain pointer into the test body and must outlive the object.
    ~Tracked() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Autoreleases another object from its destructor, as a node releasing its children might.
class AutoreleasesOnDestruction : public Ref {
public:
    explicit AutoreleasesOnDestruction(Ref* other) : m_other(other) {}
    // The other object isn't retained here; the autorelease gives away the reference its creator
    // held.
    ~AutoreleasesOnDestruction() override { m_other->autorelease(); }

private:
    Ref* m_other;
};

TEST(Ref, LastReleaseDestroys) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, AutoreleasedObjectLivesUntilTheDrain) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->autorelease();
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(object));
    EXPECT_EQ(destroyed, 0);
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, RetainedAutoreleasedObjectSurvivesTheDrain) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->autorelease();
    // The holder raises the count to two, so the drain only brings it back to one.
    RefPtr<Tracked> holder(object);
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, EachAutoreleaseGivesBackOneReference) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    // Two references and two pool entries: a single drain must release the object twice.
    object->retain();
    object->autorelease();
    object->autorelease();
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, ObjectAutoreleasedDuringADrainWaitsForTheNext) {
    int destroyed = 0;
    auto* later = new Tracked(&destroyed);
    (new AutoreleasesOnDestruction(later))->autorelease();
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(later));
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefPtr, CopiesAndMovesKeepTheCountRight) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    {
        RefPtr<Tracked> a(object);
        RefPtr<Tracked> b = a;
        RefPtr<Tracked> c = std::move(b);
        EXPECT_FALSE(b);
        // The three are the creator's reference, a and c; b gave its own to c.
        EXPECT_EQ(object->getReferenceCount(), 3u);
        a = c;
        EXPECT_EQ(object->getReferenceCount(), 3u);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
