/*
 * Drives kzAudio over a real AudioEngine whose backend writes each call into a list of strings
 * instead of making sound. The tests compare that list with the exact calls expected, so both
 * their order and the absence of extra calls are checked. A sound has to be preloaded, directly or
 * through kzContentSound, before Play can find it by name.
 */
#include "kzlib/audio/kzAudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "kzlib/audio/kzContentSound.h"
#include "kzlib/content/kzContentLoader.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/WritableFolder.h"

namespace {

using Calls = std::vector<std::string>;

class kzAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stub files hold four bytes each, and the resource root points at their folder so
        // that names such as sounds/eol.ogg resolve there.
        std::filesystem::create_directories(assets.path() + "sounds");
        for (const char* name : {"eol", "music"}) {
            assets.write(std::string("sounds/") + name + ".ogg", "OggS");
        }
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
    }

    testsupport::WritableFolder assets;
    // Declared before the engine, whose backend keeps writing to it, and the engine before the
    // kzAudio that uses it.
    Calls calls;
    engine::AudioEngine engine{std::make_unique<kztest::RecordingAudioBackend>(calls)};
    kzAudio audio{engine};
};

TEST_F(kzAudioTest, PlaysPreloadedSoundsByName) {
    EXPECT_EQ(kzAudio::_GenerateFileName("eol"), "sounds/eol.ogg");
    audio.Preload("eol");
    audio.Preload("music");
    const int music = audio.Play("music", true, 0.5f);
    const int effect = audio.Play("eol", false, 0.3f);
    EXPECT_GE(music, 1);
    EXPECT_NE(effect, music);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(effect));  // a silent effect ends at once

    audio.SetVolume(music, 0.2f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    // The backend numbers its sounds from 0, while the ids Play returns start at 1. Loading
    // happens in Preload, so no load stands between the plays.
    EXPECT_EQ(calls, (Calls{"load sounds/eol.ogg", "load sounds/music.ogg", "play sounds/music.ogg loop 0.50",
                            "play sounds/eol.ogg once 0.30", "volume 0 0.20", "stop 0"}));
}

TEST_F(kzAudioTest, NameNeverPreloadedPlaysNothing) {
    EXPECT_EQ(audio.Play("eol", false, 1.0f), engine::AudioEngine::kInvalidId);
    EXPECT_TRUE(calls.empty());
}

TEST_F(kzAudioTest, BackgroundStopsEverySound) {
    audio.Preload("music");
    audio.Preload("eol");
    const int first = audio.Play("music", true, 1.0f);
    // Looped, because an effect played once ends at once on this backend and there would be
    // nothing left to stop.
    const int second = audio.Play("eol", true, 1.0f);
    calls.clear();
    audio.OnEnterBackground();
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_EQ(calls, (Calls{"stop 0", "stop 1"}));

    calls.clear();
    // Coming back resumes nothing: whoever wants the music again has to play it.
    audio.OnEnterForeground();
    EXPECT_TRUE(calls.empty());
}

TEST_F(kzAudioTest, SoundContentPreloadsAndLeavesTheUnloadListEmpty) {
    kzContentSound sound("eol", true);
    sound.Load();
    EXPECT_EQ(sound.GetState(), kzContent::LOADED);
    EXPECT_EQ(calls, Calls{"load sounds/eol.ogg"});

    // An unload must end: the loader visits the content until it reports unloaded.
    kzContentLoader loader;
    loader.AddToUnload(&sound);
    loader.SetInited();
    // A fixed number of frames, so an unload that never ended would fail the check below and not
    // hang the test.
    for (int frame = 0; frame < 3; ++frame) {
        loader.Update(0.1f);
    }
    EXPECT_EQ(loader.GetState(), kzContentLoader::FINISHED);
    EXPECT_GE(audio.Play("eol", false, 1.0f), 1);  // still preloaded
}

}  // namespace
