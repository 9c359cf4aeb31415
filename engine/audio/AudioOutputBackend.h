// The thin seam between the mixer and a sound device: a backend opens a device, tells the mixer
// its rate, marks the mixer as driven by it and renders the mix on the device's own thread until
// it closes. The engine has none of its own (it knows no device library); the front end brings
// one, and a browser build would bring another.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioOutputBackend {
 public:
  virtual ~AudioOutputBackend() = default;

  // False when there is no device; the mixer then stays with the world, which keeps it silent
  // in game time.
  virtual bool Open(std::shared_ptr<AudioMixer> i_Mixer) = 0;
  virtual void Close() = 0;
  virtual bool isOpen() const = 0;
  // The device and its format, or why there is none.
  virtual std::string description() const = 0;
};

}  // namespace Engine
