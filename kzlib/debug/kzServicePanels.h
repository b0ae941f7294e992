#pragma once

#include <string>

class kzAdsProvider;

// The debug windows of the phone services, each drawn into the current GUI window; a service
// that does not exist shows "Not available".
class kzServicePanels {
public:
    static void GPG();
    static void CloudSave();
    static void Notifications();
    static void Achievements();
    static void Ads();

    // The notifications panel's test notification, kept between frames.
    struct NotificationTest {
        std::string name;
        std::string channel;
        std::string channelName;
        std::string lastAction = "none";
    };
    static NotificationTest& _Notification();

private:
    static void _LaunchNotification(int seconds);
    static void _AdsProvider(kzAdsProvider& provider);
};
