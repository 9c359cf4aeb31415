// The game's sounds by name: every clip of assets/audio (made by scripts/make-sounds), with the
// volume each is played at, read from assets/audio/sounds.json once on first use. Any part of the
// game asks for a sound by its name here, mini-games included:
//   ZR::Game::Data::SoundClips::Play(ZR::Game::Data::eGameSound::Shot);
// which plays it on the sound manager's game-effects source (nothing without a sound manager).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class Assets;
}

namespace ZR::Game::Data {

enum class eGameSound : int32_t {
  Click = 0,
  CountdownBeep,
  CountdownGo,
  Step,
  Shot,
  Spell,
  Climb,
  Pop,
  CorrectGesture,
  WrongGesture,
  Coin,
  Win,
  Lose,
  TournamentWin,
  RouletteTick,
  Join,
  Fall,
  MusicLobby,
  MusicRound,
  Count,
};

struct SoundClipData {
  eGameSound Sound = eGameSound::Click;
  // A WAV file under assets/audio/.
  std::string File;
  float Volume = 1.0f;

  friend void DescribeRecord(Engine::RecordSchema<SoundClipData>& r) {
    r.Field("Sound", &SoundClipData::Sound);
    r.Field("File", &SoundClipData::File);
    r.Field("Volume", &SoundClipData::Volume).Range(0.0f, 1.0f);
  }
};

struct SoundClipsData {
  std::vector<SoundClipData> Sounds;

  friend void DescribeRecord(Engine::RecordSchema<SoundClipsData>& r) {
    r.Field("Sounds", &SoundClipsData::Sounds);
  }
};

class SoundClips final {
 public:
  static constexpr const char* k_File = "audio/sounds.json";

  // Reads the table and every clip it names; throws Engine::AssetError naming the file (and the
  // JSON path) that cannot be used. Installs the result as the game's sounds.
  static void Load(const Engine::Assets& i_Assets);
  // The loaded sounds (loading them from the mounted assets on first use; none if that fails,
  // with the error in the log).
  static const SoundClips& Instance();

  // Null for a sound the table does not name.
  const Engine::AudioClipPtr& Clip(eGameSound i_Sound) const;
  float Volume(eGameSound i_Sound) const;

  // The sound on the game-effects source at its volume times `i_VolumeScale`.
  static void Play(eGameSound i_Sound, float i_VolumeScale = 1.0f);
  // The music source plays `i_Music` (left alone when it already does).
  static void PlayMusic(eGameSound i_Music);

 private:
  struct Entry {
    Engine::AudioClipPtr clip;
    float volume = 0.0f;
  };
  std::array<Entry, static_cast<size_t>(eGameSound::Count)> m_Entries{};
};

}  // namespace ZR::Game::Data

GG_ENUM_NAMES(ZR::Game::Data::eGameSound, Click, CountdownBeep, CountdownGo, Step, Shot, Spell,
              Climb, Pop, CorrectGesture, WrongGesture, Coin, Win, Lose, TournamentWin,
              RouletteTick, Join, Fall, MusicLobby, MusicRound, Count);
