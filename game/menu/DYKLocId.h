#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

// One did-you-know tip: its sentence's text id and, for each placeholder of the sentence, one
// value per variant, with the optional comparison of one value with the Earth's.
class DYKLocId {
public:
    using Placeholders = std::map<std::string, std::vector<std::string>>;

    // Variants of a tip not repeated, at most.
    static constexpr size_t MAX_RECENT_POSSIBILITIES = 3;
    static constexpr const char* EARTH = "planet3";

    DYKLocId(std::string text, Placeholders placeholders, std::string comparable, std::string comparableMore,
             std::string comparableLess);

    unsigned _GetRandomPossibility();
    // Empty, with an error, when a value list has no value for that variant.
    std::string _GetText(unsigned possibility) const;
    static std::string _Format(const std::string& placeholder, const std::string& value, float factor);
    static std::string _GetComparisonText(float value, float earthValue, const std::string& more, const std::string& less);
    static bool _IsImperial();

    // Digits after the point for a value of a kind whose numbers stop showing decimals at limit.
    static int _Digits(double value, double limit);
    static std::string _Capitalize(std::string text);
    unsigned GetNbPossibilities() const;
    const std::string& GetTextId() const { return m_text; }

private:
    std::string m_text;
    std::string m_comparable;
    std::string m_comparableMore;
    std::string m_comparableLess;
    Placeholders m_placeholders;
    std::list<unsigned> m_recent;
};
