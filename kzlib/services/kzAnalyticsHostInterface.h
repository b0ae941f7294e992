/*
 * Gives kzAnalytics an implementation to fall back on when it is constructed with none; the class
 * adds no fields, so an instance needs no setup before its first call.
 */
#pragma once

#include "kzlib/services/kzAnalyticsInterface.h"

// The desktop's stand-ins for the two analytics services (engine/host), which record what they
// are sent.
class kzAnalyticsHostInterface : public kzAnalyticsInterface {
public:
    // Ownership goes to the caller; nothing of the object is kept here.
    std::unique_ptr<kzAnalyticsApp> CreateApp() override;
    void InitializeApp(kzAnalyticsApp& app) override;
    void LogEvent(const std::string& name, const std::vector<Param>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void StartGameAnalytics(const GameSetup& setup) override;
    void AddDesignEvent(const std::string& id, std::optional<double> value) override;
    void AddProgressionEvent(int status, const std::string& part1, const std::string& part2, const std::string& part3,
                             int score) override;
    void SetCustomDimension(int index, const std::string& value) override;
};
