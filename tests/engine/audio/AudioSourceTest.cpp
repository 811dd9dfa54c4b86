/*
 * Checks clip parsing, playback timing and the recorder without sound files or a sound device. WAV
 * bytes are built in memory, time advances only when a test steps the headless app, and what a
 * source did is read back from the shared AudioRecorder. The fixture clears that recorder first,
 * because the tests count its entries from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "support/HeadlessApp.h"

using engine::AudioClip;
using engine::AudioRecorder;
using Kind = AudioRecorder::Kind;

namespace {

// A mono 16-bit PCM WAV of `frames` samples at `rate`.
std::string Wav(int rate, int frames, int channels = 1, int bits = 16, int format = 1) {
    // Appends the lowest n bytes of v, least significant first, as the WAV header stores its
    // numbers.
    auto le = [](std::string& s, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * bits / 8);
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count along with the data.
    le(s, 36 + data, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, format, 2);
    le(s, channels, 2);
    le(s, rate, 4);
    le(s, rate * channels * bits / 8, 4);
    le(s, channels * bits / 8, 2);
    le(s, bits, 2);
    s += "data";
    le(s, data, 4);
    // Silence is enough, as the tests look at lengths and states and not at samples.
    s.append(data, '\0');
    return s;
}

class AudioSourceTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override { AudioRecorder::Shared().Clear(); }
    // 500 frames at 1000 a second; the step times in the tests below are chosen around this half
    // second.
    std::shared_ptr<const AudioClip> clip = AudioClip::FromWav("beep", Wav(1000, 500));  // 0.5 s
};

}  // namespace

TEST(AudioClipTest, ReadsTheLengthFromTheHeaderAndRefusesWhatIsNotPcmWav) {
    // 16000 frames at 8000 a second last 2 seconds. The two channels double the bytes, not the
    // length, so a reader that forgot to divide by them would give 4.
    auto stereo8 = AudioClip::FromWav("a", Wav(8000, 16000, 2, 8));
    ASSERT_NE(stereo8, nullptr);
    EXPECT_FLOAT_EQ(stereo8->length, 2.0f);
    EXPECT_EQ(stereo8->channels, 2);
    std::string error;
    EXPECT_EQ(AudioClip::FromWav("b", "not a wave", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(AudioClip::FromWav("c", Wav(8000, 10, 1, 16, 3), &error), nullptr);  // float samples
    EXPECT_EQ(error, "not PCM");
    // 100 mono frames of 16 bits are 200 data bytes, of which 150 remain after the cut.
    std::string cut = Wav(8000, 100);
    cut.resize(cut.size() - 50);  // the data chunk claims more than the file holds
    EXPECT_EQ(AudioClip::FromWav("d", cut, &error), nullptr);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnTheEngineClockAndLoopsUntilStopped) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    app.StepSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    // 0.6 seconds in all, past the clip's 0.5, so the source has stopped by itself.
    app.StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Four clip lengths: without the loop it would have ended long before.
    app.StepSeconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    const auto& e = AudioRecorder::Shared().Entries();
    // Two plays and one explicit stop. The first play's natural end leaves no entry, otherwise
    // there would be four.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Kind::Play);
    EXPECT_EQ(e[0].source, "Speaker");
    EXPECT_FALSE(e[0].loop);
    EXPECT_TRUE(e[1].loop);
    EXPECT_EQ(e[2].kind, Kind::Stop);
}

TEST_F(AudioSourceTest, PauseHoldsThePlayTimeAndVolumeIsClamped) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetVolume(0.5f);
    source->Play();
    app.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Ten clip lengths pass while paused; if they counted, the source could not still be playing
    // after UnPause.
    app.StepSeconds(5.0);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    app.StepSeconds(0.15);
    EXPECT_TRUE(source->isPlaying());  // 0.45 s of the clip heard
    // Now 0.55 seconds heard, which is past the end.
    app.StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAtTheScaledVolumeAndDisablingStops) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(AudioClip::FromWav("pop", Wav(1000, 10)), 0.5f);
    // A null clip is accepted and leaves no trace: the played list below holds just the two real
    // clips.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioRecorder::Shared().Played(), (std::vector<std::string>{"beep", "pop"}));
    // The source volume times the one-shot's own scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(AudioRecorder::Shared().Entries().back().volume, 0.25f);
    // The looping clip would never end by itself, so the stop seen below comes from the
    // deactivation.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioRecorder::Shared().Entries().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, TheRecorderKeepsTheNewestEntriesOldestFirst) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    // A separate recorder, filled by hand, so its entries are exactly the ones the loop passes in.
    AudioRecorder local;
    const std::size_t extra = 3;
    for (std::size_t i = 0; i < AudioRecorder::kCapacity + extra; ++i) {
        // Volumes alternate 0, 1, 0, 1, which makes the parity of an entry's index readable from
        // its volume. After three drops the oldest kept entry is index 3, with volume 1.
        source->SetVolume(static_cast<float>(i % 2));
        local.SetVolume(*source);
    }
    const auto& e = local.Entries();
    ASSERT_EQ(e.size(), AudioRecorder::kCapacity);
    EXPECT_EQ(e.front().volume, static_cast<float>(extra % 2));  // the first three were dropped
    EXPECT_EQ(e.back().volume, static_cast<float>((AudioRecorder::kCapacity + extra - 1) % 2));
    // Walking the iterators must cover the same number of entries as size() reports, also after
    // the storage has wrapped.
    EXPECT_EQ(std::distance(e.begin(), e.end()), static_cast<std::ptrdiff_t>(AudioRecorder::kCapacity));
    EXPECT_EQ(e[0].clip, "beep");
    local.Clear();
    EXPECT_TRUE(local.Entries().empty());
    // Recording has to work again after Clear, with the new entry as the only one.
    local.Play(*source);
    ASSERT_EQ(local.Entries().size(), 1u);
    EXPECT_EQ(local.Entries().back().kind, Kind::Play);
}
