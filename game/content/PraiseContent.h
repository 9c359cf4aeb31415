// The praise text that floats over the game screen after a right gesture (the race and the pistol
// duel both praise), and its spawner, from the designer's values in assets/ui/praise.json. The
// scene builds the one spawner; the mini-games only ask it for a praise.
#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/content/ScreensContent.h"
#include "game/ui/effects/EffectsSpawner.h"
#include "game/ui/effects/RewardEffectV4.h"

namespace ZR::Game::Content {

// The praise text's template: the effect's values and how the text is laid out. A new praise
// takes the lowest of a few stacked places not held by one still showing, so two praises close
// together never sit on top of each other.
struct PraiseTextData : UI::RewardEffectV4::SettingsData {
  // The lowest place (anchored at the interface's middle) and the text's rectangle.
  Engine::Vector2 Position{0.0f, 0.0f};
  Engine::Vector2 Size{600.0f, 160.0f};
  int FontSize = 96;
  bool Bold = false;
  // How far apart the places are (upward), and how many there are; with every place taken the
  // lowest is used again.
  float Spacing = 150.0f;
  int Places = 3;
  std::optional<TextEffectData> TextEffect;

  PraiseTextData() = default;
  explicit PraiseTextData(const UI::RewardEffectV4::SettingsData& i_Effect)
      : UI::RewardEffectV4::SettingsData(i_Effect) {}

  friend void DescribeRecord(Engine::RecordSchema<PraiseTextData>& r);
};

class PraiseContent final {
 public:
  static constexpr const char* kAssetPath = "ui/praise.json";

  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static PraiseTextData LoadData(const Engine::Assets& i_Assets);

  // The floating praise text (with the default layout when given the effect's values alone).
  static Engine::Prefab PraiseText(const PraiseTextData& i_Data);
  static Engine::Prefab PraiseText(const UI::RewardEffectV4::SettingsData& i_Data) {
    return PraiseText(PraiseTextData(i_Data));
  }
  // The spawner of praise texts, on a new object under the interface node, creating them there.
  static UI::EffectsSpawner& CreateEffectsSpawner(Engine::GameObject& i_UIParent,
                                                  const PraiseTextData& i_Data);
  static UI::EffectsSpawner& CreateEffectsSpawner(Engine::GameObject& i_UIParent,
                                                  const UI::RewardEffectV4::SettingsData& i_Data) {
    return CreateEffectsSpawner(i_UIParent, PraiseTextData(i_Data));
  }
};

}  // namespace ZR::Game::Content
