#pragma once

#include <list>

#include "kzlib/content/kzContent.h"

// Works through the contents to unload, then those to load, making at most one call into a
// content per frame so that the loading animation keeps running.
class kzContentLoader {
public:
    enum State { IDLE = 0, STARTED = 1, UNLOADING = 2, LOADING = 3, FINISHED = 4 };

    // A content waiting in the other list is taken out of it instead of being queued: a content
    // that both the old and the new game mode need is neither unloaded nor loaded again.
    void AddToLoad(const std::list<kzContent*>& contents);
    void AddToLoad(kzContent* content);
    void AddToUnload(const std::list<kzContent*>& contents);
    void AddToUnload(kzContent* content);

    // Starts the pass and counts its jobs, the denominator of GetPercent.
    void SetInited();
    void Update(float dt);
    float GetPercent() const;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    bool IsBusy() const { return m_state != IDLE; }
    const std::list<kzContent*>& GetLoadList() const { return m_toLoad; }
    const std::list<kzContent*>& GetUnloadList() const { return m_toUnload; }
    int GetTotalJobs() const { return m_totalJobs; }

    unsigned _ComputeNbJobsRemaining() const;

private:
    static void _Queue(kzContent* content, std::list<kzContent*>& queue, std::list<kzContent*>& other);

    int m_state = IDLE;
    std::list<kzContent*> m_toLoad;
    std::list<kzContent*> m_toUnload;
    int m_totalJobs = 0;
};
