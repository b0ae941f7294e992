/*
 * Sends notification requests to the platform as named commands, each behind IsEnabled, so in an
 * instant app they end without a call. AskPermissions stores a callback that Registered later runs
 * with the token, and both record an analytics event when kzAnalytics exists.
 */
#include "kzlib/services/kzNotifications.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzAnalytics.h"

bool kzNotifications::IsEnabled() { return !kzGame::_googleplay_instant.Get(); }

void kzNotifications::Set(const std::string& name, int delaySeconds, const std::string& text,
                          const std::string& channel, const std::string& channelName) {
    if (!IsEnabled()) {
        return;
    }
    // Channel "daily" with an empty channel name sends "daily" for both.
    kzGame::CallToPlatform("notificationset",
                           std::vector<std::string>{name, kzGenerics::to_string(delaySeconds), text, channel,
                                                    channelName.empty() ? channel : channelName});
}

void kzNotifications::Cancel(const std::string& name) {
    if (IsEnabled()) {
        kzGame::CallToPlatform("notificationcancel", name);
    }
}

void kzNotifications::Remove(const std::string& name) {
    if (IsEnabled()) {
        kzGame::CallToPlatform("notificationremove", name);
    }
}

void kzNotifications::AskPermissions(std::function<void(std::string)> callback) {
    // When notifications are off the callback is neither kept nor called, so a caller must not
    // wait for it.
    if (!IsEnabled()) {
        return;
    }
    // Stored before the request goes out, so an answer during the call already finds it.
    _permissionCallback = std::move(callback);
    kzGame::CallToPlatform("notificationaskpermissions", "");
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("notification_ask");
    }
}

void kzNotifications::Registered(const std::string& token) {
    if (!IsEnabled()) {
        return;
    }
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("notification_registered");
    }
    // The callback is kept after use, so another report runs it again.
    if (_permissionCallback) {
        _permissionCallback(token);
    }
}
