#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference per autorelease() call and gives them all back when drained.
// The director drains it once at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* object);
    // Releases every object added before the call; objects autoreleased by the
    // destructors that run meanwhile stay for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
