/*
 * Exchanges configuration with the platform as text, with a newline between entries and a colon
 * between key and value in both directions.
 */
#include "kzlib/services/kzConfig.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"

void kzConfig::Init(const Values& values, std::function<void(const Values&)> callback) {
    kzGame::CallToPlatform("kzConfig", kzGenerics::MapToString(values, '\n', ':'));
    _received_callback = std::move(callback);
}

void kzConfig::ConfigReceivedEvent(const std::string& text) {
    _values = kzGenerics::StringToMap(text, '\n', ':');
    if (_received_callback) {
        _received_callback(_values);
    }
}
