#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/ui/kzResolutionChangeListener.h"

// One screen family of the game, shown as the scene's "game mode" node. It installs its
// managers when it enters the scene and uninstalls them when it leaves; it does not own them.
class kzGameMode : public engine::Node, public kzResolutionChangeListener {
public:
    // Called by a game mode's constructor for each of its managers, in update order.
    void AddManager(kzManager* manager);

    virtual void Install();
    virtual void Uninstall();
    // Updates the managers, each in its own profiler section; they get no PostUpdate.
    virtual void Update(float dt);
    virtual bool UICallback(const std::string& message);
    void OnResolutionChange() override {}
    virtual void OnEnterBackground() {}
    virtual std::string GetName() const { return m_name; }

    bool IsInstalled() const { return m_installed; }
    const std::vector<kzManager*>& GetManagers() const { return m_managers; }

    void onEnter() override;
    void onExit() override;

protected:
    kzGameMode() = default;

private:
    std::string m_name = "<unknown>";
    std::vector<kzManager*> m_managers;
    bool m_installed = false;
};
