#pragma once

#include <functional>

#include "kzlib/ui/kzBezierAction.h"

// Feeds a number running from one value to another along the curve to a function. The node
// is left alone, but like every action it runs only on a target.
class kzBezierFloat : public kzBezierAction {
public:
    // Null when the duration is refused or the function is empty.
    static kzBezierFloat* create(float duration, float from, float to, const kzBezier& curve,
                                 std::function<void(float)> callback);

private:
    kzBezierFloat() = default;

    float m_from = 0;
    float m_to = 0;
};
