#pragma once

// The hook for a consent request; no consent form is shown in this game.
class kzConsent {
public:
    static void ShowConsentIfNeeded() {}
};
