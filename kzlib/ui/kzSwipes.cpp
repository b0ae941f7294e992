/*
 * Runs the registered swipes in two passes per frame: the active ones first, then the idle ones,
 * and those only if no swipe is still active. The idle pass goes in registration order and ends at
 * the first swipe that becomes active, which is how a touch gets a single owner. Both passes work
 * on copied pointers and check each against the live list before using it. ImGui prints the same
 * list for debugging.
 */
#include "kzlib/ui/kzSwipes.h"

#include <algorithm>

#include <imgui.h>

#include "kzlib/ui/kzSwipeBase.h"

namespace {

const char* _ShortState(kzSwipeState state) {
    switch (state) {
        case just_active: return "jst_act";
        case active: return "active";
        case launched: return "launched";
        case off: return "off";
        case disabled: return "disabled";
    }
    return "?";
}

}  // namespace

kzSwipes::~kzSwipes() { _swipes.clear(); }

void kzSwipes::Add(kzSwipeBase* swipe) { _swipes.push_back(swipe); }

// Erases every entry equal to swipe, so one added twice goes entirely; an unknown pointer changes
// nothing.
void kzSwipes::Remove(kzSwipeBase* swipe) { std::erase(_swipes, swipe); }

// Compares addresses without reading through swipe, so it can be asked about a pointer whose
// object is gone.
bool kzSwipes::_IsListed(const kzSwipeBase* swipe) const {
    return std::find(_swipes.begin(), _swipes.end(), swipe) != _swipes.end();
}

void kzSwipes::Update(float dt) {
    // A swipe's update may delete swipes (a popup closing); the pass skips them.
    const std::vector<kzSwipeBase*> pass = _swipes;
    // Idle swipes wait until the active ones have run, because an active one may stop in this very
    // update and leave the touch to them.
    std::vector<kzSwipeBase*> idle;
    bool anyActive = false;
    for (kzSwipeBase* swipe : pass) {
        if (!_IsListed(swipe) || swipe->state == disabled) {
            continue;
        }
        if (!swipe->IsActive()) {
            idle.push_back(swipe);
            continue;
        }
        swipe->Update(dt);
        // The list test must come before IsActive: after its own update the swipe may no longer
        // exist.
        anyActive = anyActive || (_IsListed(swipe) && swipe->IsActive());
    }
    if (anyActive) {
        return;
    }
    for (kzSwipeBase* swipe : idle) {
        if (!_IsListed(swipe)) {
            continue;
        }
        swipe->Update(dt);
        if (_IsListed(swipe) && swipe->IsActive()) {
            return;
        }
    }
}

void kzSwipes::ImGui() {
    ImGui::Text("Swipes");
    for (size_t i = 0; i < _swipes.size(); ++i) {
        kzSwipeBase* swipe = _swipes[i];
        const engine::Vec2 position = swipe->GetSwipablePosition();
        // Wrapped: at the overlay's font size the figures would run past the window.
        ImGui::TextWrapped("%2d: node:%s stt:%s(%d) active:%d running:%d pos(%.1f,%.1f)", static_cast<int>(i),
                           swipe->node ? swipe->node->getName().c_str() : "(none)", _ShortState(swipe->state),
                           static_cast<int>(swipe->state), swipe->IsActive() ? 1 : 0,
                           swipe->IsAnySwipeActionRunning() ? 1 : 0, position.x, position.y);
        swipe->ImGui();
    }
}
