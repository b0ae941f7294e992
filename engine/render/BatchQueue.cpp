/*
 * Moves entries between the open list and a spare list, so that the storage they grew is used
 * again. place walks back from the newest batch and stops at one the new draw overlaps, since it
 * must not be drawn before that.
 */
#include "engine/render/BatchQueue.h"

namespace engine {

void BatchQueue::popFront() {
    m_spare.push_back(std::move(m_batches.front()));
    m_batches.erase(m_batches.begin());
}

VertexBatch* BatchQueue::onlyBatchFor(const BatchState& state, std::size_t vertices) {
    if (m_batches.size() != 1) {
        return nullptr;
    }
    VertexBatch& only = m_batches.front()->batch;
    return only.roomFor(state) >= vertices ? &only : nullptr;
}

VertexBatch* BatchQueue::place(const BatchState& state, std::size_t vertices, const DrawBounds& bounds) {
    std::size_t checks = 0;
    for (std::size_t i = m_batches.size(); i-- > 0;) {
        Entry& entry = *m_batches[i];
        if (entry.batch.roomFor(state) >= vertices) {
            record(i, bounds);
            return &entry.batch;
        }
        if (i == 0 || blocks(entry, bounds, checks)) {
            break;
        }
    }
    if (m_batches.size() == kMaxBatches) {
        return nullptr;
    }
    std::unique_ptr<Entry> entry;
    if (m_spare.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(m_spare.back());
        m_spare.pop_back();
    }
    entry->batch.start(state);
    entry->covered = DrawBounds();
    entry->draws.clear();
    m_batches.push_back(std::move(entry));
    record(m_batches.size() - 1, bounds);
    // Entries live on the heap, so this pointer survives the list growing or losing its front.
    return &m_batches.back()->batch;
}

bool BatchQueue::blocks(const Entry& entry, const DrawBounds& bounds, std::size_t& checks) const {
    if (!entry.covered.overlaps(bounds)) {
        return false;
    }
    for (const DrawBounds& draw : entry.draws) {
        // Running out of the budget, shared by the whole walk, counts as an overlap: that costs at
        // most an extra batch.
        if (++checks > kMaxChecks || draw.overlaps(bounds)) {
            return true;
        }
    }
    return false;
}

void BatchQueue::record(std::size_t index, const DrawBounds& bounds) {
    // The walk ends at the first batch without asking blocks, so its bounds are not needed.
    if (index == 0) {
        return;
    }
    Entry& entry = *m_batches[index];
    entry.covered.include(bounds);
    entry.draws.push_back(bounds);
}

}  // namespace engine
