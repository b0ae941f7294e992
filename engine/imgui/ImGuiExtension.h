#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// The GUI overlay's per-frame callbacks by name. They run only while an overlay draws its
// frame; adding a name again replaces the earlier callback.
class ImGuiExtension {
public:
    static ImGuiExtension& getInstance();

    void addRenderLoop(const std::string& name, std::function<void()> callback);
    // In name order.
    void runRenderLoops() const;

private:
    std::map<std::string, std::function<void()>> m_callbacks;
};

}  // namespace engine
