#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Color3B.h"

namespace engine {

// Changes the node's colour from its colour at the start to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B m_to;
    Color3B m_from;
};

}  // namespace engine
