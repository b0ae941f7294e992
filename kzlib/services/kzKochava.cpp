/*
 * Sends each tracked event to the platform as a list that starts with the event's name; only level
 * completion adds an argument.
 */
#include "kzlib/services/kzKochava.h"

#include "kzlib/core/kzGame.h"

void kzKochava::TutorialComplete() { kzGame::CallToPlatform(CallName, std::vector<std::string>{"tutorial_complete"}); }

void kzKochava::AdView(const std::string&) { kzGame::CallToPlatform(CallName, std::vector<std::string>{"ad_view"}); }

void kzKochava::LevelComplete(const std::string& level) {
    kzGame::CallToPlatform(CallName, std::vector<std::string>{"level_complete", level});
}
