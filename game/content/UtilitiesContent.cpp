// The scene's small touches of life.
#include "game/content/UtilitiesContent.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/results/ClaimPanel.h"
#include "game/utilities/DynamicCanvasScaler.h"
#include "game/utilities/GameWinParticle.h"
#include "game/utilities/Spinner.h"
#include "game/utilities/TextBlinker.h"

namespace ZR::Game::Content {

namespace {

// Adds a component to an object that is switched off meanwhile, so that it wakes only once its
// values are set (as the editor would have them).
template <class T, class Configure>
T& addConfigured(Engine::GameObject& i_Object, Configure i_Configure) {
  // Remembers the object's own switch, not whether its parents are on. An object that was off
  // stays off, and the new component wakes whenever it is switched on later.
  const bool wasActive = i_Object.activeSelf();
  i_Object.SetActive(false);
  T& component = i_Object.AddComponent<T>();
  i_Configure(component);
  i_Object.SetActive(wasActive);
  return component;
}

// Walks from the welcome screen's root to the named element and then to a caption inside it. A gap
// anywhere on that path gives an empty ref, so a renamed element costs the pulse but not the rest
// of the build.
Engine::Ref<ZandrelSDKSlim::TextBlinker> addBlink(const ScreensHandles& i_Screens,
                                                  const TextBlinkData& i_Data) {
  const Engine::RectTransform* root = i_Screens.WelcomeLobby.Root.Get();
  if (root == nullptr) return {};
  Engine::GameObject* element = root->gameObject().FindChild(i_Data.Element);
  if (element == nullptr) return {};
  // The true also accepts a caption that is switched off at the moment.
  auto* caption = element->GetComponentInChildren<Engine::Text>(true);
  if (caption == nullptr) return {};
  // Colour only, there and back: the screen's own fades move the caption's alpha on top of it.
  return &addConfigured<ZandrelSDKSlim::TextBlinker>(
      caption->gameObject(), [&](ZandrelSDKSlim::TextBlinker& i_Blinker) {
        // The lambda may capture by reference because addConfigured runs it before returning.
        i_Blinker.Text = caption;
        i_Blinker.Initial = i_Data.Initial;
        i_Blinker.Final = i_Data.Final;
        i_Blinker.Duration = i_Data.Duration;
        i_Blinker.Ease = i_Data.Ease;
        // Duration covers one pass, so the default 0.6 s gives a full pulse, there and back, of
        // 1.2 s.
        i_Blinker.LoopType = Engine::Tweening::LoopType::Yoyo;
        // -1 repeats without end.
        i_Blinker.LoopCount = -1;
        // The welcome screen's fades run through the pause of a popup; so does the pulse.
        i_Blinker.UpdateFrameIndependant = true;
        // Takes effect when addConfigured switches the object back on, by which time the colours
        // and the duration are set.
        i_Blinker.PlayOnEnable = true;
      });
}

}  // namespace

UtilitiesData UtilitiesContent::LoadData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<UtilitiesData>(UtilitiesData::kAssetPath);
}

Objects::GameWinParticle& UtilitiesContent::AddConfetti(Engine::GameObject& i_Parent,
                                                        const ConfettiData& i_Data,
                                                        Engine::Color i_Color) {
  Engine::GameObject& object = i_Parent.world().CreateGameObject("Confetti", &i_Parent);
  // Off while it is put together, so the particle system does not wake before playOnAwake is
  // cleared below.
  object.SetActive(false);
  object.transform().SetLocalPosition(i_Data.Position);
  auto& particles = object.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = particles.settings();
  s.playOnAwake = false;
  s.looping = true;
  // The cycle length also sets how often the burst returns. With the defaults each second emits 12
  // + 14 = 26 particles; even if all lived 2.6 s, about 36 from the rate and three bursts of 12
  // would be alive, some 72 against a limit of 120.
  s.duration = 1.0f;
  s.maxParticles = i_Data.MaxParticles;
  s.rateOverTime = i_Data.RatePerSecond;
  // Time, least and most count: equal counts make the burst's size fixed.
  s.bursts = {{0.0f, i_Data.BurstCount, i_Data.BurstCount}};
  s.startLifetime = {i_Data.LifetimeMin, i_Data.LifetimeMax};
  s.startSpeed = {i_Data.SpeedMin, i_Data.SpeedMax};
  s.startSize = {i_Data.SizeMin, i_Data.SizeMax};
  s.startColor = i_Color;
  s.shape = Engine::ParticleShape::Sphere;
  s.radius = i_Data.Radius;
  // The setting is a downward pull, so 2.2 becomes -2.2 on y. A negative setting is accepted and
  // makes the confetti rise.
  s.gravity = {0.0f, -i_Data.Gravity, 0.0f};
  // The camera moves to frame the winner: the confetti stays in front of it.
  s.simulationSpace = Engine::ParticleSimulationSpace::Local;
  // White leaves the start colour as it is; only the alpha changes. A particle living 2 s stays
  // opaque for 1.6 s and fades over the last 0.4 s.
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()},
                               {0.8f, Engine::Color::white()},
                               {1.0f, Engine::Color::white().WithAlpha(0.0f)}});
  auto& win = object.AddComponent<Objects::GameWinParticle>();
  win.Particle = &particles;
  // Connected before the object is switched on, so the component has its event when it wakes.
  win.SetPhaseEvent(&Managers::GameCycleManager::UpdateListeners);
  object.SetActive(true);
  return win;
}

Engine::Prefab UtilitiesContent::Spinning(Engine::Prefab i_Template, float i_TurnsPerSecond) {
  // An empty prefab stays empty, so callers can still test for it and the wrapper below never
  // calls a missing builder.
  if (!i_Template) return i_Template;
  // Copied before the template is moved into the lambda, so the wrapper keeps the template's name.
  std::string name = i_Template.name;
  return Engine::Prefab(std::move(name), [i_Template = std::move(i_Template),
                                          i_TurnsPerSecond](Engine::GameObject& i_Root) {
    // The template's own build runs first and the spinner joins the finished root. The lambda owns
    // the template, so the wrapper does not depend on the caller's copy.
    i_Template.build(i_Root);
    i_Root.AddComponent<Objects::Spinner>().Speed = i_TurnsPerSecond;
  });
}

// The blocks do not depend on each other. The coin spin leaves nothing in the handles, because it
// changes prefabs rather than objects in the scene.
UtilitiesHandles UtilitiesContent::Build(const UtilitiesTargets& i_Targets,
                                         const UtilitiesData& i_Data) {
  UtilitiesHandles handles;
  if (i_Targets.Screens != nullptr) {
    handles.TapToStartBlink = addBlink(*i_Targets.Screens, i_Data.TapToStartBlink);
  }
  if (i_Targets.WorldCamera != nullptr) {
    // One system per colour, each with its own particle limit: three colours at 120 allow 360 in
    // all. An empty list gives no confetti.
    for (const Engine::Color& color : i_Data.Confetti.Colors) {
      handles.Confetti.emplace_back(AddConfetti(*i_Targets.WorldCamera, i_Data.Confetti, color));
    }
  }
  if (i_Targets.LevelComplete != nullptr) {
    const LevelCompletePanel& panel = *i_Targets.LevelComplete;
    // The list copies the refs, not the panels, so the assignment below reaches the real ones.
    for (const Engine::Ref<UI::ClaimPanel>& claim :
         {panel.SimpleNoAdsPanel, panel.SimpleAdsPanel, panel.RewardPanel}) {
      if (claim) {
        // Replaces the prefab with its spinning version. A second Build on the same panels would
        // wrap the wrapper and give each coin two spinners, so build once per panel.
        claim->m_CoinEarnPrefab =
            Spinning(std::move(claim->m_CoinEarnPrefab), i_Data.CoinSpin.FlyingCoin);
      }
    }
  }
  if (Engine::CanvasScaler* scaler = i_Targets.CanvasScaler) {
    // It reads its values from its first frame on, so the canvas need not be switched off.
    auto& dynamic = scaler->gameObject().AddComponent<Objects::DynamicCanvasScaler>();
    dynamic.m_CanvasScaler = scaler;
    dynamic.m_MinAspect = i_Data.CanvasAspects.MinAspect;
    dynamic.m_MaxAspect = i_Data.CanvasAspects.MaxAspect;
    dynamic.m_MaxAspectIpad = i_Data.CanvasAspects.MaxAspectIpad;
    handles.CanvasScaler = &dynamic;
  }
  return handles;
}

void DescribeRecord(Engine::RecordSchema<TextBlinkData>& r) {
  r.Field("Element", &TextBlinkData::Element).NonEmpty();
  r.Field("Initial", &TextBlinkData::Initial);
  r.Field("Final", &TextBlinkData::Final);
  r.Field("Duration", &TextBlinkData::Duration).Min(0.01f);
  r.Field("Ease", &TextBlinkData::Ease);
}

void DescribeRecord(Engine::RecordSchema<ConfettiData>& r) {
  r.Field("Position", &ConfettiData::Position);
  r.Field("Radius", &ConfettiData::Radius).Min(0.0f);
  r.Field("Colors", &ConfettiData::Colors);
  r.Field("RatePerSecond", &ConfettiData::RatePerSecond).Min(0.0f);
  r.Field("BurstCount", &ConfettiData::BurstCount).Min(0);
  // Kept above zero because the fade is placed by a particle's age as a share of its lifetime.
  r.Field("LifetimeMin", &ConfettiData::LifetimeMin).Min(0.01f);
  r.Field("LifetimeMax", &ConfettiData::LifetimeMax).Min(0.01f);
  r.Field("SpeedMin", &ConfettiData::SpeedMin).Min(0.0f);
  r.Field("SpeedMax", &ConfettiData::SpeedMax).Min(0.0f);
  r.Field("SizeMin", &ConfettiData::SizeMin).Min(0.0f);
  r.Field("SizeMax", &ConfettiData::SizeMax).Min(0.0f);
  r.Field("Gravity", &ConfettiData::Gravity);
  // Counted per colour, not for the whole confetti.
  r.Field("MaxParticles", &ConfettiData::MaxParticles).Range(1, 2000);
}

void DescribeRecord(Engine::RecordSchema<CoinSpinData>& r) {
  // No limits: 0 leaves the coin still and a negative value turns it the other way.
  r.Field("FlyingCoin", &CoinSpinData::FlyingCoin);
}

void DescribeRecord(Engine::RecordSchema<CanvasAspectData>& r) {
  r.Field("MinAspect", &CanvasAspectData::MinAspect).Min(0.01f);
  // Width over height, so a 1080 by 1920 screen gives 0.5625, the default.
  r.Field("MaxAspect", &CanvasAspectData::MaxAspect).Min(0.01f);
  r.Field("MaxAspectIpad", &CanvasAspectData::MaxAspectIpad).Min(0.01f);
}

void DescribeRecord(Engine::RecordSchema<UtilitiesData>& r) {
  r.Field("TapToStartBlink", &UtilitiesData::TapToStartBlink);
  r.Field("Confetti", &UtilitiesData::Confetti);
  r.Field("CoinSpin", &UtilitiesData::CoinSpin);
  r.Field("CanvasAspects", &UtilitiesData::CanvasAspects);
}

}  // namespace ZR::Game::Content
