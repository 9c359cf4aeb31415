// The gesture catalogue of the configuration: per gesture type its icon, the recognizer
// templates that count as it (by template id), its weight in random draws and the score a stroke
// must exceed to count as it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"

namespace ZR::Game::Data {

struct GestureData {
  // Shared by the whole game; None (999) marks the absence of a gesture, Universal (0) is the
  // wildcard some mini-games accept for any gesture.
  enum class eType : int32_t {
    Universal = 0,
    LineH = 1,
    LineV = 2,
    Circle = 3,
    Square = 4,
    V_Down = 5,
    V_Up = 6,
    Z = 7,
    N = 8,
    Bolt = 9,
    Loop = 10,
    Triangle = 11,
    Right = 12,
    Left = 13,
    W = 14,
    None = 999,
  };

  eType Type = eType::None;
  // Name of the icon texture.
  std::string Texture;
  // Ids of the recognizer templates that count as this gesture.
  std::vector<std::string> Patterns;
  int32_t ChanceToSpawn = 0;
  float ScoreToAccept = 0.725f;

  // Templates are identified by their id, compared exactly.
  bool IsHavePattern(const std::string& patternId) const {
    return std::find(Patterns.begin(), Patterns.end(), patternId) != Patterns.end();
  }
  // The editor's label: the type's name, a blank and the weight.
  std::string NameEditor() const;

  template <class V>
  void Visit(V& v) {
    v("Type", Type);
    v("Texture", Texture);
    v("Patterns", Patterns);
    v("ChanceToSpawn", ChanceToSpawn);
    v("ScoreToAccept", ScoreToAccept);
  }
};

struct GesturesData {
  std::vector<GestureData> Gestures;

  // The first entry of that type, or null.
  const GestureData* GetGesture(GestureData::eType type) const {
    for (const GestureData& gesture : Gestures) {
      if (gesture.Type == type) return &gesture;
    }
    return nullptr;
  }

  template <class V>
  void Visit(V& v) {
    v("Gestures", Gestures);
  }
};

}  // namespace ZR::Game::Data

template <>
struct ZandrelSDKSlim::EnumNames<ZR::Game::Data::GestureData::eType> {
  using E = ZR::Game::Data::GestureData::eType;
  static constexpr std::array kMembers{
      GG_ENUM_MEMBER(E, None),     GG_ENUM_MEMBER(E, Universal), GG_ENUM_MEMBER(E, LineH),
      GG_ENUM_MEMBER(E, LineV),    GG_ENUM_MEMBER(E, Circle),    GG_ENUM_MEMBER(E, Square),
      GG_ENUM_MEMBER(E, V_Down),   GG_ENUM_MEMBER(E, V_Up),      GG_ENUM_MEMBER(E, Z),
      GG_ENUM_MEMBER(E, N),        GG_ENUM_MEMBER(E, Bolt),      GG_ENUM_MEMBER(E, Loop),
      GG_ENUM_MEMBER(E, Triangle), GG_ENUM_MEMBER(E, Right),     GG_ENUM_MEMBER(E, Left),
      GG_ENUM_MEMBER(E, W)};
};
