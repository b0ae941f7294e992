#pragma once

#include <list>

#include "kzlib/content/kzContent.h"

// Works through the contents to unload, then those to load, in order, at most one call into
// each content a frame. A content that is done after its call lets the next one start in the
// same frame while the frame's time budget lasts; one that is still working (waiting for a
// picture, say) ends the frame's step. So the loading animation keeps running, and a frame
// does as much of the load as fits.
class kzContentLoader {
public:
    enum State { IDLE = 0, STARTED = 1, UNLOADING = 2, LOADING = 3, FINISHED = 4 };

    // The loading work a frame may take, in seconds; past it no further content starts.
    static constexpr float FRAME_BUDGET = 1.0f / 120;
    // A budget that never runs out (each frame goes on until a content has to wait).
    static constexpr float NO_BUDGET = 0;

    // A content waiting in the other list is taken out of it instead of being queued: a content
    // that both the old and the new game mode need is neither unloaded nor loaded again.
    void AddToLoad(const std::list<kzContent*>& contents);
    void AddToLoad(kzContent* content);
    void AddToUnload(const std::list<kzContent*>& contents);
    void AddToUnload(kzContent* content);

    // Starts the pass and counts its jobs, the denominator of GetPercent; every content to
    // load gets its Prefetch.
    void SetInited();
    void Update(float dt);
    float GetPercent() const;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    bool IsBusy() const { return m_state != IDLE; }
    const std::list<kzContent*>& GetLoadList() const { return m_toLoad; }
    const std::list<kzContent*>& GetUnloadList() const { return m_toUnload; }
    int GetTotalJobs() const { return m_totalJobs; }
    void SetFrameBudget(float seconds) { m_frameBudget = seconds; }
    float GetFrameBudget() const { return m_frameBudget; }

    unsigned _ComputeNbJobsRemaining() const;

private:
    static void _Queue(kzContent* content, std::list<kzContent*>& queue, std::list<kzContent*>& other);
    // One call into the front content of the list when it is not yet in the target state
    // (popping it once it is); false when the step must end here.
    bool _Unloading(float dt);
    bool _Loading(float dt);

    int m_state = IDLE;
    std::list<kzContent*> m_toLoad;
    std::list<kzContent*> m_toUnload;
    int m_totalJobs = 0;
    float m_frameBudget = FRAME_BUDGET;
};
