/*
 * Passes a game mode's life cycle on to its managers, in the order they were added: entering the
 * scene installs them, Update hands them dt, leaving uninstalls them. AddManager installs nothing,
 * so managers have to be added before the node enters the scene.
 */
#include "kzlib/core/kzGameMode.h"

#include <typeinfo>

#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzProfiler.h"
#include "kzlib/ui/kzUIPopup.h"

void kzGameMode::AddManager(kzManager* manager) {
    if (manager == nullptr) {
        kzLogError("invalid manager");
        return;
    }
    if (manager->GetParent() != nullptr) {
        kzLogError("already a parent?");
    }
    manager->SetParent(this);
    m_managers.push_back(manager);
}

void kzGameMode::Install() {
    // Runs after construction, so typeid sees the derived class and the name is that of the
    // concrete mode.
    m_name = kzManager::ClassName(typeid(*this));
    m_installed = true;
    for (kzManager* manager : m_managers) {
        manager->Install();
    }
}

void kzGameMode::Uninstall() {
    for (kzManager* manager : m_managers) {
        manager->Uninstall();
    }
}

void kzGameMode::Update(float dt) {
    kzProfiler* profiler = kzProfiler::Get();
    for (kzManager* manager : m_managers) {
        if (profiler != nullptr) {
            profiler->Start(manager);
        }
        manager->Update(dt);
        if (profiler != nullptr) {
            profiler->End(manager);
        }
    }
}

bool kzGameMode::UICallback(const std::string&) { return false; }

void kzGameMode::onEnter() {
    engine::Node::onEnter();
    Install();
}

void kzGameMode::onExit() {
    // Popups are closed while the managers are still installed.
    kzUIPopup::ForceCloseAllPopups();
    Uninstall();
    engine::Node::onExit();
}
