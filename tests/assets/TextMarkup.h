#pragma once

#include <set>
#include <string>
#include <vector>

// The markup a translation must carry over from its English text.

// Every "<...>" tag in order: text tags, icon tags, hint and tip placeholders, section markers.
inline std::vector<std::string> markupTags(const std::string& text) {
    std::vector<std::string> tags;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        size_t close = text.find('>', open);
        if (close == std::string::npos) {
            break;
        }
        tags.push_back(text.substr(open, close - open + 1));
    }
    return tags;
}

// The printf placeholders that the game's checked formatter fills, in order.
inline std::vector<std::string> printfPlaceholders(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            found.push_back(text.substr(i, 2));
            ++i;
        }
    }
    return found;
}

// Colour tags as the game registers them; their spans become "<color=...>" ... "</color>".
inline const std::vector<std::pair<std::string, std::string>>& colourTags() {
    static const std::vector<std::pair<std::string, std::string>> tags = {
        {"<hint>", "</hint>"}, {"<role>", "</role>"},   {"<helper>", "</helper>"},
        {"<act>", "</act>"},   {"<error>", "</error>"}, {"<dyk>", "</dyk>"}};
    return tags;
}

// Tags that become a coloured span themselves (icons, and names in the colour of their pack), so
// they must not sit inside another colour span: the labels do not nest colours.
inline const std::set<std::string>& selfColouredTags() {
    static const std::set<std::string> tags = {
        "<iconhint>",       "<iconlight>",     "<iconblock>",      "<iconnolight>", "<iconnoblock>",
        "<iconnone>",       "<iconplanet1>",   "<iconplanet2>",    "<iconplanet3>", "<iconok>",
        "<iconnok>",        "<iconshowerrors>", "<iconblocksymbol>", "<icontriangle>", "<gpgupload>",
        "<iconach>",        "<iconlead>",      "<iconlightblock>", "<iconnolightblock>", "<planet>",
        "<planetsat>"};
    return tags;
}

// Empty when the colour spans of a text open and close in pairs without nesting; otherwise why not.
inline std::string colourSpanProblem(const std::string& text) {
    std::string open;
    for (const std::string& tag : markupTags(text)) {
        for (const auto& [opening, closing] : colourTags()) {
            if (tag == opening) {
                if (!open.empty()) {
                    return tag + " inside " + open;
                }
                open = opening;
            } else if (tag == closing) {
                if (open != opening) {
                    return tag + " without " + opening;
                }
                open.clear();
            }
        }
        if (!open.empty() && selfColouredTags().count(tag)) {
            return tag + " inside " + open;
        }
    }
    return open.empty() ? "" : open + " never closed";
}
