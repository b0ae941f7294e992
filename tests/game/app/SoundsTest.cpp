/*
 * Checks which calls reach the audio backend when effects and music are played, stopped or
 * refreshed at various saved levels. The fixture puts a recording backend under the real engine
 * and audio layers, so a test sets levels in the save, calls the sounds object and compares the
 * recorded text. Expected volumes are the saved level divided by ten.
 */
#include "game/app/Sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "game/progress/SaveData.h"
#include "kzlib/audio/kzAudio.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/WritableFolder.h"

namespace {

using Calls = std::vector<std::string>;

const SoundType EFFECTS[] = {SOUND_BTN_ADVANCE, SOUND_BTN_BACK, SOUND_PLACE_ITEM, SOUND_EOL, SOUND_OPEN_POPUP};

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.path() + "sounds");
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
        for (int id = 0; id < Sounds::NB_SOUNDS; ++id) {
            const std::string name = sounds.GetSoundNameById(id);
            assets.write("sounds/" + name + ".ogg", "OggS");
            audio.Preload(name);
        }
        save.SetAsMain();
        // Tests compare the whole list, so anything recorded during setup has to go first.
        calls.clear();
    }
    // The save is a fixture member and dies with each test, so the static pointer must not outlive
    // it.
    void TearDown() override { SaveData::Main = nullptr; }

    testsupport::WritableFolder assets;
    // Declared before the engine, whose backend writes into it; members are built in this order
    // and destroyed in reverse.
    Calls calls;
    engine::AudioEngine engine{std::make_unique<kztest::RecordingAudioBackend>(calls)};
    kzAudio audio{engine};
    SaveData save{false};
    Sounds sounds;
};

TEST_F(SoundsTest, TableOfSounds) {
    // Indexed by sound id without a bounds check: a new sound needs its name here, in enum order.
    const char* names[] = {"btn_advance", "btn_back", "place_item", "eol", "open_popup", "music"};
    for (int id = 0; id < Sounds::NB_SOUNDS; ++id) {
        EXPECT_EQ(sounds._GetName(static_cast<SoundType>(id)), names[id]);
    }
    EXPECT_EQ(sounds.GetSoundNameById(6), "");
    EXPECT_EQ(sounds.Play(SOUND_NONE), -1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SoundsTest, EffectsAtTheSoundLevelMusicAtTheMusicLevel) {
    save.soundVol = 3;
    save.musicVol = 7;
    EXPECT_GE(sounds.Play(SOUND_EOL), 1);
    sounds.PlayMusic();
    // The backend's numbers count from 0 here: the effect took 0, so the music's volume goes to 1.
    // Level 3 gives 0.30, level 7 gives 0.70.
    EXPECT_EQ(calls, (Calls{"play sounds/eol.ogg once 0.30", "play sounds/music.ogg loop 0.70", "volume 1 0.70"}));
}

TEST_F(SoundsTest, SoundLevelOffSilencesEffectsOnly) {
    save.soundVol = 0;
    for (const SoundType effect : EFFECTS) {
        EXPECT_EQ(sounds.Play(effect), -1) << effect;
    }
    EXPECT_TRUE(calls.empty());
    // Relies on a fresh save having its music level above zero.
    sounds.RefreshMusic();
    EXPECT_TRUE(audio.IsPlaying(sounds.GetMusicId()));
}

TEST_F(SoundsTest, MusicLevelOffStopsTheTrackAndOnRestartsIt) {
    sounds.RefreshMusic();
    const int first = sounds.GetMusicId();
    ASSERT_TRUE(audio.IsPlaying(first));

    save.musicVol = 0;
    EXPECT_EQ(sounds.Play(SOUND_MUSIC), -1);
    sounds.RefreshMusic();
    EXPECT_EQ(sounds.GetMusicId(), -1);
    EXPECT_FALSE(audio.IsPlaying(first));

    save.musicVol = 4;
    calls.clear();
    sounds.RefreshMusic();
    EXPECT_TRUE(audio.IsPlaying(sounds.GetMusicId()));
    EXPECT_EQ(calls, (Calls{"play sounds/music.ogg loop 0.40", "volume 1 0.40"}));
}

TEST_F(SoundsTest, RefreshWhilePlayingOnlySetsTheVolume) {
    sounds.RefreshMusic();
    const int id = sounds.GetMusicId();
    save.musicVol = 5;
    calls.clear();
    sounds.RefreshMusic();
    sounds.RefreshMusic();
    EXPECT_EQ(sounds.GetMusicId(), id);
    // No second "play": a refresh keeps the running track and its id, and sends the volume even
    // when unchanged.
    EXPECT_EQ(calls, (Calls{"volume 0 0.50", "volume 0 0.50"}));
}

TEST_F(SoundsTest, BackgroundStopsTheMusicAndForegroundRestartsIt) {
    save.musicVol = 6;
    sounds.RefreshMusic();
    const int before = sounds.GetMusicId();
    audio.OnEnterBackground();
    EXPECT_FALSE(audio.IsPlaying(before));

    // Cleared before the return to the foreground, so the list proves that both calls below start
    // the track just once.
    calls.clear();
    audio.OnEnterForeground();
    sounds.RefreshMusic();
    EXPECT_TRUE(audio.IsPlaying(sounds.GetMusicId()));
    EXPECT_EQ(calls, (Calls{"play sounds/music.ogg loop 0.60", "volume 1 0.60"}));
}

TEST_F(SoundsTest, StopMusic) {
    sounds.PlayMusic();
    const int id = sounds.GetMusicId();
    sounds.StopMusic();
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_EQ(sounds.GetMusicId(), -1);
    calls.clear();
    // With the id back at -1 there is no track to adjust, so nothing reaches the backend.
    sounds.SetMusicVolume(0.5f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
