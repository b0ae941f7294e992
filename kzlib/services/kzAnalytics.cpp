/*
 * Turns one event call into two reports through _interface: LogEvent gets named, typed parameters,
 * and the design event gets a colon-separated identifier built from the event name and the values,
 * without the keys. The shorter AddEvent overloads pad with empty strings and end in the
 * nine-argument one, which does the work. Install reads PROPERTIES and the game keys, so they have
 * to be filled in before it runs.
 */
#include "kzlib/services/kzAnalytics.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAnalyticsHostInterface.h"
#include "kzlib/services/kzFirebase.h"

namespace {

// The values a custom dimension is declared with: name + "00" to name + "19".
constexpr int PROPERTY_VALUES = 20;

// The zero padding makes the text match a declared dimension value: ("level", 7) gives "level07".
// At most 63 characters fit, so a very long name pushes out the number.
std::string PropertyText(const std::string& name, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%s%02d", name.c_str(), value);
    return text;
}

bool IsDesignCharacter(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')' ||
           c == '!' || c == '?';
}

}  // namespace

kzAnalytics::kzAnalytics() : kzAnalytics(nullptr) {}

// _interface is not null after this, so the other methods use it without a check.
kzAnalytics::kzAnalytics(std::unique_ptr<kzAnalyticsInterface> services) : _interface(std::move(services)) {
    if (!_interface) {
        _interface = std::make_unique<kzAnalyticsHostInterface>();
    }
}

kzAnalytics::~kzAnalytics() = default;

void kzAnalytics::Install() {
    kzManager::Install();
    kzFirebase* firebase = kzFirebase::Get();
    if (kzAnalyticsApp* app = firebase != nullptr ? firebase->GetApp() : nullptr) {
        _interface->InitializeApp(*app);
    } else {
        kzLogError("kzAnalytics: no application object; the app-analytics client stays uninitialised");
    }
    _interface->SetUserProperty("test", "no");

    kzAnalyticsInterface::GameSetup setup;
    // The position in dimensionValues is the index SetUserProperty later passes to
    // SetCustomDimension. A fourth name in PROPERTIES gets no list and stays a plain user
    // property.
    for (size_t i = 0; i < PROPERTIES.size() && i < CUSTOM_DIMENSIONS; ++i) {
        std::vector<std::string>& values = setup.dimensionValues.emplace_back();
        for (int v = 0; v < PROPERTY_VALUES; ++v) {
            values.push_back(PropertyText(PROPERTIES[i], v));
        }
    }
    setup.build = kzGame::_version_name.Get();
    setup.gameKey = GAMEANALYTICS_GAME_KEY;
    setup.secretKey = GAMEANALYTICS_SECRET_KEY;
    _interface->StartGameAnalytics(setup);
}

int kzAnalytics::_DimensionOf(const std::string& name) {
    for (size_t i = 0; i < PROPERTIES.size(); ++i) {
        if (PROPERTIES[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void kzAnalytics::SetUserProperty(const std::string& name, int value) {
    const int index = _DimensionOf(name);
    if (index < 0) {
        kzLogError("property not set. Call AddUserProperty");
    }
    if (value < 0 || value >= PROPERTY_VALUES) {
        kzLogError("invalid value range for property");
    }
    const std::string text = PropertyText(name, value);
    _interface->SetUserProperty(name, text);
    if (index >= 0 && static_cast<size_t>(index) < CUSTOM_DIMENSIONS) {
        _interface->SetCustomDimension(index, text);
    }
}

bool kzAnalytics::AddEvent(const std::string& event) { return AddEvent(event, "", "", "", "", "", ""); }

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1) {
    return AddEvent(event, key1, value1, "", "", "", "");
}

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2) {
    return AddEvent(event, key1, value1, key2, value2, "", "");
}

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, const std::string& key3,
                           const std::string& value3) {
    return AddEvent(event, key1, value1, key2, value2, key3, value3, "", NO_VALUE);
}

// With event "ui", key "action" and value "open/shop", the parameter keeps "open/shop" while the
// design identifier becomes "ui:open_shop": only the design text is cleaned.
bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, const std::string& key3,
                           const std::string& value3, const std::string& valueKey, double value) {
    using Param = kzAnalyticsInterface::Param;
    std::vector<Param> params;
    std::string design = DesignPart(event);
    const std::pair<const std::string*, const std::string*> pairs[] = {{&key1, &value1}, {&key2, &value2}, {&key3, &value3}};
    for (const auto& [key, text] : pairs) {
        // An empty value drops the whole pair, key included; this is how the shorter overloads
        // leave pairs out.
        if (text->empty()) {
            continue;
        }
        // The success flag is sent as an integer, not as text; after the error is logged, a value
        // other than "1" counts as 0.
        if (*key == ParamSuccess) {
            if (*text != "0" && *text != "1") {
                kzLogError("value for success param key must be 0 or 1");
            }
            params.push_back({*key, std::int64_t{*text == "1" ? 1 : 0}});
        } else {
            params.push_back({*key, *text});
        }
        design.push_back(':');
        design.append(DesignPart(*text));
    }
    if (!valueKey.empty()) {
        params.push_back({valueKey, value});
    }
    _interface->LogEvent(event, params);
    // The value goes to the design event even when valueKey is empty. NO_VALUE is compared
    // exactly, so a caller has to pass the constant itself to mean no value.
    _interface->AddDesignEvent(design, value != NO_VALUE ? std::optional<double>(value) : std::nullopt);
    return true;
}

// Name "3" with sub "boss" is logged as level_name "3:boss", while the game-analytics call takes
// both parts separately. Only that second call carries the score.
void kzAnalytics::AddProgressionEvent(PEType type, const std::string& levelType, const std::string& name,
                                      const std::string& sub, int score) {
    using Param = kzAnalyticsInterface::Param;
    std::string levelName = name;
    if (!sub.empty()) {
        levelName.push_back(':');
        levelName.append(sub);
    }
    if (type == PE_START) {
        _interface->LogEvent("level_start", {Param{"level_name", levelName}, Param{"level_type", levelType}});
    } else {
        _interface->LogEvent("level_end", {Param{"level_name", levelName},
                                           Param{"success", std::int64_t{type == PE_COMPLETE ? 1 : 0}},
                                           Param{"level_type", levelType}});
    }
    // PEType counts from 0 but the interface's status from 1; a type that is neither start nor
    // complete is reported as failed.
    const int status = type == PE_START ? 1 : type == PE_COMPLETE ? 2 : 3;
    _interface->AddProgressionEvent(status, levelType, name, sub, score);
}

// AddEvent joins parts with ':', so a colon left inside a value would add a part. Replacement is
// byte for byte: the length stays within the limit, and in the "C" locale a two-byte UTF-8 letter
// becomes "__".
std::string kzAnalytics::DesignPart(const std::string& text) {
    std::string part = text.substr(0, DESIGN_PART_MAX_LENGTH);
    for (char& c : part) {
        if (!IsDesignCharacter(c)) {
            c = '_';
        }
    }
    return part;
}
