#pragma once

// The app-analytics service's application object: made once at start-up (kzFirebase keeps it),
// then given to the service's client when analytics is installed.
class kzAnalyticsApp {
public:
    virtual ~kzAnalyticsApp() = default;
};
