/*
 * Turns the device's locale into a Language number. deviceLanguage takes the first environment
 * variable that is set and not empty, and languageFromLocale cuts its value down to a lower-case
 * language code and looks that up in a table.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

Language languageFromLocale(std::string_view locale) {
    std::string code;
    // Stops at the first non-letter: "pt_BR.UTF-8" gives "pt" and "C.UTF-8" gives "c".
    for (const char c : locale) {
        // The cast is needed because isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code.empty() || code == "c" || code == "posix") {
        return Language::English;
    }
    struct Entry {
        const char* code;
        Language language;
    };
    static constexpr Entry kEntries[] = {
        {"en", Language::English},   {"zh", Language::Chinese},    {"fr", Language::French},
        {"it", Language::Italian},   {"de", Language::German},     {"es", Language::Spanish},
        {"nl", Language::Dutch},     {"ru", Language::Russian},    {"ko", Language::Korean},
        {"ja", Language::Japanese},  {"pt", Language::Portuguese}, {"no", Language::Norwegian},
        {"nb", Language::Norwegian}, {"nn", Language::Norwegian},  {"pl", Language::Polish},
        {"tr", Language::Turkish},   {"da", Language::Danish},     {"th", Language::Thai},
    };
    for (const auto& entry : kEntries) {
        if (code == entry.code) {
            return entry.language;
        }
    }
    // A code missing from the table, such as "sv", is Other, whereas no code at all gave English
    // above.
    return Language::Other;
}

Language deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return languageFromLocale(value);
        }
    }
    return Language::English;
}

}  // namespace engine
