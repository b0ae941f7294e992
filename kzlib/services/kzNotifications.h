#pragma once

#include <functional>
#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The app's local notifications: each operation is a command to the platform, which posts
// them. Everything is off in an instant app.
class kzNotifications : public kzManager, public kzSingleton<kzNotifications> {
public:
    static bool IsEnabled();

    // An empty channel name shows the channel id.
    void Set(const std::string& name, int delaySeconds, const std::string& text, const std::string& channel,
             const std::string& channelName);
    void Cancel(const std::string& name);
    // Removes one already shown.
    void Remove(const std::string& name);
    // Asks the platform for the permission to post; the answer comes through Registered.
    void AskPermissions(std::function<void(std::string)> callback);
    // The platform's report that the app registered, with its registration token. The token
    // addresses this device: it goes to the callback only, never to analytics or the log.
    void Registered(const std::string& token);

private:
    std::function<void(std::string)> _permissionCallback;
};
