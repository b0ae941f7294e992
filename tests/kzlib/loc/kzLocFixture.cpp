/*
 * Builds the text tables and the environment that the localisation tests share. TextTable turns
 * rows into quoted CSV, WriteAsset puts such files in a temporary folder, and the search paths set
 * in SetUp let kzLoc find them ahead of the font fixtures. Frame and LoadFully then drive the
 * loader and the engine in turn.
 */
#include "tests/kzlib/loc/kzLocFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLanguageTable.h"

namespace kztest {

std::string TextTable(const std::vector<TextRow>& rows, const std::vector<std::string>& missingCodes) {
    constexpr size_t COLUMNS = 18;
    std::vector<std::string> header(COLUMNS);
    for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
        // Only the header cell is left blank for a missing code. The row's text is still written
        // in that column, so a reader that ignored the header would find it.
        if (std::find(missingCodes.begin(), missingCodes.end(), info.code) == missingCodes.end()) {
            header[static_cast<size_t>(info.column)] = info.code;
        }
    }
    std::vector<std::vector<std::string>> lines{header};
    for (const TextRow& row : rows) {
        std::vector<std::string> cells(COLUMNS);
        // Column 0 stays empty and column 1 holds the id; texts go to the columns the language
        // table gives, so each code in a row must be one it knows.
        cells[1] = row.id;
        for (const auto& [code, text] : row.texts) {
            cells[static_cast<size_t>(kzLanguageTable::FindByCode(code)->column)] = text;
        }
        lines.push_back(cells);
    }
    std::string csv;
    for (const auto& cells : lines) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                csv += ',';
            }
            // Quoting every cell and doubling inner quotes lets commas, quotes and line feeds in a
            // text come back unchanged.
            csv += '"';
            csv += kzGenerics::Replace(cells[i], "\"", "\"\"");
            csv += '"';
        }
        csv += "\n";
    }
    return csv;
}

void LocFixture::SetUp() {
    headless = std::make_unique<testsupport::HeadlessDirector>(640.0f, 480.0f, false);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(assets.path());
    files.setSearchPaths({assets.path(), KZ_TEST_FIXTURES "/loc/"});
    loc = std::make_unique<kzLoc>();
}

void LocFixture::TearDown() {
    // The localisation goes before the engine it was created on, the reverse of SetUp.
    loc.reset();
    headless.reset();
}

void LocFixture::WriteAsset(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(assets.path() + name).parent_path());
    assets.write(name, bytes);
}

void LocFixture::WithoutFontFixtures() { engine::FileUtils::getInstance().setSearchPaths({assets.path()}); }

void LocFixture::Frame() {
    // The loader runs first, so a page it asks for can be delivered by the engine frame that
    // follows.
    loc->LoadUpdate(testsupport::HeadlessDirector::kFrameDt);
    headless->runFrames(1);
}

void LocFixture::LoadFully() {
    loc->Load();
    // Bounded: a page that never arrives must fail the test, not hang it.
    for (int i = 0; i < 2000 && !loc->IsLoaded(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loc->IsLoaded());
}

}  // namespace kztest
