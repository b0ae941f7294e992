/*
 * Drains two queues of contents over successive frames, unloads before loads. Callers queue
 * contents, call SetInited to fix the job total, then call Update each frame until the state is
 * FINISHED; going back to IDLE is left to them through SetState. The queues hold borrowed
 * pointers, so a content must outlive its stay in one.
 */
#include "kzlib/content/kzContentLoader.h"

#include <algorithm>
#include <chrono>

void kzContentLoader::AddToLoad(const std::list<kzContent*>& contents) {
    for (kzContent* content : contents) {
        AddToLoad(content);
    }
}

void kzContentLoader::AddToLoad(kzContent* content) { _Queue(content, m_toLoad, m_toUnload); }

void kzContentLoader::AddToUnload(const std::list<kzContent*>& contents) {
    for (kzContent* content : contents) {
        AddToUnload(content);
    }
}

void kzContentLoader::AddToUnload(kzContent* content) { _Queue(content, m_toUnload, m_toLoad); }

void kzContentLoader::_Queue(kzContent* content, std::list<kzContent*>& queue, std::list<kzContent*>& other) {
    // Queueing a content for unload and then for load leaves it in neither list, with its state
    // untouched.
    if (std::find(other.begin(), other.end(), content) != other.end()) {
        other.remove(content);
        return;
    }
    queue.push_back(content);
}

void kzContentLoader::SetInited() {
    m_state = STARTED;
    m_totalJobs = static_cast<int>(_ComputeNbJobsRemaining());
    for (kzContent* content : m_toLoad) {
        content->Prefetch();
    }
}

void kzContentLoader::Update(float dt) {
    const auto start = std::chrono::steady_clock::now();
    const auto budgetLeft = [this, start] {
        return m_frameBudget <= NO_BUDGET ||
               std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count() < m_frameBudget;
    };
    while (!m_toUnload.empty()) {
        m_state = UNLOADING;
        // The budget is checked after the step, so a frame advances at least one content however
        // small its budget is.
        if (!_Unloading(dt) || !budgetLeft()) {
            return;
        }
    }
    while (!m_toLoad.empty()) {
        m_state = LOADING;
        if (!_Loading(dt) || !budgetLeft()) {
            return;
        }
    }
    m_state = FINISHED;
}

bool kzContentLoader::_Unloading(float dt) {
    kzContent* content = m_toUnload.front();
    // A content still loading is driven on to LOADED first; its Unload comes in a later frame.
    if (content->GetState() == kzContent::LOADED) {
        content->Unload();
    } else if (content->GetState() != kzContent::UNLOADED) {
        content->LoadUpdate(dt);
    }
    if (content->GetState() != kzContent::UNLOADED) {
        return false;
    }
    m_toUnload.pop_front();
    return true;
}

bool kzContentLoader::_Loading(float dt) {
    kzContent* content = m_toLoad.front();
    if (content->GetState() == kzContent::UNLOADED) {
        content->Load();
    } else if (content->GetState() != kzContent::LOADED) {
        content->LoadUpdate(dt);
    }
    if (content->GetState() != kzContent::LOADED) {
        return false;
    }
    m_toLoad.pop_front();
    return true;
}

unsigned kzContentLoader::_ComputeNbJobsRemaining() const {
    unsigned jobs = static_cast<unsigned>(m_toUnload.size());
    for (const kzContent* content : m_toLoad) {
        // An unload counts as one job, a load as its steps left: two unloads and a content at step
        // 1 of 4 give 2 + 3 = 5.
        jobs += static_cast<unsigned>(content->GetNbLoadSteps() - content->GetCurLoadStep());
    }
    return jobs;
}

float kzContentLoader::GetPercent() const {
    const float remaining = static_cast<float>(_ComputeNbJobsRemaining());
    const float total = static_cast<float>(static_cast<unsigned>(m_totalJobs));
    if (total == 0) {
        return 1.0f;
    }
    return 1.0f - remaining / total;
}
