#include "engine/imgui/ImGuiExtension.h"

namespace engine {

ImGuiExtension& ImGuiExtension::getInstance() {
    static ImGuiExtension instance;
    return instance;
}

void ImGuiExtension::addRenderLoop(const std::string& name, std::function<void()> callback) {
    m_callbacks[name] = std::move(callback);
}

void ImGuiExtension::runRenderLoops() const {
    // A copy: a callback may register or remove callbacks.
    const std::map<std::string, std::function<void()>> callbacks = m_callbacks;
    for (const auto& [name, callback] : callbacks) {
        callback();
    }
}

}  // namespace engine
