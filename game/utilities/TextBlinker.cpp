// The looping caption colour animation.
#include "game/utilities/TextBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"

namespace ZandrelSDKSlim {

namespace {

// The caption's colour without its alpha, which stays whatever it is at each step.
Engine::Tweening::TweenAccessor<Engine::Color> tintOf(Engine::Text& i_Caption) {
  return Engine::Tweening::TweenAccessor<Engine::Color>(
      [](void* i_Text) { return static_cast<Engine::Text*>(i_Text)->color(); },
      [](void* i_Text, Engine::Color i_Color) {
        auto* text = static_cast<Engine::Text*>(i_Text);
        text->SetColor(i_Color.WithAlpha(text->color().a));
      },
      &i_Caption);
}

}  // namespace

Engine::Text* TextBlinker::text() {
  if (!Text) Text = GetComponent<Engine::Text>();
  return Text.Get();
}

void TextBlinker::RecordInitialValue() { (void)text(); }

void TextBlinker::RestoreInitialValue() {
  Engine::Text* caption = text();
  if (caption == nullptr) return;
  caption->SetColor(KeepsAlpha() ? Initial.WithAlpha(caption->color().a) : Initial);
}

Engine::Tweening::Tween TextBlinker::CreateTween() {
  Engine::Text* caption = text();
  if (caption == nullptr) return {};
  // From Initial as given, not from whatever colour the caption has when the tween first moves
  // (a screen's fade-in may have cleared its alpha by then).
  if (!KeepsAlpha()) return Engine::Tweening::ColorTo(*caption, Final, Duration).From(Initial);
  Engine::Ref<Engine::Text> alive(caption);
  return Engine::Tweening::TweenSystem::Of(world())
      .To(tintOf(*caption), Final, Duration)
      .SetTarget(caption, [alive] { return static_cast<bool>(alive); })
      .From(Initial);
}

}  // namespace ZandrelSDKSlim
