#pragma once

#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

class kzSwipeBase;

// Knows every swipe and updates them each frame so that one swipe at most follows the finger:
// while one drags, the others (their inertia included) stand still, and of several areas
// under a touch the first registered takes it. Does not own the swipes.
class kzSwipes : public kzManager, public kzSingleton<kzSwipes> {
public:
    kzSwipes() : kzSingleton<kzSwipes>("already existing kzSwipes singleton") {}
    ~kzSwipes() override;

    void Add(kzSwipeBase* swipe);
    void Remove(kzSwipeBase* swipe);
    void Update(float dt) override;
    void ImGui();

    const std::vector<kzSwipeBase*>& GetSwipes() const { return _swipes; }

private:
    bool _IsListed(const kzSwipeBase* swipe) const;

    std::vector<kzSwipeBase*> _swipes;
};
