/*
 * Forwards analytics calls to one of two desktop objects, engine::AnalyticsHost or
 * engine::GameAnalyticsHost, each reached through instance(). The class has no fields of its own,
 * so whatever is recorded lives in those objects. Event parameters are rebuilt in the host's own
 * type, and the game setup is unpacked into single configuration calls.
 */
#include "kzlib/services/kzAnalyticsHostInterface.h"

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"

namespace {

// The stand-in's client needs nothing of its application object.
class HostApp : public kzAnalyticsApp {};

}  // namespace

std::unique_ptr<kzAnalyticsApp> kzAnalyticsHostInterface::CreateApp() { return std::make_unique<HostApp>(); }

void kzAnalyticsHostInterface::InitializeApp(kzAnalyticsApp&) { engine::AnalyticsHost::instance().initialize(); }

void kzAnalyticsHostInterface::LogEvent(const std::string& name, const std::vector<Param>& params) {
    std::vector<engine::AnalyticsHost::Param> hostParams;
    hostParams.reserve(params.size());
    for (const Param& param : params) {
        // The generic lambda is compiled for each type in the variant, so the host parameter is
        // built from the held string, integer or double itself, not from text.
        std::visit([&](const auto& value) { hostParams.push_back({param.name, value}); }, param.value);
    }
    // The list is a local that is not used again, so it can be moved.
    engine::AnalyticsHost::instance().logEvent(name, std::move(hostParams));
}

void kzAnalyticsHostInterface::SetUserProperty(const std::string& name, const std::string& value) {
    engine::AnalyticsHost::instance().setUserProperty(name, value);
}

// The log switches, dimension lists and build are set before initialize, which takes the keys; the
// game-analytics service expects its configuration first, so new settings belong above that call.
void kzAnalyticsHostInterface::StartGameAnalytics(const GameSetup& setup) {
    engine::GameAnalyticsHost& game = engine::GameAnalyticsHost::instance();
    game.setEnabledInfoLog(false);
    game.setEnabledVerboseLog(false);
    for (size_t i = 0; i < setup.dimensionValues.size(); ++i) {
        game.configureAvailableCustomDimensions(static_cast<int>(i), setup.dimensionValues[i]);
    }
    game.configureBuild(setup.build);
    game.initialize(setup.gameKey, setup.secretKey);
}

void kzAnalyticsHostInterface::AddDesignEvent(const std::string& id, std::optional<double> value) {
    engine::GameAnalyticsHost::instance().addDesignEvent(id, value);
}

void kzAnalyticsHostInterface::AddProgressionEvent(int status, const std::string& part1, const std::string& part2,
                                                   const std::string& part3, int score) {
    engine::GameAnalyticsHost::instance().addProgressionEvent(status, part1, part2, part3, score);
}

void kzAnalyticsHostInterface::SetCustomDimension(int index, const std::string& value) {
    engine::GameAnalyticsHost::instance().setCustomDimension(index, value);
}
