// The game's sound, heard through a recording of a small scene: the managers, the sound manager
// with its three sources, the game's sounds and the start countdown. The countdown's beeps and
// its "go" fall on its steps, the stored switches silence their sources (applied on wake and by
// the settings buttons), a zero volume plays nothing, and a pile of every sound does not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/buttons/ButtonMusic.h"
#include "game/ui/buttons/ButtonSound.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/screens/ScreenTimer.h"
#include "game/ui/sound/GameSounds.h"
#include "tests/game/support/GameTestFixture.h"
#include "tests/game/support/StandInMiniGame.h"

namespace {

using ZR::Game::Data::eGameSound;
using ZR::Game::Data::SoundClips;
using ZR::Game::Managers::SoundManager;
using ZR::Game::Managers::StorageManager;

// Appends the mono frames it is handed to one growing list, so a sample's index divided by the
// rate is its time since the sink was set. The tests lean on this to compare sound with scene
// time.
class Capture final : public Engine::AudioSink {
 public:
  void Write(const float* i_Mono, int i_Frames) override {
    samples.insert(samples.end(), i_Mono, i_Mono + i_Frames);
  }
  // The loudest absolute sample from i_From on. Taking samples.size() first and passing it later
  // limits the check to what was recorded in between. With nothing recorded after i_From the
  // result is 0, the same as silence, so frames have to run before the call.
  float Peak(size_t i_From = 0) const {
    float peak = 0.0f;
    for (size_t i = i_From; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
  }
  std::vector<float> samples;
};

// Holds the scene, the recording and the step times. Build must run before RunCountdown, because
// the step callback needs rate and origin.
class SoundManagerTest : public GameTests::GameTestFixture {
 protected:
  // The scene; the switches stored before it are the ones its sound manager wakes with.
  void Build() {
    CreateManagers();
    rate = Engine::AudioSystem::Of(world()).mixer().sampleRate();
    // Set before the first frame runs, so that frame's sound is sample 0 of the recording.
    Engine::AudioSystem::Of(world()).SetSink(capture);
    {
      // The batch holds back waking until its scope closes. The sound manager therefore wakes with
      // its three sources and its click clip already assigned; without the batch it would wake
      // inside AddComponent with them unset.
      Engine::World::CreationBatch batch(world());
      Engine::GameObject& object = world().CreateGameObject("SoundManager");
      sound = &object.AddComponent<SoundManager>();
      auto source = [&](const char* name) {
        return &world().CreateGameObject(name, &object).AddComponent<Engine::AudioSource>();
      };
      sound->MusicSource = music = source("Music");
      sound->SFXGameAudioSource = effects = source("SFXGame");
      sound->SFXUIAudioSource = interface = source("SFXUI");
      sound->UIClickSFX = SoundClips::Instance().Clip(eGameSound::Click);
      world().CreateGameObject("GameSounds").AddComponent<ZR::Game::UI::GameSounds>();
    }
    RunFrames(1);
    // The recording starts at the beginning of the frame just run.
    origin = Engine::Time::unscaledTimeAsDouble();
  }

  // The timer screen with the configured countdown (3, 2, 1, GO!), opened by a ready mini-game.
  void RunCountdown() {
    Engine::GameObject& screenObject = world().CreateGameObject("ScreenTimer");
    auto& screen = screenObject.AddComponent<ZR::Game::UI::ScreenTimer>();
    Engine::GameObject& root = world().CreateGameObject("Root", &screenObject);
    // Inactive before the countdown is added, so the component does not wake here and its caption
    // and screen can be filled in first. The ready event is what later opens the screen.
    root.SetActive(false);
    auto& countdown = root.AddComponent<ZR::Game::UI::TimerGo>();
    countdown.m_Text = &world().CreateGameObject("Caption", &root).AddComponent<Engine::Text>();
    countdown.m_ScreenTimer = &screen;
    screen.m_Root = &root;
    screen.m_ShowEvents = {ZR::Game::UI::MenuScreenBaseV2::eTypeEvent::MiniGameReady};
    // Turns the time of a step into a sample index on the recording's scale. At a rate of 48000,
    // for example, a step 1.5 s after origin is stored as 72000, directly comparable with what
    // Onsets returns.
    steps = ZR::Game::UI::TimerGo::StepListeners.Subscribe(
        [this](int, int, const ZR::Game::UI::TimerGo::StepData&) {
          stepSamples.push_back(static_cast<long>(
              std::llround((Engine::Time::unscaledTimeAsDouble() - origin) * rate)));
        });
    RunFrames(1);
    GameTests::StandInMiniGame::AnnounceReady(world());
    // Has to outlast the whole countdown and the sound of its last step, since the checks read the
    // recording afterwards.
    RunFrames(300);
  }

  // Where a sound starts after at least 50 ms of silence.
  std::vector<long> Onsets() const {
    std::vector<long> onsets;
    // Starts as a full second of silence, so a sound at sample 0 counts as an onset too.
    long quiet = rate;
    for (size_t i = 0; i < capture->samples.size(); ++i) {
      if (std::fabs(capture->samples[i]) > 1e-3f) {
        // At 48000 the gap is 2400 samples. The brief near-zero stretches where a wave crosses
        // zero stay far below that and do not split one sound into several; two sounds less than
        // 50 ms apart count as one.
        if (quiet >= rate / 20) onsets.push_back(static_cast<long>(i));
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    return onsets;
  }

  std::shared_ptr<Capture> capture = std::make_shared<Capture>();
  SoundManager* sound = nullptr;
  Engine::AudioSource* music = nullptr;
  Engine::AudioSource* effects = nullptr;
  Engine::AudioSource* interface = nullptr;
  int rate = 0;
  double origin = 0.0;
  std::vector<long> stepSamples;
  // Its callback writes to stepSamples. Declared after that vector, it is destroyed before it.
  Engine::Subscription steps;
};

TEST_F(SoundManagerTest, TheCountdownsBeepsFallOnItsSteps) {
  Build();
  RunCountdown();
  ASSERT_EQ(stepSamples.size(), 4u);
  const std::vector<long> onsets = Onsets();
  // An assertion rather than an expectation, because the loop below pairs the two lists by index.
  ASSERT_EQ(onsets.size(), stepSamples.size()) << "one sound a step, nothing else";
  for (size_t i = 0; i < onsets.size(); ++i) {
    // At a rate of 48000 the tolerance is 96 samples.
    EXPECT_NEAR(onsets[i], stepSamples[i], rate / 500) << "step " << i << " within 2 ms";
  }
  // The last step is the "go", not another beep: longer than a beep.
  const auto beep = SoundClips::Instance().Clip(eGameSound::CountdownBeep)->samples();
  const auto go = SoundClips::Instance().Clip(eGameSound::CountdownGo)->samples();
  ASSERT_GT(go, beep);
  const long last = onsets.back();
  // Halfway between the two lengths: with a beep of 4000 samples and a go of 10000, it looks 7000
  // samples after the onset, where a beep would be over and the go still sounds. This needs go to
  // be longer than beep, hence the assertion above.
  EXPECT_GT(std::fabs(capture->samples[static_cast<size_t>(last + (beep + go) / 2)]), 0.0f);
  EXPECT_LE(capture->Peak(), Engine::AudioMixer::kCeiling);
}

TEST_F(SoundManagerTest, StoredSwitchesSilenceTheirSourcesFromWaking) {
  // Stored before Build, because the sound manager takes the switches over when it wakes.
  StorageManager::Instance().SetIsSFXMuted(true);
  StorageManager::Instance().SetIsMusicMuted(true);
  Build();
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(effects->mute());
  EXPECT_TRUE(interface->mute()) << "the effects switch covers the interface source too";
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(
      ZR::Game::Data::GameConstants::eGameCycleType::LobbyWelcome);
  sound->PlayUIClickSound();
  RunCountdown();
  EXPECT_TRUE(music->isPlaying()) << "muted music still runs";
  // Exactly zero, not merely quiet: a muted source must add nothing to the mix.
  EXPECT_EQ(capture->Peak(), 0.0f) << "music, click and countdown all silent";

  // The music switch stays on, so whatever is heard after this point comes from the effects side
  // and not from the lobby music still running.
  sound->SetSFXMute(false);
  EXPECT_FALSE(StorageManager::Instance().IsSFXMuted());
  const size_t from = capture->samples.size();
  SoundClips::Play(eGameSound::Coin);
  RunFrames(10);
  EXPECT_GT(capture->Peak(from), 0.0f);
}

TEST_F(SoundManagerTest, TheSettingsButtonsFlipTheSwitchThenClickAfterIt) {
  Build();
  // The argument is a typed null pointer that is never dereferenced; it just tells the lambda
  // which button component to add.
  auto button = [&](auto* i_Kind) {
    using Kind = std::remove_pointer_t<decltype(i_Kind)>;
    Engine::GameObject& object = world().CreateGameObject("Button");
    object.AddComponent<Engine::Button>();
    auto& image = object.AddComponent<Engine::Image>();
    auto& kind = object.AddComponent<Kind>();
    kind.Image = &image;
    kind.NormalImage = std::make_shared<Engine::Sprite>("on", 40.0f, 40.0f);
    kind.MuteImage = std::make_shared<Engine::Sprite>("off", 30.0f, 20.0f);
    return &object;
  };
  Engine::GameObject* effectsButton = button(static_cast<ZR::Game::UI::ButtonSound*>(nullptr));
  Engine::GameObject* musicButton = button(static_cast<ZR::Game::UI::ButtonMusic*>(nullptr));
  RunFrames(1);
  auto* effectsImage = effectsButton->GetComponent<Engine::Image>();
  EXPECT_EQ(effectsImage->sprite()->name, "on");

  // The switch changes before the click sounds, so the click follows the new state: silent when
  // effects go off, heard when they come back on.
  effectsButton->GetComponent<Engine::Button>()->Click();
  EXPECT_TRUE(StorageManager::Instance().IsSFXMuted());
  EXPECT_TRUE(effects->mute() && interface->mute());
  EXPECT_EQ(effectsImage->sprite()->name, "off");
  size_t from = capture->samples.size();
  RunFrames(10);
  EXPECT_EQ(capture->Peak(from), 0.0f) << "switching effects off clicks silently";

  effectsButton->GetComponent<Engine::Button>()->Click();
  EXPECT_FALSE(StorageManager::Instance().IsSFXMuted());
  EXPECT_EQ(effectsImage->sprite()->name, "on");
  from = capture->samples.size();
  RunFrames(10);
  EXPECT_GT(capture->Peak(from), 0.0f) << "switching them on is heard";

  // The two switches are independent: muting the music leaves the effects source as the previous
  // click set it.
  musicButton->GetComponent<Engine::Button>()->Click();
  EXPECT_TRUE(StorageManager::Instance().IsMusicMuted());
  EXPECT_TRUE(music->mute());
  EXPECT_FALSE(effects->mute());
}

TEST_F(SoundManagerTest, AZeroVolumePlaysNothingAndMusicStartsOnceAPhase) {
  Build();
  Engine::AudioMixer& mixer = Engine::AudioSystem::Of(world()).mixer();
  sound->PlaySFX(SoundClips::Instance().Clip(eGameSound::Shot), 0.0f);
  sound->PlaySFX(SoundClips::Instance().Clip(eGameSound::Shot), -1.0f);
  // Checked before any phase is raised, so no music voice is running and a refused sound must
  // leave the count at 0.
  EXPECT_EQ(mixer.BusyVoices(), 0);

  using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyWelcome);
  EXPECT_EQ(music->clip, SoundClips::Instance().Clip(eGameSound::MusicLobby));
  RunFrames(30);
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbySearch);
  // The single voice is the lobby music. A second start on top of the first would show as 2.
  EXPECT_EQ(mixer.BusyVoices(), 1) << "the lobby's music goes on from phase to phase";
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGame);
  EXPECT_EQ(music->clip, SoundClips::Instance().Clip(eGameSound::MusicRound));
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, EverySoundAtOnceOverTheMusicDoesNotClip) {
  Build();
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(
      ZR::Game::Data::GameConstants::eGameCycleType::MiniGame);
  for (int round = 0; round < 3; ++round) {
    // Runs over the sounds numbered below MusicLobby, so it relies on the effects coming before
    // the music in the enumeration. A new effect placed after MusicLobby would be left out.
    for (int s = 0; s < static_cast<int>(eGameSound::MusicLobby); ++s) {
      SoundClips::Play(static_cast<eGameSound>(s));
      sound->PlayUIClickSound();
    }
    RunFrames(2);
  }
  RunFrames(120);
  // Shows that the pile really was loud; a nearly silent recording would pass the ceiling check
  // without proving anything.
  EXPECT_GT(capture->Peak(), 0.5f);
  EXPECT_LE(capture->Peak(), Engine::AudioMixer::kCeiling);
}

}  // namespace
