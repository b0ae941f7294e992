/*
 * Plays a curve set on the action's target. init looks the set up by name and takes over its
 * duration; update maps progress to a time in seconds and then applies rotation, scale, visibility
 * and position. The set is kept as a plain pointer into the registry, so reloading that name
 * changes what a running action plays.
 */
#include "kzlib/ui/kzSPLAction.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzSPLDataList.h"

kzSPLAction* kzSPLAction::actionWithFile(const std::string& name, bool reverse, float width, float height,
                                         float scale) {
    auto* action = new kzSPLAction();
    return engine::finishCreate(action, action->init(name, reverse, width, height, scale));
}

bool kzSPLAction::init(const std::string& name, bool reverse, float width, float height, float scale) {
    m_set = kzSPLDataList::Get(name);
    if (m_set == nullptr) {
        kzLogError("could not find spl prefix (%s)", name.c_str());
    }
    m_reverse = reverse;
    m_width = width;
    m_height = height;
    m_scale = scale;
    // A set without keyframes lasts -1: the action then ends at once.
    setDuration(m_set != nullptr ? std::max(m_set->GetDuration(), 0.0f) : 0.0f);
    return true;
}

void kzSPLAction::update(float progress) {
    if (m_target == nullptr || m_set == nullptr) {
        return;
    }
    // With a 2-second set, progress 0.25 reads the curves at 0.5 s forwards and at 1.5 s in
    // reverse.
    const float time = (m_reverse ? 1 - progress : progress) * m_set->GetDuration();
    const auto& angle = m_set->GetTable(kzSPLData::ANGLE);
    // _Get needs a keyframe to read, so a channel is tested before use.
    if (!angle.empty()) {
        m_target->setRotation(-kzSPLData::_Get(angle, time));
    }
    _ApplyScale(time);
    if (!m_set->GetTable(kzSPLData::OPACITY).empty()) {
        kzLogError("not supported");
    }
    const auto& visibility = m_set->GetTable(kzSPLData::VISIBILITY);
    if (!visibility.empty()) {
        m_target->setVisible(kzSPLData::_Get(visibility, time) >= 0.5f);
    }
    _ApplyPosition(time);
}

void kzSPLAction::_ApplyScale(float time) {
    const auto& sizeX = m_set->GetTable(kzSPLData::SIZE_X);
    const auto& sizeY = m_set->GetTable(kzSPLData::SIZE_Y);
    // Either per-axis channel overrides SIZE; an axis without keyframes then counts as 1. With no
    // size channel the node still gets m_scale.
    if (sizeX.empty() && sizeY.empty()) {
        const auto& size = m_set->GetTable(kzSPLData::SIZE);
        m_target->setScale((size.empty() ? 1 : kzSPLData::_Get(size, time)) * m_scale);
        return;
    }
    m_target->setScaleX((sizeX.empty() ? 1 : kzSPLData::_Get(sizeX, time)) * m_scale);
    m_target->setScaleY((sizeY.empty() ? 1 : kzSPLData::_Get(sizeY, time)) * m_scale);
}

void kzSPLAction::_ApplyPosition(float time) {
    const auto& x = m_set->GetTable(kzSPLData::X);
    const auto& y = m_set->GetTable(kzSPLData::Y);
    // With neither channel the node keeps its position; with x alone, y is half of m_height.
    if (x.empty() && y.empty()) {
        return;
    }
    m_target->setPosition((x.empty() ? 0.5f : kzSPLData::_Get(x, time)) * m_width,
                          (y.empty() ? 0.5f : kzSPLData::_Get(y, time)) * m_height);
}
