// Loading the game's sounds and playing them through the sound manager.
#include "game/core/SoundClips.h"

#include <memory>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/SoundManager.h"

namespace ZR::Game::Data {
namespace {

// Keeps one shared set of clips, with an array slot per eGameSound, and plays from it. Load builds
// a complete set before Install swaps it in, so a throw leaves the previous set in place. Instance
// loads on demand and, after a failure, installs a silent set, so later calls do not retry the
// load. Play and PlayMusic take clip and volume from that set and hand them to the sound manager.
std::unique_ptr<SoundClips>& Slot() {
  static std::unique_ptr<SoundClips> instance;
  return instance;
}

void Install(std::unique_ptr<SoundClips> i_Clips) {
  static bool tracked = false;
  if (!tracked) {
    tracked = true;
    ZandrelSDKSlim::SingletonRegistry::Track([] {
      Slot().reset();
      // The next Install tracks this function again, which the registry ignores as a repeat.
      tracked = false;
    });
  }
  Slot() = std::move(i_Clips);
}

}  // namespace

void SoundClips::Load(const Engine::Assets& i_Assets) {
  const auto table = i_Assets.Load<SoundClipsData>(k_File);
  auto clips = std::make_unique<SoundClips>();
  for (size_t i = 0; i < table.Sounds.size(); ++i) {
    const SoundClipData& data = table.Sounds[i];
    // Count is a readable enum name but equals the array's size, so as an index it would land one
    // past the end.
    if (data.Sound == eGameSound::Count) {
      throw Engine::AssetError(k_File, "/Sounds/" + std::to_string(i) + "/Sound",
                               "Count is not a sound");
    }
    const std::string file = "audio/" + data.File;
    // Only a plain file name inside audio/: the table never reaches outside the assets.
    if (data.File.empty() || data.File.find('/') != std::string::npos ||
        data.File.find("..") != std::string::npos || !i_Assets.Exists(file)) {
      throw Engine::AssetError(k_File, "/Sounds/" + std::to_string(i) + "/File",
                               "no sound file \"" + data.File + "\" in audio/");
    }
    // When two rows name the same sound, the later one overwrites the earlier.
    Entry& entry = clips->m_Entries[static_cast<size_t>(data.Sound)];
    entry.clip = Engine::AudioClip::LoadWav(i_Assets.PathOf(file), file);
    entry.volume = data.Volume;
  }
  Install(std::move(clips));
}

const SoundClips& SoundClips::Instance() {
  if (!Slot()) {
    try {
      Load(Engine::Assets::Main());
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("sounds: ") + e.what() + "; the game plays without them");
      Install(std::make_unique<SoundClips>());
    }
  }
  return *Slot();
}

const Engine::AudioClipPtr& SoundClips::Clip(eGameSound i_Sound) const {
  // Static because the function returns a reference, which must outlive the call.
  static const Engine::AudioClipPtr kNone;
  const auto index = static_cast<size_t>(i_Sound);
  return index < m_Entries.size() ? m_Entries[index].clip : kNone;
}

float SoundClips::Volume(eGameSound i_Sound) const {
  // A negative value casts to a huge index, so the one comparison below rejects both ends.
  const auto index = static_cast<size_t>(i_Sound);
  return index < m_Entries.size() ? m_Entries[index].volume : 0.0f;
}

void SoundClips::Play(eGameSound i_Sound, float i_VolumeScale) {
  // Checked first because the manager's Instance() would otherwise create one.
  if (Managers::SoundManager::IsInstanceNull()) return;
  const SoundClips& clips = Instance();
  Managers::SoundManager::Instance().PlaySFX(clips.Clip(i_Sound),
                                             clips.Volume(i_Sound) * i_VolumeScale);
}

void SoundClips::PlayMusic(eGameSound i_Music) {
  if (Managers::SoundManager::IsInstanceNull()) return;
  Managers::SoundManager& manager = Managers::SoundManager::Instance();
  const Engine::AudioClipPtr& clip = Instance().Clip(i_Music);
  Engine::AudioSource* source = manager.MusicSource.Get();
  if (source == nullptr || !clip) return;
  // Asking again for the current track neither restarts it nor resets its volume.
  if (source->clip == clip && source->isPlaying()) return;
  source->loop = true;
  source->SetVolume(Instance().Volume(i_Music));
  manager.PlayMusic(clip);
}

}  // namespace ZR::Game::Data
