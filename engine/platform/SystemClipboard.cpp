/*
 * Keeps the platform's two callbacks in one shared object and forwards to them; detach clears
 * both, after which copying does nothing and pasting gives an empty string.
 */
#include "engine/platform/SystemClipboard.h"

namespace engine {

SystemClipboard& SystemClipboard::getInstance() {
    static SystemClipboard instance;
    return instance;
}

void SystemClipboard::attach(Setter setter, Getter getter) {
    m_setter = std::move(setter);
    m_getter = std::move(getter);
}

void SystemClipboard::detach() {
    m_setter = nullptr;
    m_getter = nullptr;
}

void SystemClipboard::setText(const std::string& text) const {
    if (m_setter) {
        m_setter(text);
    }
}

std::string SystemClipboard::getText() const { return m_getter ? m_getter() : std::string(); }

}  // namespace engine
