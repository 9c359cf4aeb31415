// The praise text's draws without repetition and its pop-in.
#include "game/ui/effects/RewardEffectV4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace ZR::Game::UI {

// Holds one praise from its settings to its own destruction: the colour and word are drawn on
// request, and Start() tilts the object and plays the scale steps. The last drawn indices are
// static, so separate praise objects avoid each other's picks.
void RewardEffectV4::SetSettings(const SettingsData& i_Settings) {
  m_Textes = i_Settings.m_Textes;
  m_Colors = i_Settings.m_Colors;
  m_Rotation = i_Settings.m_Rotation;
  m_ScaleAnimationArrayData = i_Settings.m_ScaleAnimationArrayData;
}

int RewardEffectV4::DrawAvoiding(int i_Count, int i_Last) {
  // Callers must pass a count above zero. A last index of -1 equals no draw, so the first praise
  // is never redrawn.
  int index = Engine::Random::Below(i_Count);
  // Capped so that a list of one (or a long unlucky run) cannot keep the praise from appearing.
  for (int redraw = 0; redraw < k_MaxRedraws && index == i_Last; ++redraw) {
    // With four entries and even odds, a repeat needs six equal draws in a row, (1/4)^6 or 1 in
    // 4096. With one entry the loop runs its five redraws and accepts index 0.
    index = Engine::Random::Below(i_Count);
  }
  return index;
}

void RewardEffectV4::SetRandomColor() {
  if (!m_Text || m_Colors.empty()) return;
  const int index = DrawAvoiding(static_cast<int>(m_Colors.size()), s_LastRandomColor);
  // Stored even when the draw repeats, so the next praise compares with what was really shown.
  s_LastRandomColor = index;
  m_Text->SetColor(m_Colors[static_cast<size_t>(index)]);
}

void RewardEffectV4::SetRandomText() {
  if (!m_Text || m_Textes.empty()) return;
  const int index = DrawAvoiding(static_cast<int>(m_Textes.size()), s_LastRandomText);
  s_LastRandomText = index;
  m_Text->SetText(m_Textes[static_cast<size_t>(index)]);
}

void RewardEffectV4::Start() {
  const float angle = m_Rotation.Value();
  // The sign is drawn apart from the angle, so an angle of 10 tilts the text to 10 or -10 degrees.
  const float sign = Engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  // The view axis of the canvas is z.
  transform().SetLocalEulerAngles({0.0f, 0.0f, sign * angle});
  // Set before the sequence starts, so the first step grows from nothing.
  transform().SetLocalScale(Engine::Vector3::zero());
  Engine::Ref<Engine::GameObject> self = &gameObject();
  m_Sequence = m_ScaleAnimationArrayData.Start(transform(), 1.0f);
  // The end of the last step destroys the object. The callback holds a Ref and tests it, since the
  // object may already be gone by then.
  m_Sequence.OnComplete([self] {
    if (self) self->world().Destroy(self.Get());
  });
}

void DescribeRecord(Engine::RecordSchema<RewardEffectV4::SettingsData>& r) {
  using SettingsData = RewardEffectV4::SettingsData;
  r.Field("m_Textes", &SettingsData::m_Textes);
  r.Field("m_Colors", &SettingsData::m_Colors);
  r.Field("m_Rotation", &SettingsData::m_Rotation);
  r.Field("m_ScaleAnimationArrayData", &SettingsData::m_ScaleAnimationArrayData);
}

}  // namespace ZR::Game::UI
