#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scheduler/MainThreadQueue.h"

namespace engine {

// Per-frame callbacks of the main thread. Every target (any object address) has at most
// one update callback, called every frame in ascending priority (equal priorities in the
// order they were scheduled), and any number of timers named by a key.
// Callbacks may schedule and unschedule freely; what is added during a frame runs from
// the next frame on.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Replaces the target's earlier update callback, if any.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);
    bool hasUpdate(const void* target) const;

    // A timer that first runs after `delay` seconds (or after `interval` when delay is 0),
    // then every `interval` seconds (every frame when 0), repeat + 1 times in all
    // (REPEAT_FOREVER: until unscheduled). Several intervals passing within one frame run
    // it that many times. It receives the time since its previous run (its due time).
    // Scheduling an existing key of the target replaces that timer.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe; the function runs on the main thread at the start of the next frame.
    void performFunctionInMainThread(std::function<void()> function);
    void runFunctionsInMainThread();
    MainThreadQueue& mainThreadQueue() { return m_mainThreadQueue; }

    // Update callbacks in ascending priority, then timers in the order they were scheduled.
    void update(float dt);

private:
    struct UpdateEntry;
    struct Timer;

    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void removeTimer(Timer* timer);
    void tickTimer(Timer& timer, float dt);
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;  // sorted by priority, then arrival
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;
    std::unordered_map<const void*, UpdateEntry*> m_updateByTarget;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_map<const void*, std::vector<Timer*>> m_timersByTarget;
    MainThreadQueue m_mainThreadQueue;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
