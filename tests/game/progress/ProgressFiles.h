#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLanguageTable.h"
#include "kzlib/loc/kzLoc.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "tests/support/Deflate.h"
#include "tests/support/WritableFolder.h"

namespace progresstest {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KZ_TEST_FIXTURES) + "/progress/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save image of a JSON text with its integrity tail, as the game writes it before the
// file transform: what a cloud snapshot holds.
inline std::vector<uint8_t> SaveImage(const std::string& json) {
    std::vector<uint8_t> image(json.begin(), json.end());
    std::vector<uint8_t> tail;
    kzSave::_ComputeIntegrityValue(image, tail);
    image.insert(image.end(), tail.begin(), tail.end());
    return image;
}

// Loads a JSON text into the save data as a snapshot of it would be loaded.
inline bool LoadJson(SaveData& save, const std::string& json) {
    std::vector<uint8_t> image = SaveImage(json);
    kzSaveRWWrapperVector wrapper(image);
    return save.LoadGame(wrapper);
}

// A fresh folder that is the writable folder while it lives and holds the pack files of a
// test; removed with its contents at the end.
class ProgressFolder : public testsupport::WritableFolder {
public:
    // Writes "<name>.packs.kzz" packed as the game's pack files are, and returns the name to
    // queue in the registry (a path, so no search path is needed).
    std::string WritePackFile(const std::string& name, const std::string& text) const {
        std::vector<uint8_t> packed = testsupport::deflateText(text, 15);
        kzGenerics::ScrambleKZ(packed.data(), packed.size());
        write(name + ".packs.kzz", std::string(packed.begin(), packed.end()));
        return path() + name;
    }
};

// One text id with its text per language code.
struct TextRow {
    std::string id;
    std::map<std::string, std::string> texts;
};

// The localisation in a language whose font exists, with the date texts of English, French and
// Russian and any further rows, read from a text table in the folder.
class TestLoc {
public:
    TestLoc(const ProgressFolder& folder, kzLanguage language, std::vector<TextRow> rows = {})
        : m_previousSearchPaths(engine::FileUtils::getInstance().getSearchPaths()) {
        const char* const months[] = {"janvier", "february", "march", "april", "may", "june", "july", "august",
                                      "september", "october", "november", "december"};
        for (int m = 0; m < 12; ++m) {
            const std::string number = std::to_string(m + 1);
            const std::string month = months[m];
            rows.push_back({"month" + number, {{"en", month}, {"fr", month}, {"ru", "ru-" + month}}});
            rows.push_back({"MONTH" + number, {{"en", "M" + number}, {"fr", "M" + number}}});
        }
        rows.push_back({"day_mon", {{"en", "%s %d"}, {"fr", "%d %s"}, {"ru", "%d %s"}}});
        rows.push_back({"DAY_MON", {{"en", "%s %d!"}, {"fr", "%d %s!"}}});
        std::filesystem::create_directories(folder.path() + "loc");
        std::ofstream(folder.path() + "loc/loc.csv") << TextTable(rows);
        engine::FileUtils::getInstance().setSearchPaths({folder.path(), std::string(KZ_TEST_FIXTURES) + "/loc/"});
        kzLoc::SetLanguage(language);
        loc.Load();
        loc.LoadUpdate(0);  // the one text table; the fonts are not needed here
    }
    ~TestLoc() { engine::FileUtils::getInstance().setSearchPaths(m_previousSearchPaths); }
    TestLoc(const TestLoc&) = delete;
    TestLoc& operator=(const TestLoc&) = delete;

    kzLoc loc;

private:
    static std::string TextTable(const std::vector<TextRow>& rows) {
        const auto line = [](std::vector<std::string> cells) {
            std::string text;
            for (size_t i = 0; i < cells.size(); ++i) {
                text += (i ? ",\"" : "\"") + cells[i] + "\"";
            }
            return text + "\n";
        };
        constexpr size_t COLUMNS = 24;
        std::vector<std::string> header(COLUMNS);
        for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
            header[static_cast<size_t>(info.column)] = info.code;
        }
        std::string csv = line(header);
        for (const TextRow& row : rows) {
            std::vector<std::string> cells(COLUMNS);
            cells[1] = row.id;
            for (const auto& [code, text] : row.texts) {
                cells[static_cast<size_t>(kzLanguageTable::FindByCode(code)->column)] = text;
            }
            csv += line(cells);
        }
        return csv;
    }

    std::vector<std::string> m_previousSearchPaths;
};

// The fixture packs loaded into a registry whose clock stands at a given instant. The
// fixture daily file rotates over five days with two packs a day.
class TestPacks {
public:
    TestPacks(const ProgressFolder& folder, std::time_t now, const std::string& classic = ReadFixture("classic.packs.txt"),
              const std::string& daily = ReadFixture("daily.packs.txt")) {
        packs.TEST_SetClock([now] { return now; });
        packs.PreLoad(folder.WritePackFile("classic", classic));
        packs.PreLoad(folder.WritePackFile("daily", daily));
        packs.Load();
    }

    Packs packs;
};

}  // namespace progresstest
