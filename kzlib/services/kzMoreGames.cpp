/*
 * Builds the list of other games from the GAMES ids at install, and answers lookups and launches
 * from that list.
 */
#include "kzlib/services/kzMoreGames.h"

#include <algorithm>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"

void kzMoreGames::Install() {
    kzManager::Install();
    // Without this, a second install would list the games twice.
    _games.clear();
    for (const std::string& id : GAMES) {
        _games.push_back({id});
    }
    const std::string own = kzGame::Get() ? kzGame::Get()->GetGameShortName() : "";
    const auto self = std::find_if(_games.begin(), _games.end(), [&](const kzMoreGame& game) { return game.id == own; });
    // With ids "abc" and "xyz" and "xyz" running, only "abc" stays.
    if (self != _games.end()) {
        _games.erase(self);
    }
}

kzMoreGame* kzMoreGames::GetGame(const std::string& id) {
    for (kzMoreGame& game : _games) {
        if (game.id == id) {
            // Points into _games, so it is valid only until the next Install rebuilds the list.
            return &game;
        }
    }
    return nullptr;
}

bool kzMoreGames::LaunchGame(const std::string& id) {
    if (!GetGame(id)) {
        return false;
    }
    kzGenerics::OpenURL(kzGenerics::ShareURL(id));
    return true;
}
