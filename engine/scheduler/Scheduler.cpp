/*
 * Keeps per-target frame callbacks and keyed timers, and drives both from update(). The vectors
 * own the entries, while two maps hold raw pointers for lookup by target; an unscheduled entry
 * leaves its map at once but is at first only marked dead in its vector. While update() runs,
 * m_updating puts off the freeing, and new frame callbacks wait in m_pendingUpdates; compact()
 * then frees the dead and merges the pending. Callbacks can thus change the schedule without
 * freeing what the loops are using. Functions for the main thread sit in a separate queue that
 * update() does not touch.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Sums of frame times drift; a timer this close to due counts as due.
constexpr double kDueTolerance = 1e-5;
}  // namespace

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool dead = false;
    Callback callback;
};

struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    Callback callback;
    float interval = 0.0f;
    float delay = 0.0f;
    unsigned repeat = 0;
    unsigned runs = 0;
    // Seconds gathered towards the next run; what a run leaves over is kept for the one after.
    // Time spent paused is not added.
    double elapsed = 0.0;
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    // Must come first: it finds the old entry through the map slot that is overwritten below.
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->callback = std::move(callback);
    m_updateByTarget[target] = entry.get();
    // Inserting into the sorted vector during a frame would shift entries under update()'s index,
    // so that one could be called twice.
    if (m_updating) {
        m_pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound lands after equal priorities: with 0, 0, 5 present, a new 0 goes in at index 2.
    auto position = std::upper_bound(m_updates.begin(), m_updates.end(), entry->priority,
                                     [](int priority, const auto& other) { return priority < other->priority; });
    m_updates.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = m_updateByTarget.find(target);
    if (found == m_updateByTarget.end()) {
        return;
    }
    // The entry may be in m_updates or still pending; the flag serves both, and also stops a
    // callback whose turn has not yet come this frame.
    found->second->dead = true;
    m_updateByTarget.erase(found);
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

bool Scheduler::hasUpdate(const void* target) const { return m_updateByTarget.count(target) != 0; }

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->paused = paused;
    m_timersByTarget[target].push_back(timer.get());
    m_timers.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto found = m_timersByTarget.find(target);
    if (found == m_timersByTarget.end()) {
        return;
    }
    for (Timer* timer : found->second) {
        if (timer->key == key) {
            // This changes, and may erase, the list being looped over, so the loop has to end
            // here.
            removeTimer(timer);
            return;
        }
    }
}

// The timer must still be listed under its target, as the lookups are used unchecked. Outside
// update() it is freed before this returns.
void Scheduler::removeTimer(Timer* timer) {
    auto found = m_timersByTarget.find(timer->target);
    auto& list = found->second;
    list.erase(std::find(list.begin(), list.end(), timer));
    if (list.empty()) {
        m_timersByTarget.erase(found);
    }
    timer->dead = true;
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto found = m_timersByTarget.find(target);
    if (found == m_timersByTarget.end()) {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(), [&](const Timer* t) { return t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    auto found = m_timersByTarget.find(target);
    if (found == m_timersByTarget.end()) {
        return;
    }
    // Marked directly, because removeTimer() would erase from the list under this loop.
    for (Timer* timer : found->second) {
        timer->dead = true;
    }
    m_timersByTarget.erase(found);
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& entry : m_updates) {
        entry->dead = true;
    }
    // Covers callbacks added earlier in the same frame, which compact() then drops instead of
    // merging.
    for (auto& entry : m_pendingUpdates) {
        entry->dead = true;
    }
    for (auto& timer : m_timers) {
        timer->dead = true;
    }
    m_updateByTarget.clear();
    m_timersByTarget.clear();
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

// Sets flags only on what the target has now; anything scheduled later goes by its own paused
// argument.
void Scheduler::pauseTarget(const void* target) {
    if (auto found = m_updateByTarget.find(target); found != m_updateByTarget.end()) {
        found->second->paused = true;
    }
    if (auto found = m_timersByTarget.find(target); found != m_timersByTarget.end()) {
        for (Timer* timer : found->second) {
            timer->paused = true;
        }
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (auto found = m_updateByTarget.find(target); found != m_updateByTarget.end()) {
        found->second->paused = false;
    }
    if (auto found = m_timersByTarget.find(target); found != m_timersByTarget.end()) {
        for (Timer* timer : found->second) {
            timer->paused = false;
        }
    }
}

// The update callback's flag decides; without one, the first timer's flag stands for the whole
// list, even if others differ. A target with nothing scheduled counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    if (auto found = m_updateByTarget.find(target); found != m_updateByTarget.end()) {
        return found->second->paused;
    }
    if (auto found = m_timersByTarget.find(target); found != m_timersByTarget.end() && !found->second.empty()) {
        return found->second.front()->paused;
    }
    return false;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) { m_mainThreadQueue.post(std::move(function)); }

void Scheduler::runFunctionsInMainThread() { m_mainThreadQueue.runAll(); }

void Scheduler::update(float dt) {
    m_updating = true;
    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = *m_updates[i];
        if (!entry.dead && !entry.paused) {
            entry.callback(dt);
        }
    }
    // Timers added by timer callbacks land past this count and wait for the next frame. Growth may
    // move the vector's pointers, but the Timer objects stay where they are.
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *m_timers[i];
        if (!timer.dead && !timer.paused) {
            tickTimer(timer, dt);
        }
    }
    m_updating = false;
    compact();
}

// Runs the timer once for each due time that fits in the elapsed time: with interval 0.5 and dt
// 1.2 the callback runs twice, receiving 0.5 each time, and 0.2 stays in elapsed. A callback that
// pauses or unschedules its timer ends the loop.
void Scheduler::tickTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    bool ranThisFrame = false;
    while (!timer.dead && !timer.paused) {
        const float due = (timer.runs == 0 && timer.delay > 0.0f) ? timer.delay : timer.interval;
        float passed;
        if (due <= 0.0f) {
            // A zero interval is due at every check, so this limits it to one run a frame. With
            // delay 1 and interval 0, a 1.5 second frame runs once with 1, and the remaining 0.5
            // counts towards the next run.
            if (ranThisFrame) {
                break;
            }
            passed = static_cast<float>(timer.elapsed);
            timer.elapsed = 0.0;
        } else {
            if (timer.elapsed + kDueTolerance < due) {
                break;
            }
            passed = due;
            // A run let through by the tolerance may be slightly early: 0.999995 against 1 would
            // leave a negative remainder, so it is clamped to 0.
            timer.elapsed = std::max(0.0, timer.elapsed - due);
        }
        ranThisFrame = true;
        ++timer.runs;
        // A repeat of 2 gives three runs: the third makes runs 3, which exceeds 2.
        const bool last = timer.repeat != REPEAT_FOREVER && timer.runs > timer.repeat;
        // Removed before its last call, so the callback already finds the key free and can
        // schedule it again without the new timer being removed afterwards.
        if (last) {
            removeTimer(&timer);
        }
        // Timers removed during the frame are freed only after it, so this stays valid
        // even when the callback unschedules or replaces its own timer.
        timer.callback(passed);
    }
}

void Scheduler::compact() {
    if (m_needsCompaction) {
        std::erase_if(m_updates, [](const auto& entry) { return entry->dead; });
        std::erase_if(m_timers, [](const auto& timer) { return timer->dead; });
        m_needsCompaction = false;
    }
    // Merged in arrival order, which keeps equal priorities in the order they were scheduled. Dead
    // entries are left behind for the clear() to free.
    for (auto& entry : m_pendingUpdates) {
        if (!entry->dead) {
            insertUpdate(std::move(entry));
        }
    }
    m_pendingUpdates.clear();
}

}  // namespace engine
