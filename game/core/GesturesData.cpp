// The editor label of a catalogue entry.
#include "game/core/GesturesData.h"

namespace ZR::Game::Data {

std::string GestureData::NameEditor() const {
  return std::string(ZandrelSDKSlim::EnumName(Type)) + " " + std::to_string(ChanceToSpawn);
}

}  // namespace ZR::Game::Data
