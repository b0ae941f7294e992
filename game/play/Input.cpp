#include "game/play/Input.h"

#include <utility>

void Input::Install(engine::Node*, PixelToCell pixelToCell, RemoveIndicator removeIndicator) {
    m_pixelToCell = std::move(pixelToCell);
    m_removeIndicator = std::move(removeIndicator);
}

void Input::Uninstall() {
    m_pixelToCell = nullptr;
    m_removeIndicator = nullptr;
    m_enabled = false;
}

void Input::Reset(Level*, int, bool) {}

void Input::LevelChanged(Level*) {}

void Input::Layout(const engine::Rect& viewportRect, bool) { m_rect = viewportRect; }

void Input::SetEnabled(bool enabled, bool) { m_enabled = enabled; }

void Input::Update(float, const CellFilter&) {}
