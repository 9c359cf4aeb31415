// The music switch the rewarded-video helper silences while a video plays. The sound manager,
// once it exists, registers itself through this; until then videos play without touching music.
#pragma once

namespace ZR::Game::Managers {

class IMusicSwitch {
 public:
  virtual ~IMusicSwitch() = default;

  virtual bool IsMusicMuted() const = 0;
  virtual void SetMusicMuted(bool i_Muted) = 0;
};

}  // namespace ZR::Game::Managers
