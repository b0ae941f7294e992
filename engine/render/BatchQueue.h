#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/DrawBounds.h"
#include "engine/render/VertexBatch.h"

namespace engine {

// The batches of the draws gathered since the renderer last drew, in the order they are to be
// drawn. A draw joins the latest batch of its state when nothing in the batches after that one
// overlaps it (drawing it earlier then changes no pixel), and opens a batch at the end
// otherwise. So tiles and their labels side by side, two textures taking turns, go out as two
// draw calls, while whatever is drawn over something else stays over it.
class BatchQueue {
public:
    static constexpr std::size_t kMaxBatches = 16;
    // The earlier draws one draw is checked against at most before it opens a batch of its own.
    static constexpr std::size_t kMaxChecks = 512;

    bool isEmpty() const { return m_batches.empty(); }
    std::size_t size() const { return m_batches.size(); }
    const VertexBatch& front() const { return m_batches.front()->batch; }
    void popFront();

    // The only batch, when it is of that state with room for the vertices: nothing can be drawn
    // between, so the draw's bounds do not matter.
    VertexBatch* onlyBatchFor(const BatchState& state, std::size_t vertices);
    // The batch a draw of that state, vertex count and bounds goes to. Null when it needs a
    // batch more and kMaxBatches are open: the front one must be drawn first.
    VertexBatch* place(const BatchState& state, std::size_t vertices, const DrawBounds& bounds);

private:
    struct Entry {
        VertexBatch batch;
        // What the draws in it cover, kept for the batches after the first: the draws that
        // might join an earlier batch are checked against them.
        DrawBounds covered;
        std::vector<DrawBounds> draws;
    };

    // A draw that can go no earlier than this batch.
    bool blocks(const Entry& entry, const DrawBounds& bounds, std::size_t& checks) const;
    void record(std::size_t index, const DrawBounds& bounds);

    std::vector<std::unique_ptr<Entry>> m_batches;
    // Drawn batches, kept with the room they grew to for the next ones.
    std::vector<std::unique_ptr<Entry>> m_spare;
};

}  // namespace engine
