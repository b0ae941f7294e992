#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/HeadlessDirector.h"

class Level;

namespace playtest {

// A fresh headless engine with the game's standard-definition board art loaded: the first
// sheets and the board's animations, as the content list loads them.
class PlayAssetsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A level of the given rows of cell letters ('0'-'8' planets, '.' empty, '*' a light...).
    static std::unique_ptr<Level> MakeLevel(const std::vector<std::string>& rows);
    // A square level of that size: a planet "0" in the top-left corner, empty cells elsewhere.
    static std::unique_ptr<Level> MakeSquareLevel(int size);
    void Frames(int count, float dt = testsupport::HeadlessDirector::kFrameDt) { m_headless->runFrames(count, dt); }
    engine::Scene* Scene() const { return m_headless->scene(); }

    std::unique_ptr<testsupport::HeadlessDirector> m_headless;
    std::vector<std::string> m_previousPaths;
    std::string m_previousRoot;
};

}  // namespace playtest
