// The element animations: every tween runs on unscaled time with the animation's ease and delay.
#include "game/ui/screens/MenuObject.h"
#include "engine/assets/AssetLimits.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

// When a screen's root becomes active this may already start the show, and openRoutine then calls
// StartShowAnimation again; that second call kills the first tween and begins anew from the
// resting look.
void MenuObject::OnEnable() {
  if (m_ShowAnimationOnEnable) StartShowAnimation();
}

// Has to run before the first animation changes anything, and only once: a later capture could
// take a half-faded or slid-out state for the resting look. startAnimation checks the flag for
// this.
void MenuObject::captureDefaults() {
  m_IsDefaultCaptured = true;
  DefaultData& d = m_DefaultData;
  auto* group = GetComponent<Engine::CanvasGroup>();
  auto* image = GetComponent<Engine::Image>();
  auto* text = GetComponent<Engine::Text>();
  auto* rect = GetComponent<Engine::RectTransform>();
  d.CanvasGroup = group;
  d.Image = image;
  d.Text = text;
  d.RectTransform = rect;
  if (group) d.GroupAlpha = group->alpha();
  if (image) d.ImageAlpha = image->color().a;
  if (text) d.TextAlpha = text->color().a;
  d.Alpha = group ? d.GroupAlpha : text ? d.TextAlpha : image ? d.ImageAlpha : 1.0f;
  d.Position = rect ? rect->anchoredPosition() : Engine::Vector2{};
  d.Scale = transform().localScale();
}

void MenuObject::restoreDefaults() {
  const DefaultData& d = m_DefaultData;
  if (auto* group = d.CanvasGroup.Get()) group->SetAlpha(d.GroupAlpha);
  // Only the opacity is put back; the current red, green and blue stay, so a tint changed since
  // the capture survives.
  if (auto* image = d.Image.Get()) image->SetColor(image->color().WithAlpha(d.ImageAlpha));
  if (auto* text = d.Text.Get()) text->SetColor(text->color().WithAlpha(d.TextAlpha));
  if (auto* rect = d.RectTransform.Get()) rect->SetAnchoredPosition(d.Position);
  transform().SetLocalScale(d.Scale);
}

// m_IsHidden turns true only in startAnimation, after the capture, so the defaults are valid here.
// The tween is killed first, or a hide still running would go on overwriting the restored values.
void MenuObject::RestoreAfterHide() {
  if (!m_IsHidden) return;
  m_Tween.Kill();
  m_IsHidden = false;
  restoreDefaults();
}

void MenuObject::startAnimation(bool i_IsShow) {
  if (!m_IsDefaultCaptured) captureDefaults();
  m_Tween.Kill();
  m_Tween = {};
  m_IsHidden = !i_IsShow;
  // Undoes whatever the hide changed, as the two animations may differ in type: after a Scale hide
  // to zero, a Fade show alone would leave the element at zero size.
  if (i_IsShow) restoreDefaults();

  const AnimationData& data = i_IsShow ? m_ShowAnimation : m_HideAnimation;
  const DefaultData& d = m_DefaultData;
  switch (data.Type) {
    case eType::Fade:
      fade(i_IsShow, data);
      break;
    case eType::MoveAnchor:
      if (auto* rect = d.RectTransform.Get()) {
        // Set directly, not by the tween, so the element already sits at the slide's starting
        // point while the delay runs.
        if (i_IsShow) rect->SetAnchoredPosition(data.Position);
        m_Tween =
            Engine::Tweening::AnchorPos(*rect, i_IsShow ? d.Position : data.Position, data.Time);
      }
      break;
    case eType::Scale:
      if (i_IsShow) transform().SetLocalScale(Engine::Vector3::zero());
      m_Tween = Engine::Tweening::ScaleTo(transform(), i_IsShow ? d.Scale : Engine::Vector3::zero(),
                                          data.Time);
      break;
    case eType::EnableGO:
    case eType::DisableGO: {
      // The type alone decides between on and off, for a show and a hide alike. The switch is
      // immediate and returns before the tween settings, since no tween was made.
      Engine::GameObject* target = data.Target ? data.Target.Get() : &gameObject();
      target->SetActive(data.Type == eType::EnableGO);
      return;
    }
  }
  m_Tween.SetEase(data.Ease).SetDelay(data.Delay).SetUpdate(true);
}

void MenuObject::fade(bool i_IsShow, const AnimationData& i_Data) {
  const DefaultData& d = m_DefaultData;
  // The picture first, then the caption, then the group: the first one present is animated.
  if (auto* image = d.Image.Get()) {
    if (i_IsShow) image->SetColor(image->color().WithAlpha(0.0f));
    m_Tween = Engine::Tweening::Fade(*image, i_IsShow ? d.ImageAlpha : 0.0f, i_Data.Time);
  } else if (auto* text = d.Text.Get()) {
    if (i_IsShow) text->SetColor(text->color().WithAlpha(0.0f));
    m_Tween = Engine::Tweening::Fade(*text, i_IsShow ? d.TextAlpha : 0.0f, i_Data.Time);
  } else if (auto* group = d.CanvasGroup.Get()) {
    if (i_IsShow) group->SetAlpha(0.0f);
    m_Tween = Engine::Tweening::Fade(*group, i_IsShow ? d.GroupAlpha : 0.0f, i_Data.Time);
  }
}

void DescribeRecord(Engine::RecordSchema<MenuObject::AnimationData>& r) {
  using AnimationData = MenuObject::AnimationData;
  r.Field("Type", &AnimationData::Type);
  // Time and Delay share the same bounds because closeRoutine waits for their sum.
  r.Field("Time", &AnimationData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Delay", &AnimationData::Delay).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Ease", &AnimationData::Ease);
  r.Field("Position", &AnimationData::Position);
}

}  // namespace ZR::Game::UI
