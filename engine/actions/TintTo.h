#pragma once

#include "engine/actions/TintBy.h"
#include "engine/core/Color3B.h"

namespace engine {

// Changes the node's colour from its colour at the start to the given one.
class TintTo : public TintBy {
public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    TintTo* clone() const override;
    TintBy* reverse() const override;

private:
    Color3B m_to;
};

}  // namespace engine
