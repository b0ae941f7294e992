#include "game/play/ShowErrors.h"

void ShowErrors::SetOn(bool on, bool byPlayer) {
    if (on && !m_on && byPlayer) {
        ++m_playerUses;
    }
    m_on = on;
}
