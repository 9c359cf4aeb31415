// The praise text and its spawner.
#include "game/content/PraiseContent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ZR::Game::Content {

namespace {

// The place of a new praise text among its siblings: the lowest of the stacked places that no
// praise still showing is nearer to than half the spacing.
Engine::Vector2 PraisePlace(const Engine::GameObject& i_Praise, const PraiseTextData& i_Data) {
  const Engine::GameObject* parent = i_Praise.parent();
  // Heights held by the praises already on show under the same parent; without a parent the list
  // stays empty and the lowest place wins.
  std::vector<float> taken;
  if (parent != nullptr) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      const Engine::GameObject* sibling = parent->GetChild(i);
      // The new praise is already a child of the parent when this runs, so it must not block its
      // own place. A hidden praise holds none.
      if (sibling == &i_Praise || !sibling->activeSelf()) continue;
      if (sibling->GetComponent<UI::RewardEffectV4>() == nullptr) continue;
      if (const auto* rect = sibling->GetComponent<Engine::RectTransform>()) {
        taken.push_back(rect->anchoredPosition().y);
      }
    }
  }
  for (int place = 0; place < i_Data.Places; ++place) {
    // With Position.y 0, Spacing 150 and Places 3 the candidates are 0, 150 and 300. A praise that
    // has floated to 40 is within 75 of the first, so the next one goes to 150.
    const float y = i_Data.Position.y + i_Data.Spacing * static_cast<float>(place);
    const bool free = std::none_of(taken.begin(), taken.end(), [&](float other) {
      // The comparison is strict, so with a Spacing of 0 nothing counts as near and every praise
      // takes the lowest place.
      return std::abs(other - y) < i_Data.Spacing * 0.5f;
    });
    if (free) return {i_Data.Position.x, y};
  }
  return i_Data.Position;
}

}  // namespace

PraiseTextData PraiseContent::LoadData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<PraiseTextData>(kAssetPath);
}

Engine::Prefab PraiseContent::PraiseText(const PraiseTextData& i_Data) {
  // The builder keeps its own copy of the data, since it can run long after the caller's reference
  // is gone.
  return Engine::Prefab("RewardEffectV4", [i_Data](Engine::GameObject& root) {
    Engine::RectTransform& rect = Engine::RectTransform::Ensure(root);
    rect.SetSizeDelta(i_Data.Size);
    // The place is chosen inside the builder, not in PraiseText, because it depends on which
    // siblings are showing when this object is built.
    rect.SetAnchoredPosition(PraisePlace(root, i_Data));
    auto& text = root.AddComponent<Engine::Text>();
    text.SetFontSize(i_Data.FontSize);
    if (i_Data.Bold) text.SetFontStyle(Engine::FontStyle::Bold);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    if (i_Data.TextEffect) ScreensContent::AddTextEffect(root, *i_Data.TextEffect);
    auto& effect = root.AddComponent<UI::RewardEffectV4>();
    effect.SetSettings(i_Data);
    effect.SetText(&text);
  });
}

UI::EffectsSpawner& PraiseContent::CreateEffectsSpawner(Engine::GameObject& i_UIParent,
                                                        const PraiseTextData& i_Data) {
  Engine::GameObject& object = i_UIParent.world().CreateGameObject("EffectsSpawner", &i_UIParent);
  object.transform().SetLocalPosition(Engine::Vector3::zero());
  auto& spawner = object.AddComponent<UI::EffectsSpawner>();
  spawner.SetUIParent(&i_UIParent.transform());
  spawner.SetPrefabs({PraiseText(i_Data)});
  return spawner;
}

void DescribeRecord(Engine::RecordSchema<PraiseTextData>& r) {
  // The effect's own settings are described first, in the same record, so the file holds them
  // beside the layout fields.
  r.Include<UI::RewardEffectV4::SettingsData>();
  r.Field("Position", &PraiseTextData::Position);
  r.Field("Size", &PraiseTextData::Size)
      .Check([](const Engine::Vector2& v) { return v.x > 0.0f && v.y > 0.0f; },
             "the text needs a positive width and height");
  r.Field("FontSize", &PraiseTextData::FontSize).Min(1);
  r.Field("Bold", &PraiseTextData::Bold);
  r.Field("Spacing", &PraiseTextData::Spacing).Min(0.0f);
  // At least one place, or the search loop in PraisePlace would have no candidate to test.
  r.Field("Places", &PraiseTextData::Places).Min(1);
  r.Field("TextEffect", &PraiseTextData::TextEffect);
}

}  // namespace ZR::Game::Content
