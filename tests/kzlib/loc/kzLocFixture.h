#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kzlib/loc/kzLoc.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

namespace kztest {

// One row of a text table: the id and its text per language code.
struct TextRow {
    std::string id;
    std::map<std::string, std::string> texts;
};

// A text table in the game's layout. The header names every language in its column, except
// those in missingCodes.
std::string TextTable(const std::vector<TextRow>& rows, const std::vector<std::string>& missingCodes = {});

// A fresh localisation on a headless engine. The assets are a temporary folder (written by the
// test) in front of the font fixtures, which hold every language's font and "space".
class LocFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an asset into the temporary folder, making its folders.
    void WriteAsset(const std::string& name, const std::string& bytes);
    // Only the temporary folder: no font at all unless the test writes one.
    void WithoutFontFixtures();
    // One loader call, then one engine frame (which delivers font pages).
    void Frame();
    // Frames until loading ends, for pages that come from the decoding thread.
    void LoadFully();

    testsupport::WritableFolder assets;
    std::unique_ptr<testsupport::HeadlessDirector> headless;
    std::unique_ptr<kzLoc> loc;
};

}  // namespace kztest
