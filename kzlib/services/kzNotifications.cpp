#include "kzlib/services/kzNotifications.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzAnalytics.h"

bool kzNotifications::IsEnabled() { return !kzGame::_googleplay_instant.Get(); }

void kzNotifications::Registered(const std::string& token) {
    if (!IsEnabled()) {
        return;
    }
    // The token addresses this device: it stays with the callback and never goes to a third party.
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("notification_registered");
    }
    if (_permissionCallback) {
        _permissionCallback(token);
    }
}

void kzNotifications::AskPermissions(std::function<void(std::string)> callback) {
    if (!IsEnabled()) {
        return;
    }
    _permissionCallback = std::move(callback);
    kzGame::CallToPlatform("notificationaskpermissions", "");
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("notification_ask");
    }
}
