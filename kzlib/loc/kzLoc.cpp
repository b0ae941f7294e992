/*
 * Loading is a step machine that LoadUpdate moves on: all text tables first, then for each font a
 * page request, a wait for its callback and the making of its atlas. Tables come first because the
 * main one can still turn the language to English, and with it the main font. Language, extra
 * tables, extra fonts and replacements are registered on the instance beforehand, as the steps
 * walk those lists by index. Afterwards the static calls look texts up by id and build dates and
 * durations from them.
 */
#include "kzlib/loc/kzLoc.h"

#include <charconv>
#include <string_view>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/FontAtlasCache.h"
#include "engine/resources/TextureCache.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/loc/kzLanguageTable.h"
#include "kzlib/loc/kzLocFormat.h"
#include "kzlib/loc/kzTextCSVParser.h"
#include "kzlib/ui/kzUI.h"

namespace {

constexpr const char* FONT_EXTENSION = ".fnt";
constexpr const char* PAGE_SUFFIX = "_0.png";

// Fonts are single-page: "fonts/eu.fnt" draws from "fonts/eu_0.png".
std::string pageOf(const std::string& fontFile) {
    std::string page = fontFile;
    const size_t extension = page.rfind(FONT_EXTENSION);
    if (extension != std::string::npos) {
        page.erase(extension);
    }
    return page + PAGE_SUFFIX;
}

constexpr const char* NO_BREAK_SPACE = "\u00A0";

// Closing punctuation, Latin and Chinese or Japanese, in UTF-8.
bool StartsWithClosingPunctuation(std::string_view text) {
    static const char* const CLOSING[] = {",", ".", ";", ":", "!", "?", ")", "]", "}", "%", "»", "、", "。", "，",
                                          "．", "：", "；", "！", "？", "）", "］", "｝", "」", "』", "】"};
    for (const char* mark : CLOSING) {
        // With position 0, rfind can match only at the start, so this is a prefix test that does
        // not search the rest of the text.
        if (text.rfind(mark, 0) == 0) {
            return true;
        }
    }
    return false;
}

// " <tag>." becomes no-break space, "<tag>.": the icon stays on the line of the word before it.
std::string BindIconsClosingAPhrase(const std::string& text, const std::string& tag) {
    std::string bound = text;
    for (size_t at = bound.find(tag); at != std::string::npos; at = bound.find(tag, at + tag.size())) {
        // The view points into bound and is taken anew on each turn, because the replace below may
        // move the string's memory.
        const std::string_view after = std::string_view(bound).substr(at + tag.size());
        if (at > 0 && bound[at - 1] == ' ' && StartsWithClosingPunctuation(after)) {
            bound.replace(at - 1, 1, NO_BREAK_SPACE);
            // In UTF-8 the no-break space has two bytes where the space had one, so the tag has
            // moved. In "Go <x>." the tag "<x>" goes from 3 to 4, and at must follow it for the
            // next search to start right behind the tag.
            at += std::char_traits<char>::length(NO_BREAK_SPACE) - 1;
        }
    }
    return bound;
}

}  // namespace

kzLoc::kzLoc() : kzContent("kzLoc", true, 1.5f) {}

kzLoc::~kzLoc() = default;

// For the calls that change the instance. Those that only read use Get() and bring their own
// neutral value.
kzLoc* kzLoc::_Instance() {
    kzLoc* loc = Get();
    if (loc == nullptr) {
        kzLogError("no localisation");
    }
    return loc;
}

void kzLoc::Load() {
    kzContent::Load();
    // A language set by hand, or by an earlier load, is kept. This has to run while the step is
    // still idle, or SetLanguage would log that it is too late.
    if (!m_languageSet) {
        SetLanguage(static_cast<kzLanguage>(engine::deviceLanguage()));
    }
    m_loadingIndex = 0;
    m_loadingStep = STEP_TABLES;
    _SetState(LOADING);
}

void kzLoc::LoadUpdate(float dt) {
    kzContent::LoadUpdate(dt);
    // Needed after the last font too: the step then remains at STEP_FONT_READY with the index one
    // past the end of m_fonts, and another pass would read outside the list.
    if (GetState() != LOADING) {
        return;
    }
    switch (m_loadingStep) {
        case STEP_TABLES:
            _ReadTable();
            break;
        case STEP_FONT_START:
            _RequestFontPage();
            break;
        case STEP_FONT_READY:
            _MakeFontReady();
            break;
        // STEP_FONT_WAIT ends up here: nothing happens until the page callback changes the step.
        default:
            break;
    }
}

void kzLoc::Unload() {
    kzContent::Unload();
    m_loadingStep = STEP_IDLE;
    // This is the only owner of the request, so dropping it makes the callback's weak pointer
    // expire.
    m_pageRequest.reset();
}

void kzLoc::_ReadTable() {
    const std::string& path = m_textTables[static_cast<size_t>(m_loadingIndex)];
    kzTextCSVParser parser(m_longestText);
    // All tables go into the same map in list order, so an id repeated in a later table replaces
    // the earlier text.
    const kzLanguage read = parser.Load(m_language, path.c_str(), m_texts);
    if (!parser.HasTexts()) {
        // Without the main table the game has no word to show; another table only lacks its own.
        const std::string why = path + " has no texts in " + GetLanguageAsString(m_language) + " or English";
        if (m_loadingIndex == 0) {
            kzGame::Refuse(why);
        } else {
            kzLogError("%s", why.c_str());
        }
    } else if (m_loadingIndex == 0) {
        // The main table decides: without the language, the whole game runs in English.
        if (read != m_language) {
            kzLogError("%s has no %s texts, using English", path.c_str(), GetLanguageAsString(m_language).c_str());
        }
        // Later tables are read in this language as well. The font is set even when the language
        // did not change, since the first entry of m_fonts is only a placeholder until now.
        m_language = read;
        m_fonts[0] = _GetFontFileFromLanguage(m_language);
    } else if (read != m_language) {
        // Only this table's texts fall back: the language and its font stay.
        kzLogError("%s has no %s texts, reading it in English", path.c_str(),
                   GetLanguageAsString(m_language).c_str());
    }
    // A table without texts is counted too, so a failing secondary table does not hold up loading.
    // The index then starts again at 0 because the font steps use it for m_fonts.
    if (++m_loadingIndex == static_cast<int>(m_textTables.size())) {
        m_loadingIndex = 0;
        m_loadingStep = STEP_FONT_START;
    }
}

void kzLoc::_RequestFontPage() {
    // No texture is requested in a test run, but the step still passes through _MakeFontReady,
    // which counts the fonts and ends the loading.
    if (kzTest::TestMode) {
        m_pageArrived = false;
        m_loadingStep = STEP_FONT_READY;
        return;
    }
    // Step and flag are set before the request: if the callback ran inside addImageAsync, setting
    // them afterwards would overwrite its result and loading would wait forever.
    m_loadingStep = STEP_FONT_WAIT;
    m_pageArrived = false;
    // Only the lifetime of this object matters; the index in it is not read. A new request also
    // releases the previous one, so an older callback can no longer act.
    m_pageRequest = std::make_shared<int>(m_loadingIndex);
    const std::string page = pageOf(m_fonts[static_cast<size_t>(m_loadingIndex)]);
    engine::TextureCache::getInstance().addImageAsync(
        page, [this, request = std::weak_ptr<int>(m_pageRequest)](engine::Texture2D* texture) {
            // Tested before any member is touched, because this may point to a destroyed instance
            // by now.
            if (request.expired()) {
                return;
            }
            m_pageArrived = texture != nullptr;
            m_loadingStep = STEP_FONT_READY;
        });
}

void kzLoc::_MakeFontReady() {
    const std::string& font = m_fonts[static_cast<size_t>(m_loadingIndex)];
    // Every text is drawn in these fonts: without one the game cannot show its screens. (Tests
    // run without the pages.)
    if (!kzTest::TestMode && !m_pageArrived) {
        kzGame::Refuse("could not load the font texture " + pageOf(font));
    } else if (!kzTest::TestMode && engine::FontAtlasCache::getInstance().getFontAtlas(font) == nullptr) {
        kzGame::Refuse("could not make the font " + font);
    }
    m_pageRequest.reset();
    // One font per round: with two fonts the index goes from 0 to 1 and back to the request step,
    // then reaches 2 and the content becomes LOADED.
    if (++m_loadingIndex < static_cast<int>(m_fonts.size())) {
        m_loadingStep = STEP_FONT_START;
        return;
    }
    _SetState(LOADED);
    kzUI::SetupButtonsDef();
}

void kzLoc::SetLanguage(kzLanguage language) {
    kzLoc* loc = _Instance();
    if (loc == nullptr) {
        return;
    }
    if (loc->_LoadingBegan()) {
        kzLogError("too late to change language");
    }
    // Find must come before the font check. _GetFontFileFromLanguage goes through Info, which
    // gives the English font for an unknown language, so the file test alone would let that
    // language pass.
    if (kzLanguageTable::Find(language) == nullptr) {
        loc->m_language = LANG_ENGLISH;
    } else if (kzTest::TestMode || engine::FileUtils::getInstance().isFileExist(_GetFontFileFromLanguage(language))) {
        loc->m_language = language;
    } else {
        kzLogError("no font for %s, using English", GetLanguageAsString(language).c_str());
        loc->m_language = LANG_ENGLISH;
    }
    // Set after a fallback to English as well, so Load does not ask the device again.
    loc->m_languageSet = true;
}

kzLanguage kzLoc::GetLanguage() {
    const kzLoc* loc = Get();
    if (loc == nullptr || !loc->m_languageSet) {
        kzLogError("language not set");
    }
    return loc != nullptr ? loc->m_language : LANG_ENGLISH;
}

std::string kzLoc::GetLanguageAsString(kzLanguage language) { return kzLanguageTable::Info(language).code; }

kzLanguage kzLoc::GetLanguageAsType(const char* code) {
    // Null is sorted out first, because a string_view cannot be built from a null pointer.
    const kzLanguageInfo* info = code != nullptr ? kzLanguageTable::FindByCode(code) : nullptr;
    return info != nullptr ? info->language : LANG_ENGLISH;
}

const std::vector<kzLanguage>& kzLoc::GetLanguages() {
    // Built once, on the first call, so the reference returned stays valid and keeps the order of
    // the table.
    static const std::vector<kzLanguage> languages = [] {
        std::vector<kzLanguage> list;
        for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
            list.push_back(info.language);
        }
        return list;
    }();
    return languages;
}

void kzLoc::AddSecondaryCSV(const std::string& path) {
    kzLoc* loc = _Instance();
    if (loc == nullptr) {
        return;
    }
    if (loc->_LoadingBegan()) {
        kzLogError("must be called before loading");
    }
    loc->m_textTables.push_back(path);
}

int kzLoc::AddSecondaryFont(const std::string& font) {
    kzLoc* loc = _Instance();
    if (loc == nullptr) {
        return -1;
    }
    if (loc->_LoadingBegan()) {
        kzLogError("must be called before loading");
    }
    loc->m_fonts.push_back(_FontFile(font));
    // Entry 0 exists from construction, so the first font added gets index 1. Fonts are only ever
    // appended, which keeps the indices given out valid. The same font added twice gets two
    // entries.
    return static_cast<int>(loc->m_fonts.size()) - 1;
}

std::string kzLoc::_FontFile(const std::string& font) {
    // A name with the extension anywhere in it is taken as a file and left alone; "eu" becomes
    // "fonts/eu.fnt".
    return font.find(FONT_EXTENSION) != std::string::npos ? font : "fonts/" + font + FONT_EXTENSION;
}

const char* kzLoc::GetText(const char* id) {
    const kzLoc* loc = Get();
    // A std::string cannot be built from null, so a null id is looked up as an empty key.
    const std::string key = id != nullptr ? id : "";
    if (loc != nullptr) {
        const auto found = loc->m_texts.find(key);
        if (found != loc->m_texts.end()) {
            return found->second.c_str();
        }
    }
    kzLogError("unknown id %s", key.c_str());
    return UNKNOWN_ID;
}

void kzLoc::AddReplacement(const std::string& tag, const std::string& text, bool white) {
    kzLoc* loc = _Instance();
    if (loc == nullptr) {
        return;
    }
    // Registering a tag again overwrites its text.
    loc->m_replacements[tag] = white ? "<color=#ffffff>" + text + "</color>" : text;
    if (white) {
        loc->m_iconTags.insert(tag);
    }
}

std::string kzLoc::ParseLoc(const std::string& text) {
    const kzLoc* loc = Get();
    if (loc == nullptr) {
        return text;
    }
    std::string parsed = text;
    // Icons are bound first, because this step looks for the tags themselves, which the replacing
    // below removes.
    for (const std::string& tag : loc->m_iconTags) {
        parsed = BindIconsClosingAPhrase(parsed, tag);
    }
    // Each replacement works on the result of the one before. A text put in for "<a>" that holds
    // "<b>" therefore has that tag replaced in turn, but not the other way round.
    for (const auto& [tag, replacement] : loc->m_replacements) {
        parsed = kzGenerics::Replace(parsed, tag, replacement);
    }
    return parsed;
}

std::string kzLoc::ConditionalReplace(std::string text, const std::string& key, int condition) {
    const std::string open = "[" + key + ":";
    // The search resumes after each replacement, so an alternative holding the tag again
    // cannot make the loop endless.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const size_t first = at + open.size();
        const size_t close = text.find(']', first);
        const size_t separator = text.find(':', first);
        // A ":" after the "]" belongs to the text that follows, so the tag counts as malformed.
        // Replacements made before this point stay in the result.
        if (close == std::string::npos || separator == std::string::npos || separator > close) {
            kzLogError("malformed conditional text %s", text.c_str());
            break;
        }
        // For "[n:day:days]" and key "n", first is 3, separator 6 and close 11: "day" is taken
        // from 3 to 5 and "days" from 7 to 10. Only the first ":" separates, so a further one
        // belongs to the second alternative.
        const std::string chosen =
            condition != 0 ? text.substr(separator + 1, close - separator - 1) : text.substr(first, separator - first);
        text.replace(at, close + 1 - at, chosen);
        at += chosen.size();
    }
    return text;
}

std::string kzLoc::HexCodePointToUTF8(unsigned codePoint) {
    std::string bytes;
    if (codePoint <= 0x7F) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint <= 0x7FF) {
        // Two bytes: the upper five bits, then the lower six. U+00E9 gives C3 A9.
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint <= 0xFFFF) {
        // Three bytes holding four, six and six bits. U+20AC gives E2 82 AC.
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        kzLogError("unsupported utf8 caracter");
    }
    return bytes;
}

float kzLoc::GetLetterWidth(char32_t letter, const std::string& font) {
    std::string file;
    if (!font.empty()) {
        file = _FontFile(font);
    } else if (const kzLoc* loc = Get()) {
        file = loc->m_fonts[0];
    }
    const engine::FontAtlas* atlas = file.empty() ? nullptr : engine::FontAtlasCache::getInstance().getFontAtlas(file);
    // An optional tells a letter that is absent from one whose advance really is 0; only the
    // former, or a missing atlas, is logged.
    const std::optional<float> advance = atlas != nullptr ? atlas->getAdvance(letter) : std::nullopt;
    if (!advance) {
        kzLogError("could not find letter width, make sure you put the ref icon in the font");
        return 0;
    }
    return *advance;
}

std::string kzLoc::FormatDateDayMon(int day, int month) {
    // The text ids count months from 1: month 0 reads "month_abbr1" and month 11 "month_abbr12".
    return _DateDayMonth(day, "month_abbr" + std::to_string(month + 1), "day_mon", {});
}

std::string kzLoc::FormatDateDayMonth(int day, int month, const DateIdRedirect& redirect) {
    return _DateDayMonth(day, "month" + std::to_string(month + 1), "day_mon", redirect);
}

std::string kzLoc::_DateDayMonth(int day, std::string monthId, std::string formatId, const DateIdRedirect& redirect) {
    // An empty std::function is false here; calling it would throw.
    if (redirect) {
        monthId = redirect(true, monthId);
        formatId = redirect(false, formatId);
    }
    // The placeholders themselves say where the day and the month go.
    const std::string monthName = GetText(monthId.c_str());
    return kzLocFormat::Fill(GetText(formatId.c_str()), day, monthName);
}

std::string kzLoc::FormatNumber(float value, int fractionDigits) { return kzGame::FormatFromCPP(value, fractionDigits); }

std::string kzLoc::Duration(const std::string& period) {
    // The shortest valid period, such as "P1D", has three characters, so there is at least one
    // between the "P" and the unit.
    if (period.size() < 3 || period[0] != 'P') {
        return "";
    }
    const char* id = nullptr;
    switch (period.back()) {
        case 'D':
            id = "day";
            break;
        case 'W':
            id = "week";
            break;
        case 'M':
            id = "month";
            break;
        default:
            return "";
    }
    int count = 0;
    const char* first = period.data() + 1;
    const char* last = period.data() + period.size() - 1;
    const auto [end, error] = std::from_chars(first, last, count);
    // The number must fill everything between "P" and the unit. "P1Y2M" stops at the "Y" and is
    // refused, as is a number too large for int.
    if (error != std::errc() || end != last) {
        kzLogError("invalid period %s", period.c_str());
        return "";
    }
    // 0 and 1 use the singular id, so "P1W" reads "week" and "P2W" reads "weeks".
    const std::string textId = count < 2 ? id : std::string(id) + "s";
    return kzLocFormat::Fill(GetText(textId.c_str()), count, std::nullopt);
}

std::string kzLoc::_GetFontFileFromLanguage(kzLanguage language) {
    return _FontFile(kzLanguageTable::Info(language).font);
}

void kzLoc::_SetFontFileName() {
    if (kzLoc* loc = _Instance()) {
        loc->m_fonts[0] = _GetFontFileFromLanguage(loc->m_language);
    }
}
