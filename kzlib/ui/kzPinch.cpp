/*
 * Follows two primary gestures as a small state machine, one step per Update. A step retires a
 * reported ENDED, checks whether a valid pair exists, and then starts, continues or ends the
 * pinch.
 */
#include "kzlib/ui/kzPinch.h"

#include <vector>

#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"

namespace {

int _CurrentLayer() {
    const kzButtonLayerSelector* selector = kzButtonLayerSelector::Get();
    return selector != nullptr ? selector->currentLayer : 0;
}

}  // namespace

kzPinch::kzPinch(int buttonLayer_) : buttonLayer(buttonLayer_) {}

void kzPinch::Update() {
    if (state == ENDED) {
        // Done first, so a pair that forms in this same update can begin a new pinch.
        state = OFF;
    }
    // The two fingers come from the primary list itself: a secondary pointer is no finger.
    const std::vector<kzGesture*> fingers = kzInput::Get() != nullptr ? kzInput::Get()->GetGestures(true)
                                                                       : std::vector<kzGesture*>();
    // A third finger or a change of button layer breaks the pair too, and so ends the pinch.
    const bool pair = fingers.size() == 2 && buttonLayer == _CurrentLayer() &&
                      !fingers[0]->positions.empty() && !fingers[1]->positions.empty();
    const bool formed = pair && !_hadPair;
    _hadPair = pair;
    if (!pair) {
        if (state != OFF) {
            // centre and distance keep the values of the last update with a pair.
            state = ENDED;
        }
        return;
    }
    const engine::Vec2 a = fingers[0]->positions.back().position;
    const engine::Vec2 b = fingers[1]->positions.back().position;
    const engine::Vec2 middle = (a + b) / 2;
    if (state == OFF) {
        const kzGraphics* graphics = kzGraphics::Get();
        if (formed && graphics != nullptr && area.containsPoint(graphics->ScreenToViewport(middle))) {
            centre = startCentre = middle;
            distance = startDistance = a.distance(b);
            state = BEGAN;
        }
        return;
    }
    state = PINCHING;
    centre = middle;
    distance = a.distance(b);
}
