#pragma once

namespace engine {

// A node that shows a percentage (progress timers); ProgressTo and ProgressFromTo drive it.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

}  // namespace engine
