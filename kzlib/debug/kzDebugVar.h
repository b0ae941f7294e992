#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/_kzDebugVar.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzDebugVars.h"
#include "kzlib/ui/kzScenix.h"

// The handle code keeps to a node's live variable "<node path>#<short name>". Two handles of
// one node and short name share the variable; the variable outlives its handles (debug only).
// A node not yet in the scene gets a counter name until its first update there.
template <class T>
class kzDebugVar {
public:
    kzDebugVar(engine::Node* node, const std::string& shortName, const T& value,
               std::function<void(engine::Node*, T)> nodeCallback)
        : m_var(std::make_shared<_kzDebugVar<T>*>(nullptr)) {
        const bool inScene = _IsInScene(node);
        const std::string base = inScene ? kzScenix::FQN(node) : std::to_string(kzDebugVarCounter++);
        if (base.find(_kzDebugIVar::NODE_SEPARATOR) != std::string::npos) {
            kzLogError("Should not find a / in the FQN");
        }
        const std::string fullName = base + _kzDebugIVar::NODE_SEPARATOR + shortName;
        *m_var = _FindOrCreate(fullName, value);
        (*m_var)->nodeCallback = nodeCallback;
        if (!inScene) {
            const std::string key = "kzDebugVar" + fullName;
            std::shared_ptr<_kzDebugVar<T>*> slot = m_var;
            node->schedule(
                [node, slot, shortName, key](float) {
                    _AttachWhenRunning(node, *slot, shortName);
                    node->unschedule(key);
                },
                key);
        }
    }

    _kzDebugVar<T>* Get() const { return *m_var; }

private:
    static bool _IsInScene(const engine::Node* node) {
        const engine::Scene* scene = kzGame::Get() != nullptr ? kzGame::Get()->GetScene() : nullptr;
        for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
            if (n == scene) {
                return true;
            }
        }
        return false;
    }

    static _kzDebugVar<T>* _FindOrCreate(const std::string& name, const T& value) {
        if (auto* existing = dynamic_cast<_kzDebugVar<T>*>(kzDebug::GetVars().GetVar(name))) {
            return existing;
        }
        return new _kzDebugVar<T>(name, value, nullptr);
    }

    // Renames the temporary variable after the node's path, or merges it into the variable
    // that already has that name.
    static void _AttachWhenRunning(engine::Node* node, _kzDebugVar<T>*& var, const std::string& shortName) {
        const std::string name = kzScenix::FQN(node) + _kzDebugIVar::NODE_SEPARATOR + shortName;
        auto* existing = dynamic_cast<_kzDebugVar<T>*>(kzDebug::GetVars().GetVar(name));
        if (existing != nullptr && existing != var) {
            existing->nodeCallback = var->nodeCallback;
            delete var;
            var = existing;
            return;
        }
        var->SetName(name);
    }

    std::shared_ptr<_kzDebugVar<T>*> m_var;
};
