#pragma once

#include <memory>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAnalyticsApp.h"

// Makes the app-analytics service's application object at install, through the analytics
// manager's services, and keeps it for the service's client.
class kzFirebase : public kzManager, public kzSingleton<kzFirebase> {
public:
    kzFirebase();
    ~kzFirebase() override;

    void Install() override;
    // Null before install, or when there were no analytics services to make it.
    kzAnalyticsApp* GetApp() const { return _app.get(); }

private:
    std::unique_ptr<kzAnalyticsApp> _app;
};
