#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAnalyticsInterface.h"

// Sends the system's events to the two analytics services at once: the app-analytics client
// (named, typed parameters and user properties) and the game-analytics glue (design and
// progression events, three custom dimensions), both behind one interface.
class kzAnalytics : public kzManager, public kzSingleton<kzAnalytics> {
public:
    enum PEType { PE_START = 0, PE_COMPLETE = 1, PE_FAIL = 2 };

    // User-property names; those at index 0, 1, 2 are also the custom dimensions 01, 02, 03.
    static inline std::vector<std::string> PROPERTIES;
    static inline std::string GAMEANALYTICS_GAME_KEY;
    // Never logged: it only goes to the service's initialisation.
    static inline std::string GAMEANALYTICS_SECRET_KEY;

    static constexpr const char* EventUI = "ui";
    static constexpr const char* EventShare = "share";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* ParamAction = "action";
    static constexpr const char* ParamGeneric1 = "param1";
    static constexpr const char* ParamInfo = "info";
    static constexpr const char* ParamSuccess = "success";
    // The value of an event that carries none.
    static constexpr double NO_VALUE = std::numeric_limits<float>::max();
    // What the game-analytics service takes of a design event's identifier.
    static constexpr size_t DESIGN_PART_MAX_LENGTH = 64;
    static constexpr size_t CUSTOM_DIMENSIONS = 3;

    // On the desktop's stand-ins for the two services.
    kzAnalytics();
    // On the given services' clients; null means the desktop's stand-ins.
    explicit kzAnalytics(std::unique_ptr<kzAnalyticsInterface> services);
    ~kzAnalytics() override;

    // Initialises the app-analytics client with kzFirebase's application object (installed
    // before this), then starts the game-analytics service.
    void Install() override;
    kzAnalyticsInterface& GetInterface() { return *_interface; }

    bool AddEvent(const std::string& event);
    bool AddEvent(const std::string& event, const std::string& key1, const std::string& value1);
    bool AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2);
    bool AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2, const std::string& key3,
                  const std::string& value3);
    bool AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2, const std::string& key3,
                  const std::string& value3, const std::string& valueKey, double value);
    void AddProgressionEvent(PEType type, const std::string& levelType, const std::string& name,
                             const std::string& sub, int score);
    // Sent as name + the value in two digits; a value outside 0 to 19 is logged and sent.
    void SetUserProperty(const std::string& name, int value);

    // One part of a design event's identifier as the game-analytics service accepts it:
    // characters outside its set become '_', and the part is cut to its length limit.
    static std::string DesignPart(const std::string& text);

private:
    static int _DimensionOf(const std::string& name);

    std::unique_ptr<kzAnalyticsInterface> _interface;
};
