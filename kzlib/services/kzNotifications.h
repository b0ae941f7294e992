#pragma once

#include <functional>
#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The app's local notifications, posted by the platform.
class kzNotifications : public kzManager, public kzSingleton<kzNotifications> {
public:
    // Notifications are off in an instant app.
    static bool IsEnabled();

    // The platform's report that the app registered for notifications.
    void Registered(const std::string& token);
    // Asks the platform for the permission to post; the answer comes through Registered.
    void AskPermissions(std::function<void(std::string)> callback);

private:
    std::function<void(std::string)> _permissionCallback;
};
