// The floating praise text that rewards a correct gesture: a random word in a random colour,
// tilted a little, popped in by its scale steps and gone when they end. Consecutive praises avoid
// repeating the previous word and colour.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/core/RangeValue.h"
#include "game/ui/effects/ScaleAnimationArrayData.h"

namespace ZR::Game::UI {

class RewardEffectV4 final : public Engine::Component {
 public:
  // The editor-set values of the template.
  struct SettingsData {
    std::vector<std::string> m_Textes;
    std::vector<Engine::Color> m_Colors;
    Data::RangeValue m_Rotation;
    ScaleAnimationArrayData m_ScaleAnimationArrayData;

    friend void DescribeRecord(Engine::RecordSchema<SettingsData>& r);
  };

  // How many times a draw equal to the previous one is drawn again before it is accepted.
  static constexpr int k_MaxRedraws = 5;

  // The index of the text and of the colour of the previous praise (-1 before the first); they
  // persist for the whole process.
  static inline int s_LastRandomText = -1;
  static inline int s_LastRandomColor = -1;

  void SetSettings(const SettingsData& i_Settings);
  void SetText(Engine::Text* i_Text) { m_Text = i_Text; }
  Engine::Text* Text() const { return m_Text.Get(); }

  // A colour of the list for the text, not the previous one while another can be drawn.
  void SetRandomColor();
  // A word of the list for the text, the same way.
  void SetRandomText();

 protected:
  void Start() override;
  void OnDestroy() override { m_Sequence.Kill(); }

 private:
  // An index in [0, i_Count) that is i_Last only after k_MaxRedraws equal redraws.
  static int DrawAvoiding(int i_Count, int i_Last);

  std::vector<std::string> m_Textes;
  std::vector<Engine::Color> m_Colors;
  Engine::Ref<Engine::Text> m_Text;
  Data::RangeValue m_Rotation;
  ScaleAnimationArrayData m_ScaleAnimationArrayData;
  Engine::Tweening::Sequence m_Sequence;
};

}  // namespace ZR::Game::UI
