// The demo player: plays the game through the same doors a person uses. It taps the buttons it
// sees (those whose names it was told, when nothing covers them), and during a mini-game it looks
// at what the mini-game in play wants drawn now (its content knows, see MiniGameContent), waits a
// human reaction time and draws that gesture on the drawing zone as pointer positions frame by
// frame (a stroke made from the gesture's template, see DemoStroke), so the capture and the
// recognizer judge it as they judge a finger. Its skill (0 … 1) sets how quickly it reacts, how
// steady its hand is, how often it hesitates and how often it draws the wrong shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace ZR::Game::Objects {
class ButtonGestureInput;
}  // namespace ZR::Game::Objects

namespace ZR::Game::Content {

class MiniGameContents;

class AutoPlayer final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;

  struct Settings {
    float Skill = 0.75f;
    // Controls the player taps when it sees them (buttons, tap areas), by object name, first
    // listed first.
    std::vector<std::string> TapTargets;
  };

  // What the player meant to draw, and what it drew (the two differ for a wrong shape).
  struct Stroke {
    eType Asked = eType::None;
    eType Drawn = eType::None;
    bool Hesitated = false;
    int Frames = 0;
  };

  // A stroke was released on the drawing zone (its verdict follows from the capture).
  static inline Engine::Event<const Stroke&> StrokeListeners;
  // A button was tapped (pressed and released on it).
  static inline Engine::Event<const std::string&> TapListeners;

  void SetSettings(Settings i_Settings) { m_Settings = std::move(i_Settings); }
  const Settings& GetSettings() const { return m_Settings; }
  // The built mini-games, whose contents say what to draw in each.
  void SetContents(std::shared_ptr<const MiniGameContents> i_Contents) {
    m_Contents = std::move(i_Contents);
  }
  // The shapes it knows how to draw (the gesture catalogue's templates).
  void SetTemplates(Data::GestureTemplatesAsset i_Templates) {
    m_Templates = std::move(i_Templates);
  }

  // Milestones of its behaviour, for tests and reports.
  int StrokesDrawn() const { return m_StrokesDrawn; }
  int Taps() const { return m_Taps; }
  // The drawing zone's capture it draws on: the first active one of the scene, or null.
  Objects::ButtonGestureInput* capture();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine play();
  Engine::Routine tap(Engine::GameObject& i_Target);
  Engine::Routine draw(eType i_Asked);

  // The first tap target that is shown, pressable and not covered; null when there is none.
  Engine::GameObject* visibleTapTarget();
  // What the mini-game in play wants drawn now, or None when there is nothing to draw.
  eType askedGesture() const;
  const Data::GestureTemplatesAsset::Line* lineOf(eType i_Type) const;
  eType wrongShapeFor(eType i_Asked) const;

  float reactionTime() const;
  bool screenRectOf(const Engine::RectTransform& i_Rect, Engine::Vector2& o_Min,
                    Engine::Vector2& o_Max) const;

  Settings m_Settings;
  std::shared_ptr<const MiniGameContents> m_Contents;
  Data::GestureTemplatesAsset m_Templates;
  bool m_IsLevelStarted = false;
  int m_StrokesDrawn = 0;
  int m_Taps = 0;
  int m_Verdicts = 0;
  std::vector<Engine::Subscription> m_Subscriptions;
  // The tap targets found so far, by their place in the settings' list.
  std::vector<Engine::Ref<Engine::GameObject>> m_Targets;
  // The drawing zone's capture found last time; see capture().
  Engine::Ref<Objects::ButtonGestureInput> m_Capture;
};

}  // namespace ZR::Game::Content
