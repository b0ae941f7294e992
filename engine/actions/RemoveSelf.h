#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the node from its parent, by default with clean-up (its actions stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool m_cleanup = true;
};

}  // namespace engine
