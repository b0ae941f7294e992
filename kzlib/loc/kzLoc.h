#pragma once

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/content/kzContent.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/loc/kzLanguage.h"

// The texts of every screen in the player's language, the bitmap fonts that draw them, the text
// tags the game registers and the date, number and duration formats. It is a content: loading
// reads the text tables one a frame, then makes the fonts ready one page at a time. The language
// is chosen before loading and stays for the whole run.
//
// The operations are static and act on the one instance (kzLoc::Get()); without it they log and
// give neutral values.
class kzLoc : public kzContent, public kzSingleton<kzLoc> {
public:
    static constexpr const char* UNKNOWN_ID = "--UNKNOWN ID--";
    static constexpr const char* MAIN_TABLE = "loc/loc.csv";

    enum LoadingStep { STEP_IDLE = 0, STEP_TABLES = 1, STEP_FONT_START = 2, STEP_FONT_WAIT = 3, STEP_FONT_READY = 4 };

    // Given a date format's month id (true) or format id (false), the id to use instead.
    using DateIdRedirect = std::function<std::string(bool isMonth, const std::string& id)>;

    kzLoc();
    ~kzLoc() override;

    void Load() override;
    void LoadUpdate(float dt) override;
    // Back to unloaded; the texts stay.
    void Unload() override;

    // A language the game does not offer, or whose font is missing, becomes English; a test run
    // draws no font, so there only the offer counts. The last call before loading wins.
    static void SetLanguage(kzLanguage language);
    static kzLanguage GetLanguage();
    static std::string GetLanguageAsString(kzLanguage language);
    static kzLanguage GetLanguageAsType(const char* code);
    // The offered languages in the order the language selection lists them.
    static const std::vector<kzLanguage>& GetLanguages();

    // Before loading. A table whose header lacks the language's code is read in English, alone:
    // the language and its font stay.
    static void AddSecondaryCSV(const std::string& path);
    // A font name ("space") or a font file ("fonts/space.fnt"); returns its index in the font
    // list, where the main font is 0.
    static int AddSecondaryFont(const std::string& font);

    // Valid until the texts change.
    static const char* GetText(const char* id);

    // Before loading: the tables' texts have their tags replaced as they are read. white wraps
    // the text in a white colour tag, so an icon keeps its own colour inside coloured text.
    static void AddReplacement(const std::string& tag, const std::string& text, bool white);
    // Every registered tag replaced, tags taken in their sorted order. An icon (a white
    // replacement) that closes a phrase, with punctuation right after it, is bound to the word
    // before it by a no-break space, so that no line starts with the icon and its full stop.
    static std::string ParseLoc(const std::string& text);
    // Each "[key:A:B]" becomes B when condition is not 0, else A. A tag without its second ":"
    // or its "]" stops the replacing there, with an error.
    static std::string ConditionalReplace(std::string text, const std::string& key, int condition);
    // Up to U+FFFF; anything larger gives the empty text.
    static std::string HexCodePointToUTF8(unsigned codePoint);
    // The advance of a letter in a font (a name, a font file, or empty for the main font); 0
    // when the font lacks it.
    static float GetLetterWidth(char32_t letter, const std::string& font);

    // month runs from 0 to 11. The number and the month name fill the "day_mon" format wherever
    // its "%d" and "%s" stand.
    static std::string FormatDateDayMon(int day, int month);
    static std::string FormatDateDayMonth(int day, int month, const DateIdRedirect& redirect = {});
    // Formatted by the platform's locale.
    static std::string FormatNumber(float value, int fractionDigits);
    // "P" + a number + "D", "W" or "M": the number of days, weeks or months in words; the
    // empty text for anything else.
    static std::string Duration(const std::string& period);

    static std::string _GetFontFileFromLanguage(kzLanguage language);
    // The main font from the current language.
    static void _SetFontFileName();

    const std::vector<std::string>& GetTextTables() const { return m_textTables; }
    const std::vector<std::string>& GetFonts() const { return m_fonts; }
    int GetLoadingStep() const { return m_loadingStep; }
    int GetLoadingIndex() const { return m_loadingIndex; }
    bool IsLanguageSet() const { return m_languageSet; }
    void SetLongestTextMode(bool on) { m_longestText = on; }

private:
    static kzLoc* _Instance();
    static std::string _FontFile(const std::string& font);
    static std::string _DateDayMonth(int day, std::string monthId, std::string formatId,
                                     const DateIdRedirect& redirect);
    bool _LoadingBegan() const { return m_loadingStep != STEP_IDLE; }
    void _ReadTable();
    void _RequestFontPage();
    void _MakeFontReady();

    bool m_languageSet = false;
    std::map<std::string, std::string> m_texts;
    std::vector<std::string> m_textTables{MAIN_TABLE};
    std::vector<std::string> m_fonts{""};
    kzLanguage m_language = LANG_ENGLISH;
    int m_loadingIndex = 0;
    int m_loadingStep = STEP_IDLE;
    bool m_longestText = false;
    std::map<std::string, std::string> m_replacements;
    std::set<std::string> m_iconTags;
    // Whether the font page awaited in step 3 arrived.
    bool m_pageArrived = false;
    // Page callbacks hold it weakly: one that arrives after an unload or the end of the instance
    // finds it gone.
    std::shared_ptr<int> m_pageRequest;
};
