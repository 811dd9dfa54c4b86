/*
 * Checks that opening the mixer makes it the current audio output, and that the recorder is the
 * output whenever no mixer is open. The fixture opens one on SDL's dummy driver before each test,
 * so no sound hardware is needed. Playback is judged by the library's channel counts, which is why
 * that test is built just when SDL_mixer is there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/sdl/MixerBackend.h"
#include "support/HeadlessApp.h"

#if MS_HAS_SDL_MIXER
#include <SDL_mixer.h>
#endif

namespace {

class MixerBackendTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        // Must be set before Open, which picks the driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing, on any machine
        mixer = engine::sdl::MixerBackend::Open(&error);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    std::string error;
    std::unique_ptr<engine::sdl::MixerBackend> mixer;
};

}  // namespace

#if MS_HAS_SDL_MIXER
TEST_F(MixerBackendTest, SourcesPlayOnTheirOwnChannelAndOneShotsMixAboveThem) {
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_EQ(&engine::AudioBackend::Current(), mixer.get());
    auto clip = engine::AudioClip::Load("sounds/beam_loop.wav");
    ASSERT_NE(clip, nullptr);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    // Looping keeps the channel busy, so the counts below do not depend on the clip's length.
    source->loop = true;
    source->SetVolume(0.5f);
    engine::AudioRecorder::Shared().Clear();
    source->Play();
    EXPECT_TRUE(engine::AudioRecorder::Shared().Entries().empty()) << "the mixer plays, the recorder rests";
    EXPECT_EQ(Mix_Playing(-1), 1);
    source->PlayOneShot(engine::AudioClip::Load("sounds/click_button.wav"));
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Pauses the source's own channel; the one-shot's is not counted.
    source->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    source->UnPause();
    source->Stop();
    EXPECT_LE(Mix_Playing(-1), 1);  // only the one-shot may still sound
    engine::Object::DestroyImmediate(source->gameObject());
    mixer.reset();
    EXPECT_EQ(&engine::AudioBackend::Current(), &engine::AudioRecorder::Shared());
}
#endif

TEST_F(MixerBackendTest, WithoutADeviceTheRecorderStaysTheOutput) {
    // Gives the output back to the recorder before the failing attempt.
    mixer.reset();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto none = engine::sdl::MixerBackend::Open(&error);
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(&engine::AudioBackend::Current(), &engine::AudioRecorder::Shared());
}
