#pragma once

#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzMoreGame.h"

// The studio's other games that the settings screen offers, from the settings' list, without
// the running game.
class kzMoreGames : public kzManager, public kzSingleton<kzMoreGames> {
public:
    // The maker's games, three-letter ids in their order; the application sets them from its
    // settings before the managers are installed.
    static inline std::vector<std::string> GAMES;

    kzMoreGames() : kzSingleton<kzMoreGames>("already singleton") {}

    void Install() override;

    // The entry of exactly that id, or null.
    kzMoreGame* GetGame(const std::string& id);
    // Opens the share page of a listed game; false, opening nothing, for another id.
    bool LaunchGame(const std::string& id);
    const std::vector<kzMoreGame>& GetGames() const { return _games; }

private:
    std::vector<kzMoreGame> _games;
};
