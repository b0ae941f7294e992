/*
 * Turns one variant of a tip into the sentence shown on screen. A variant is an index used in the
 * value list of each placeholder, so the values at one index belong together.
 * _GetRandomPossibility picks an index while avoiding recent ones; _GetText puts formatted values
 * and units into the localised sentence, then adds a comparison with the Earth where the tip asks
 * for one. Numbers follow the metric or imperial setting, read from the save at each call.
 */
#include "game/menu/DYKLocId.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/menu/PackArt.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/loc/kzLoc.h"

namespace {

constexpr float MILES_PER_KM = 0.6213712f;
constexpr float FEET_PER_METRE = 3.28084f;
constexpr float FAHRENHEIT_PER_CELSIUS = 1.8f;
constexpr double LARGE_LIMIT = 999;
constexpr double RATIO_LIMIT = 5;

// How a placeholder's raw text becomes display text. Several placeholders can share a kind: speeds
// and diameters both go through the kilometre to mile factor.
enum class Kind { MASS, GRAVITY, DISTANCE, PLAIN, RATIO, COUNT, TEMPERATURE, NAME, TEXT, UNKNOWN };

Kind KindOf(const std::string& placeholder) {
    static const std::map<std::string, Kind> KINDS = {
        {"<mass>", Kind::MASS},          {"<gravity>", Kind::GRAVITY},       {"<speed>", Kind::DISTANCE},
        {"<diameter>", Kind::DISTANCE},  {"<distance>", Kind::DISTANCE},     {"<circumference>", Kind::DISTANCE},
        {"<distancesun>", Kind::DISTANCE}, {"<days>", Kind::PLAIN},          {"<hours>", Kind::PLAIN},
        {"<inclination>", Kind::PLAIN},  {"<ratio>", Kind::RATIO},           {"<year>", Kind::COUNT},
        {"<nbmoons>", Kind::COUNT},      {"<temp>", Kind::TEMPERATURE},      {"<mintemp>", Kind::TEMPERATURE},
        {"<maxtemp>", Kind::TEMPERATURE}, {"<planet>", Kind::NAME},          {"<planetsat>", Kind::NAME},
        {"<largedistance>", Kind::TEXT},
    };
    const auto found = KINDS.find(placeholder);
    return found == KINDS.end() ? Kind::UNKNOWN : found->second;
}

// The name in the colour of the classic pack named after it; the Earth's own name is a text.
std::string NameText(const std::string& value) {
    std::string text = kzLoc::GetText(value == DYKLocId::EARTH ? "theearth" : value.c_str());
    Packs* packs = Packs::Get();
    for (int i = 0; packs != nullptr && i < packs->GetNbClassicPacks(); ++i) {
        Pack* pack = packs->GetClassicPack(i);
        // The pack is matched on the raw value, not on the translated text, so the colour does not
        // depend on the language. A pack colour of 255, 128, 0 is written into the tag as ff8000.
        if (pack != nullptr && pack->GetNameKey() == value) {
            const PackArt art(*pack);
            char tag[32];
            std::snprintf(tag, sizeof(tag), "<color=#%02x%02x%02x>", art.colour.r, art.colour.g, art.colour.b);
            return tag + text + "</color>";
        }
    }
    return text;
}

// The tips whose own sentence gets the "subject" condition set to 1 in _GetText; the others get 0.
bool UsesSubject(const std::string& textId) {
    return textId == "dyk_day" || textId == "dyk_moon" || textId == "dyk_gravity" || textId == "dyk_distancesun";
}

}  // namespace

DYKLocId::DYKLocId(std::string text, Placeholders placeholders, std::string comparable, std::string comparableMore,
                   std::string comparableLess)
    : m_text(std::move(text)),
      m_comparable(std::move(comparable)),
      m_comparableMore(std::move(comparableMore)),
      m_comparableLess(std::move(comparableLess)),
      m_placeholders(std::move(placeholders)) {}

// The first list in map order stands for the others too; _GetText rejects an index that a shorter
// list lacks.
unsigned DYKLocId::GetNbPossibilities() const {
    return m_placeholders.empty() ? 0 : static_cast<unsigned>(m_placeholders.begin()->second.size());
}

unsigned DYKLocId::_GetRandomPossibility() {
    const unsigned n = GetNbPossibilities();
    if (n == 0) {
        return 0;
    }
    // At most n - 1 indexes are remembered, so at least one stays free and the loop below can end.
    // Three variants remember 2; a single variant remembers none, so 0 can be drawn each time.
    const size_t capacity = std::min<size_t>(n - 1, MAX_RECENT_POSSIBILITIES);
    unsigned r = 0;
    do {
        r = kzRandom::Global->ExtractNumber() % n;
    } while (std::find(m_recent.begin(), m_recent.end(), r) != m_recent.end());
    m_recent.push_back(r);
    while (m_recent.size() > capacity) {
        m_recent.pop_front();
    }
    return r;
}

bool DYKLocId::_IsImperial() { return SaveData::Main != nullptr && SaveData::Main->gamePlayData.imperial; }

int DYKLocId::_Digits(double value, double limit) {
    if (std::fabs(value) < 1) {
        return 3;
    }
    const float offInteger = std::fabs(static_cast<float>(value) - static_cast<float>(std::floor(value + 0.5)));
    return std::fabs(value) < limit && offInteger >= 0.05f ? 1 : 0;
}

std::string DYKLocId::_Format(const std::string& placeholder, const std::string& value, float factor) {
    double v = std::strtod(value.c_str(), nullptr);
    // The factor works as a switch: a value other than 1 multiplies by 100, which turns a share
    // such as 0.25 into 25 for a percentage placeholder.
    if (factor != 1) {
        v *= 100;
    }
    const bool imperial = _IsImperial();
    switch (KindOf(placeholder)) {
        case Kind::MASS:
            v *= 1000;
            return kzLoc::FormatNumber(static_cast<float>(v), _Digits(v, LARGE_LIMIT));
        case Kind::GRAVITY:
            v = imperial ? v * FEET_PER_METRE : v;
            return kzLoc::FormatNumber(static_cast<float>(v), _Digits(v, LARGE_LIMIT));
        case Kind::DISTANCE:
            v = imperial ? v * MILES_PER_KM : v;
            return kzLoc::FormatNumber(static_cast<float>(v), _Digits(v, LARGE_LIMIT));
        case Kind::PLAIN:
            return kzLoc::FormatNumber(static_cast<float>(v), _Digits(v, LARGE_LIMIT));
        case Kind::RATIO:
            return kzLoc::FormatNumber(static_cast<float>(v), _Digits(v, RATIO_LIMIT));
        case Kind::COUNT:
            // The fraction is dropped toward zero, so 1998.7 becomes 1998, and the number bypasses
            // kzLoc::FormatNumber.
            return std::to_string(static_cast<long long>(std::trunc(v)));
        case Kind::TEMPERATURE:
            // 10 degrees Celsius become 10 * 1.8 + 32 = 50, shown without decimals.
            v = imperial ? v * FAHRENHEIT_PER_CELSIUS + 32 : v;
            return kzLoc::FormatNumber(static_cast<float>(v), 0);
        case Kind::NAME:
            return NameText(value);
        case Kind::TEXT:
            return kzLoc::GetText(value.c_str());
        case Kind::UNKNOWN:
            break;
    }
    // A name without a kind ends here, and _GetText then replaces it in the sentence with nothing.
    kzLogError("Could not find how to format %s", placeholder.c_str());
    return "";
}

// Divides the larger value by the smaller, so that both directions read as a number of times. 12
// against 4 uses the "more" text with ratio 3; 4 against 12 uses the "less" text with the same 3.
// Ratios under 2 and equal values give an empty string, which the caller appends without effect.
std::string DYKLocId::_GetComparisonText(float value, float earthValue, const std::string& more, const std::string& less) {
    std::string key;
    float ratio = 0;
    if (value > earthValue) {
        key = "dyk_compare_" + more;
        ratio = value / earthValue;
    } else if (value < earthValue) {
        key = "dyk_compare_" + less;
        ratio = earthValue / value;
    } else {
        kzLogError("error");
        return "";
    }
    if (!(ratio >= 2)) {
        return "";
    }
    char ratioText[64];
    std::snprintf(ratioText, sizeof(ratioText), "%f", static_cast<double>(ratio));
    std::string text = kzLoc::GetText("dyk_compare");
    text = kzGenerics::Replace(text, "<moreless>", kzLoc::GetText(key.c_str()));
    text = kzGenerics::Replace(text, "<ratio>", _Format("<ratio>", ratioText, 1));
    // A blank separates it from the tip's sentence.
    std::string comparison = " ";
    comparison += text;
    return comparison;
}

// Steps over leading tags, since a planet's name may open the sentence inside a colour tag, and
// raises the first character after them. Only a to z change; a digit or an accented letter stays
// as it is, and a tag that is not closed returns the text untouched.
std::string DYKLocId::_Capitalize(std::string text) {
    size_t i = 0;
    while (i < text.size() && text[i] == '<') {
        const size_t close = text.find('>', i);
        if (close == std::string::npos) {
            return text;
        }
        i = close + 1;
    }
    if (i < text.size() && text[i] >= 'a' && text[i] <= 'z') {
        text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
    return text;
}

std::string DYKLocId::_GetText(unsigned possibility) const {
    // Checked for each list before anything is built, so that indexing the lists by possibility
    // further down stays in range.
    for (const auto& [name, values] : m_placeholders) {
        if (possibility >= values.size()) {
            kzLog("DidYouKnow", "tip %s has no value %u for %s", m_text.c_str(), possibility, name.c_str());
            return "";
        }
    }
    std::string s = kzLoc::GetText(m_text.c_str());
    for (const auto& [name, values] : m_placeholders) {
        const std::string& value = values[possibility];
        if (s.find(name) != std::string::npos) {
            s = kzGenerics::Replace(s, name, _Format(name, value, 1));
            continue;
        }
        // When the plain name is absent, the sentence may hold the percentage form, the same name
        // with 100 before the closing bracket: ratio is then looked for as ratio100.
        const std::string percent = name.empty() ? name : name.substr(0, name.size() - 1) + "100>";
        if (s.find(percent) != std::string::npos) {
            s = kzGenerics::Replace(s, percent, _Format(name, value, 100));
        } else {
            _Format(name, value, 1);
        }
    }
    const bool imperial = _IsImperial();
    s = kzGenerics::Replace(s, "<distanceunit>", kzLoc::GetText(imperial ? "dyk_miles" : "dyk_kms"));
    s = kzGenerics::Replace(s, "<tempunit>", kzLoc::GetText(imperial ? "dyk_f" : "dyk_c"));
    s = kzGenerics::Replace(s, "<gravityunit>", kzLoc::GetText(imperial ? "dyk_fts" : "dyk_ms"));
    // Settled before the comparison is appended, because the comparison has its own "subject"
    // condition, which takes the value 1 whatever the tip.
    s = kzLoc::ConditionalReplace(s, "subject", UsesSubject(m_text) ? 1 : 0);

    const auto planets = m_placeholders.find("<planet>");
    if (!m_comparable.empty() && planets != m_placeholders.end()) {
        const std::vector<std::string>& names = planets->second;
        // The Earth's index in the planet list also picks its value in the compared list. The
        // Earth's own variant gets no comparison.
        const auto earth = std::find(names.begin(), names.end(), EARTH);
        const auto compared = m_placeholders.find(m_comparable);
        if (earth == names.end() || compared == m_placeholders.end()) {
            kzLog("DidYouKnow", "tip %s compares %s without the Earth's value", m_text.c_str(), m_comparable.c_str());
        } else if (static_cast<unsigned>(earth - names.begin()) != possibility) {
            const std::vector<std::string>& values = compared->second;
            const float value = std::strtof(values[possibility].c_str(), nullptr);
            const float earthValue = std::strtof(values[static_cast<size_t>(earth - names.begin())].c_str(), nullptr);
            s += kzLoc::ConditionalReplace(_GetComparisonText(value, earthValue, m_comparableMore, m_comparableLess),
                                           "subject", 1);
        }
        s = kzLoc::ConditionalReplace(s, "gender", names[possibility] == "themoon" ? 1 : 0);
    }
    // Done last, since the first word may come from a placeholder that was filled in above.
    return _Capitalize(s);
}
