/*
 * Declares an interval action that changes nothing on its target, so it only takes up time.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
