// Arbitrary text as the main text table, loaded by the localisation in a language the input's
// first byte picks, with the game's kinds of tags registered; then every text read goes
// through the fillers the screens use: placeholders, conditionals, durations, tags, dates.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLanguageTable.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/loc/kzLocFormat.h"
#include "kzlib/loc/kzTextCSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    static const std::filesystem::path root = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("kzgame_fuzz_text_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "loc");
        return folder;
    }();
    if (size == 0) {
        return 0;
    }
    engine::FileUtils::getInstance().setResourceRoot(root.string());
    const std::string table = (root / kzLoc::MAIN_TABLE).string();
    std::ofstream(table, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                 static_cast<std::streamsize>(size - 1));
    const auto& languages = kzLanguageTable::Supported();
    const kzLanguage language = languages[data[0] % languages.size()].language;

    kzLoc loc;
    kzLoc::SetLanguage(language);
    kzLoc::AddReplacement("[star]", "*", true);
    kzLoc::AddReplacement("[hint]", "<img=hint>", false);
    loc.SetLongestTextMode(data[0] & 0x80);
    loc.Load();
    loc.LoadUpdate(0);

    // The same table read on its own, for its ids and texts.
    std::map<std::string, std::string> texts;
    kzTextCSVParser(false).Load(language, table.c_str(), texts);
    int n = 0;
    for (const auto& [id, text] : texts) {
        const std::string shown = kzLoc::GetText(id.c_str());
        kzLocFormat::Fill(shown, n, id);
        kzLocFormat::Fill(shown, std::nullopt, std::nullopt);
        kzLoc::ConditionalReplace(shown, "plural", n & 1);
        kzLoc::ConditionalReplace(shown, id, 0);
        kzLoc::Duration(shown);
        kzLoc::Duration("P" + std::to_string(n) + "D");
        kzLoc::ParseLoc(shown);
        kzGenerics::RemoveTags(shown, "color", n & 1);
        ++n;
    }
    kzLoc::FormatDateDayMonth(data[0] % 32, data[0] % 12);
    kzLoc::FormatDateDayMon(31, 11);
    return 0;
}
