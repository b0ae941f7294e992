#pragma once

#include "kzlib/core/kzManager.h"

class FullGrid;

// The end-of-level animation over the solved board; the in-game mode waits for it to stop
// running before it opens the end-of-level screen.
class EOLAnim : public kzManager {
public:
    enum State { IDLE = 0, RUNNING = 1, SKIPPED = 2, FINISHED = 3 };
    static constexpr float TOTAL_LENGTH = 2.57f;

    void Start(FullGrid* grid);
    void Update(float dt) override;
    // A tap during the animation.
    void Skip();
    State GetState() const { return m_state; }

private:
    State m_state = IDLE;
    float m_time = 0;
};
