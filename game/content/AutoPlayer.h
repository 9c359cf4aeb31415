// The demo player: plays the game through the same doors a person uses. It taps the buttons it
// sees (those whose names it was told, when nothing covers them), and during a mini-game it looks
// at what the mini-game in play wants drawn now (its content knows, see MiniGameContent), waits a
// human reaction time and draws that gesture on the drawing zone as pointer positions frame by
// frame (a stroke made from the gesture's template, see DemoStroke), so the capture and the
// recognizer judge it as they judge a finger. Its skill (0 … 1) sets how quickly it reacts, how
// long each shape takes to draw, how steady its hand is and how often it draws the wrong shape;
// the times and the rate of mistakes come from real people's strokes (Calibration).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"

namespace Engine {
class Assets;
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

  // How people play, at a few skills (a beginner, a typical careful player, an expert): their
  // reaction to a new sign, how long each shape takes them to draw and how often the game
  // refuses their strokes. Made from real strokes by scripts/derive-demo-player; a skill between
  // two anchors gets figures in between, one outside them those of its nearest two, extended.
  struct Calibration {
    static constexpr const char* kAssetPath = "characters/demo-player.json";

    struct Anchor {
      float Skill = 0.75f;
      float ReactionSeconds = 0.5f;
      // The share of strokes of the asked shape the game refuses.
      float RefusedShare = 0.1f;
      // Seconds from the touch to the lift, per shape.
      std::map<eType, float> DrawSeconds;

      friend void DescribeRecord(Engine::RecordSchema<Anchor>& r);
    };

    std::string About;
    // One person's strokes of one shape vary this much around their usual time (a fraction).
    float DrawSpread = 0.2f;
    // A reaction varies this much around the usual one (a fraction).
    float ReactionSpread = 0.2f;
    // In ascending order of Skill.
    std::vector<Anchor> Anchors;

    float ReactionSeconds(float i_Skill) const;
    float RefusedShare(float i_Skill) const;
    // A shape the anchors do not time takes the anchors' median time.
    float DrawSeconds(eType i_Type, float i_Skill) const;

    static Calibration Load(const Engine::Assets& i_Assets);
    friend void DescribeRecord(Engine::RecordSchema<Calibration>& r);

   private:
    template <class F>
    float atSkill(float i_Skill, F i_Figure) const;
  };

  struct Settings {
    float Skill = 0.75f;
    // Controls the player taps when it sees them (buttons, tap areas), by object name, first
    // listed first.
    std::vector<std::string> TapTargets;
    // Seconds a new player looks at the sign before each stroke, in unscaled time (a tutorial
    // may stop the game's clock while it shows the sign); 0 = off, the usual reaction time.
    float NewPlayerHesitation = 0.0f;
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
  // How people of each skill play; loaded from the asset folder when it is enabled without one.
  void SetCalibration(Calibration i_Calibration) {
    m_Calibration = std::move(i_Calibration);
    m_HasCalibration = true;
  }
  const Calibration& GetCalibration() const { return m_Calibration; }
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
  Calibration m_Calibration;
  bool m_HasCalibration = false;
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
