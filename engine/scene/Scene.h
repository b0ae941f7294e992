#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: at the origin, anchor (0, 0), as large as the
// design resolution when created.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
