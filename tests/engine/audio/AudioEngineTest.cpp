/*
 * Checks the ids, playback states and failure handling of AudioEngine on top of different
 * backends. The parameterised tests run the same expectations on the silent backend and on the SDL
 * one, so callers can rely on the same behaviour from both. Separate tests cover undecodable
 * files, streaming of long sounds, a missing device and a backend that reuses its voice. The
 * resource root is global state in FileUtils, so it is set before the first file is played.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;

// A backend to run the suite on. It is given as a function so that each test opens its own, and
// the result may be null if opening fails. The name becomes part of the test name, so it must be
// unique and made of letters, digits or underscores.
struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<engine::AudioBackend>()> make;
};

class AudioEngineTest : public ::testing::TestWithParam<BackendCase> {
protected:
    // The assertion sits in SetUp because a failure here keeps the test body from running, so the
    // tests can use m_audio without checking it. KZ_TEST_FIXTURES must be a string literal for the
    // path to join up.
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        auto backend = GetParam().make();
        ASSERT_TRUE(backend) << "the tests run SDL on its dummy audio driver";
        m_audio = std::make_unique<AudioEngine>(std::move(backend));
    }

    // Made anew for each test, which is why every test can expect its first id to be 1.
    std::unique_ptr<AudioEngine> m_audio;
};

TEST_P(AudioEngineTest, IdsStartAtOneAndFollowEachPlayback) {
    ASSERT_TRUE(m_audio->preload("beep.wav"));
    // The sounds loop so that a short file cannot end by itself between two state checks.
    const int music = m_audio->play("beep.wav", true, 0.5f);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(m_audio->getState(music), AudioState::Playing);
    const int second = m_audio->play("beep.wav", true, 2.0f);
    EXPECT_EQ(second, 2);

    m_audio->setVolume(music, 0.2f);
    m_audio->pauseAll();
    EXPECT_EQ(m_audio->getState(music), AudioState::Paused);
    m_audio->resumeAll();
    EXPECT_EQ(m_audio->getState(music), AudioState::Playing);

    // Stopping one id must leave the other playback of the same file alone.
    m_audio->stop(music);
    EXPECT_EQ(m_audio->getState(music), AudioState::None);
    EXPECT_EQ(m_audio->getState(second), AudioState::Playing);
    m_audio->stopAll();
    EXPECT_EQ(m_audio->getState(second), AudioState::None);
    // An id that was never handed out reads as None, just like a stopped one.
    EXPECT_EQ(m_audio->getState(12345), AudioState::None);
}

TEST_P(AudioEngineTest, UncacheStopsTheFileAndPlayLoadsItAgain) {
    const int id = m_audio->play("beep.wav", true);
    ASSERT_NE(id, AudioEngine::kInvalidId);
    m_audio->uncache("beep.wav");
    EXPECT_EQ(m_audio->getState(id), AudioState::None);
    // Plays without a preload after the cache entry is gone, so play has to load the file itself.
    const int again = m_audio->play("beep.wav", true);
    EXPECT_EQ(m_audio->getState(again), AudioState::Playing);
    m_audio->uncacheAll();
    EXPECT_EQ(m_audio->getState(again), AudioState::None);
}

TEST_P(AudioEngineTest, MissingFilesAndEmptyNamesFailHarmlessly) {
    testsupport::LogCapture log;
    EXPECT_FALSE(m_audio->preload("sounds/none.ogg"));
    EXPECT_EQ(m_audio->play("sounds/none.ogg"), AudioEngine::kInvalidId);
    EXPECT_EQ(m_audio->play(""), AudioEngine::kInvalidId);
    EXPECT_TRUE(log.contains("sounds/none.ogg"));
    // Stopping or changing the invalid id must do nothing.
    m_audio->stop(AudioEngine::kInvalidId);
    m_audio->setVolume(AudioEngine::kInvalidId, 1.0f);
    // The failed attempts above used up no ids, so the first sound that plays still gets 1.
    EXPECT_EQ(m_audio->play("beep.wav", true), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioEngineTest,
                         ::testing::Values(BackendCase{"Silent", [] { return std::make_unique<engine::SilentAudioBackend>(); }},
                                           BackendCase{"Sdl", [] { return engine::SdlAudioBackend::open(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlAudioBackendTest, RefusesUndecodableFiles) {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    auto device = engine::SdlAudioBackend::open();
    ASSERT_TRUE(device) << "the tests run SDL on its dummy audio driver";
    AudioEngine audio(std::move(device));
    testsupport::LogCapture log;
    EXPECT_EQ(audio.play("not_a_sound.wav"), AudioEngine::kInvalidId);
    EXPECT_TRUE(log.contains("cannot decode not_a_sound.wav"));
}

TEST(SdlAudioBackendTest, LongSoundsStreamOnTheMusicStreamOneAtATime) {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    // Every file counts as long here.
    auto device = engine::SdlAudioBackend::open(1);
    ASSERT_TRUE(device) << "the tests run SDL on its dummy audio driver";
    AudioEngine audio(std::move(device));
    const int first = audio.play("beep.wav", true, 0.5f);
    ASSERT_NE(first, AudioEngine::kInvalidId);
    EXPECT_EQ(audio.getState(first), AudioState::Playing);
    audio.setVolume(first, 0.2f);
    audio.pauseAll();
    EXPECT_EQ(audio.getState(first), AudioState::Paused);
    audio.resumeAll();
    EXPECT_EQ(audio.getState(first), AudioState::Playing);

    // Starting a second long sound takes the stream over and ends the first id, although it was
    // looping.
    const int second = audio.play("beep.wav", true);
    EXPECT_EQ(audio.getState(first), AudioState::None) << "the stream plays one sound";
    EXPECT_EQ(audio.getState(second), AudioState::Playing);
    audio.uncache("beep.wav");
    EXPECT_EQ(audio.getState(second), AudioState::None);
    const int third = audio.play("beep.wav", true);
    EXPECT_EQ(audio.getState(third), AudioState::Playing);
    audio.stop(third);
    EXPECT_EQ(audio.getState(third), AudioState::None);

    // Capturing starts only here, so the message found must come from the bad file on the
    // streaming path.
    testsupport::LogCapture log;
    EXPECT_EQ(audio.play("not_a_sound.wav"), AudioEngine::kInvalidId);
    EXPECT_TRUE(log.contains("cannot decode not_a_sound.wav"));
}

TEST(AudioEngineWithoutDeviceTest, PlaysSilently) {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    // The capture has to exist before the engine, as the message is logged while the engine is
    // constructed.
    testsupport::LogCapture log;
    AudioEngine audio(nullptr);
    EXPECT_TRUE(log.contains("playing silently"));
    const int music = audio.play("beep.wav", true);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(audio.getState(music), AudioState::Playing);
}

// Hands out voice 0 every time, as a device with one free channel would.
class OneVoiceBackend : public engine::SilentAudioBackend {
public:
    int play(const std::string&, bool, float) override { return 0; }
    // The voice claims to be active all the time, so an earlier id can only end because its voice
    // was given to a later one.
    bool isActive(int) override { return true; }
};

TEST(AudioEngineVoiceTest, AReusedVoiceEndsTheEarlierId) {
    AudioEngine audio(std::make_unique<OneVoiceBackend>());
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    // Both plays receive voice 0, so the engine must drop the first id when the second takes the
    // voice, or both would report the same sound.
    const int first = audio.play("beep.wav");
    const int second = audio.play("beep.wav");
    EXPECT_EQ(audio.getState(first), AudioState::None);
    EXPECT_EQ(audio.getState(second), AudioState::Playing);
}

}  // namespace
