// The sign's picture, its show and hide animations, its use and its tutorial highlight.
#include "game/minigames/shared/GestureSign.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Objects {

// Drives one sign through its life: a gesture is set and pictured, the sign scales in, and use
// scales it out while its effect goes on. Show and Hide both end in scaleTo, so they share one
// tween handle and the newer call replaces the older. No separate flag records use; the effect's
// own active state does. Nodes that were not wired are skipped, so such a sign still keeps its
// gesture type.
void GestureSign::SetGestureType(eType i_Type) {
  m_GestureType = i_Type;
  Engine::Renderer* renderer = m_MainRenderer.Get();
  std::shared_ptr<Engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
  if (material == nullptr) return;
  // The catalogue carries no pictures, so the texture is named after the type and the front end
  // resolves the name.
  material->SetMainTexture(
      std::make_shared<Engine::Texture>(std::string(Data::GestureType::Name(i_Type)), 0, 0));
}

// A sign without an effect reads as unused, even after Activate.
bool GestureSign::IsWasActivate() const {
  return m_ActivateEffect && m_ActivateEffect->activeSelf();
}

void GestureSign::Show(bool i_IsAnimation) { scaleTo(1.0f, i_IsAnimation, m_ShowAnimation); }

void GestureSign::Hide(bool i_IsAnimation) { scaleTo(0.0f, i_IsAnimation, m_HideAnimation); }

void GestureSign::scaleTo(float i_Scale, bool i_IsAnimation,
                          const Data::TweenBaseData& i_Animation) {
  // Killing comes before both exits below: a tween left running would overwrite a scale that was
  // set at once.
  m_HideShowTween.Kill();
  Engine::Transform* root = m_GraphicRoot.Get();
  if (root == nullptr) return;
  if (!i_IsAnimation) {
    root->SetLocalScale(Engine::Vector3::one() * i_Scale);
    return;
  }
  m_HideShowTween = Engine::Tweening::ScaleTo(*root, i_Scale, i_Animation.Time)
                        .SetEase(i_Animation.Ease)
                        .SetDelay(i_Animation.Delay);
}

void GestureSign::Activate() {
  Hide(true);
  if (m_ActivateEffect) m_ActivateEffect->SetActive(true);
}

void GestureSign::ShowTutorialMask() {
  if (m_TutorialMask) m_TutorialMask->SetActive(true);
}

void GestureSign::HideTutorialMask(float i_Delay) {
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(hideTutorialMaskRoutine(i_Delay));
}

Engine::Routine GestureSign::hideTutorialMaskRoutine(float i_Delay) {
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  if (m_TutorialMask) m_TutorialMask->SetActive(false);
}

void GestureSign::OnDisable() { m_HideShowTween.Kill(); }

}  // namespace ZR::Game::Objects
