#include "game/play/EOLAnim.h"

void EOLAnim::Start(FullGrid*) {
    m_state = RUNNING;
    m_time = 0;
}

void EOLAnim::Update(float dt) {
    if (m_state != RUNNING) {
        return;
    }
    m_time += dt;
    if (m_time >= TOTAL_LENGTH) {
        m_state = FINISHED;
    }
}

void EOLAnim::Skip() {
    if (m_state == RUNNING) {
        m_state = SKIPPED;
    }
}
