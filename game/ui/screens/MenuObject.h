// An animated element of a screen: how it comes in when the screen opens and goes out when it
// closes (fade, slide from an anchored position, scale, or switching an object on or off). The
// element's resting look is captured the first time it animates and restored before every show.
#pragma once

#include <cstdint>

#include "engine/assets/EaseNames.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace ZR::Game::UI {

// MenuObject::eType; declared out of the class so that its names exist before the records that
// read it.
enum class eMenuObjectType : int32_t {
  Fade = 0,
  MoveAnchor = 1,
  Scale = 2,
  EnableGO = 3,
  DisableGO = 4
};

}  // namespace ZR::Game::UI

template <>
struct Engine::EnumNames<ZR::Game::UI::eMenuObjectType> {
  using E = ZR::Game::UI::eMenuObjectType;
  static constexpr Engine::EnumName<E> Names[] = {{E::Fade, "Fade"},
                                                  {E::MoveAnchor, "MoveAnchor"},
                                                  {E::Scale, "Scale"},
                                                  {E::EnableGO, "EnableGO"},
                                                  {E::DisableGO, "DisableGO"}};
};

namespace ZR::Game::UI {

class MenuObject final : public Engine::Component {
 public:
  using eType = eMenuObjectType;

  struct AnimationData {
    eType Type = eType::Fade;
    float Time = 0.3f;
    float Delay = 0.0f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
    // The off-screen anchored position a slide comes from or goes to.
    Engine::Vector2 Position{};
    // The object switched by EnableGO and DisableGO; the element itself when not set.
    Engine::Ref<Engine::GameObject> Target{};

    bool IsEnableDisableGO() const { return Type == eType::EnableGO || Type == eType::DisableGO; }

    friend void DescribeRecord(Engine::RecordSchema<AnimationData>& r);
  };

  // The element's resting look. Each opacity is kept per component, so that a show brings every
  // component back to its own opacity (a half-transparent panel under an opaque group stays
  // half-transparent).
  struct DefaultData {
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::RectTransform> RectTransform;
    // The group's opacity if there is a group, else the text's, else the image's.
    float Alpha = 1.0f;
    float GroupAlpha = 1.0f;
    float ImageAlpha = 1.0f;
    float TextAlpha = 1.0f;
    Engine::Vector2 Position{};
    Engine::Vector3 Scale = Engine::Vector3::one();
  };

  bool m_ShowAnimationOnEnable = true;
  AnimationData m_ShowAnimation;
  AnimationData m_HideAnimation;

  void StartShowAnimation() { startAnimation(true); }
  void StartHideAnimation() { startAnimation(false); }
  // Seconds each animation takes, its delay included.
  float FullTimeShow() const { return m_ShowAnimation.Time + m_ShowAnimation.Delay; }
  float FullTimeHide() const { return m_HideAnimation.Time + m_HideAnimation.Delay; }

  // A screen opening without show animations calls this: an element a hide animation left (or
  // is leaving) out of sight goes back to its resting look; any other element is left alone.
  void RestoreAfterHide();

  bool IsHidden() const { return m_IsHidden; }
  const DefaultData& Defaults() const { return m_DefaultData; }
  const Engine::Tweening::Tween& RunningTween() const { return m_Tween; }

 protected:
  void OnEnable() override;

 private:
  void startAnimation(bool i_IsShow);
  void captureDefaults();
  void restoreDefaults();
  void fade(bool i_IsShow, const AnimationData& i_Data);

  Engine::Tweening::Tween m_Tween;
  DefaultData m_DefaultData;
  bool m_IsDefaultCaptured = false;
  bool m_IsHidden = false;  // the last animation started was a hide
};

}  // namespace ZR::Game::UI
