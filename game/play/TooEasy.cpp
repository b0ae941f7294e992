#include "game/play/TooEasy.h"

#include "game/progress/LevelStats.h"

namespace {

constexpr float QUICK_TIME = 120.0f;

}  // namespace

void TooEasy::LevelCompleted(bool tutorial, const LevelStats& stats) {
    if (!tutorial && stats.time < QUICK_TIME) {
        ++m_quickCompletions;
    }
}
