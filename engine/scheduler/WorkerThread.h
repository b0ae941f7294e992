#pragma once

#include "engine/scheduler/WorkerPool.h"

namespace engine {

// Runs jobs one after another on its own thread, in the order they were posted; the thread
// starts with the first job. Destruction drops the jobs still waiting and any posted from
// then on (they never run), and waits for the one running, which may watch isStopping() to
// give up early.
class WorkerThread : public WorkerPool {
public:
    WorkerThread() : WorkerPool(1) {}
};

}  // namespace engine
