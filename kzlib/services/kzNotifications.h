#pragma once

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
};
