// The balloon war's content: its templates (the mini-game with its row, intro and ground, the
// contestant's gun and score label, the prize with its box, label and balloon layouts, the balloon
// with its rope, picture and pop, and the bullet) from the designer's values in
// assets/minigames/balloonwars.json, the camera's shot of the row (and the closer one on the
// player once it has won), its roulette picture, its moment in `shots` and its commentary lines
// (every prize won, with the winner's new score).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/content/MiniGameContent.h"
#include "game/core/TweenBaseData.h"
#include "game/minigames/balloonwars/BalloonPrize.h"

namespace ZR::Game::Content {

// The row of contestants: its centre (relative to the mini-game) and the gap between neighbours.
struct BalloonWarsRowData {
  Engine::Vector3 Position{0.0f, 0.0f, -3.0f};
  float m_SpawnOffset = 1.6f;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsRowData>& r);
};

// When prizes come and where their three slots are.
struct BalloonWarsSpawnData {
  float DelayToSpawn = 3.0f;
  float m_Offset = 3.2f;
  float m_SpawnPositionY = 10.0f;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsSpawnData>& r);
};

// The intro over the screen: its text ("{0}" is the target score) and how it shrinks away.
struct BalloonWarsIntroData {
  std::string Text = "SCORE {0} TO WIN";
  int FontSize = 64;
  Engine::Color Color = Engine::Color::white();
  float DelayToHide = 1.2f;
  float TimeToHide = 0.35f;
  Engine::Tweening::Ease EaseToHide = Engine::Tweening::Ease::InBack;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsIntroData>& r);
};

// A contestant's turns towards its targets and its score label.
struct BalloonWarsCharacterData {
  Data::TweenBaseData First{0.15f, Engine::Tweening::Ease::OutSine, 0.0f};
  Data::TweenBaseData Other{0.1f, Engine::Tweening::Ease::OutSine, 0.0f};
  float LabelHeight = 2.5f;
  int FontSize = 34;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsCharacterData>& r);
};

struct BalloonWarsBulletData {
  float m_Velocity = 24.0f;
  float TrailLength = 0.5f;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsBulletData>& r);
};

// The balloon template: its timings, size and the colours its gestures give it.
struct BalloonWarsBalloonData {
  float m_ShowTime = 0.15f;
  float m_MoveTime = 0.15f;
  float Radius = 0.38f;
  std::vector<Engine::Color> Colors;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsBalloonData>& r);
};

// The prize template: its way down and drift, its balloon layouts (one per count 1, 2 and 3),
// the box's colour per count and its label.
struct BalloonWarsPrizeData {
  Objects::BalloonPrize::FallData Fall;
  Objects::BalloonPrize::FlyData Fly;
  std::vector<Objects::BalloonPrize::BallooTransformArrayData> Layouts;
  std::vector<Engine::Color> Colors;
  Engine::Vector3 BoxSize{0.7f, 0.5f, 0.7f};
  int FontSize = 30;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsPrizeData>& r);
};

// One camera shot: relative to the mini-game while it plays, to the player once it has won.
struct BalloonWarsShot {
  Engine::Vector3 Position{0.0f, 4.0f, -12.0f};
  Engine::Vector3 Target{0.0f, 2.5f, 0.0f};
  float FieldOfView = 50.0f;
  float FollowSharpness = 4.0f;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsShot>& r);
};

struct BalloonWarsTemplateData {
  BalloonWarsRowData Row;
  BalloonWarsSpawnData Spawn;
  BalloonWarsIntroData Intro;
  BalloonWarsCharacterData Character;
  BalloonWarsBulletData Bullet;
  BalloonWarsBalloonData Balloon;
  BalloonWarsPrizeData Prize;
  BalloonWarsShot GameBalloonWars;
  BalloonWarsShot GameBalloonWarsWin;
  // The labels' canvas: the screen size its font sizes are meant for.
  Engine::Vector2 ReferenceResolution{720.0f, 1280.0f};
  RouletteIconLook RouletteIcon;

  friend void DescribeRecord(Engine::RecordSchema<BalloonWarsTemplateData>& r);
};

class BalloonWarsContent final : public MiniGameContent {
 public:
  static constexpr const char* kAssetPath = "minigames/balloonwars.json";

  explicit BalloonWarsContent(BalloonWarsTemplateData i_Data) : m_Data(std::move(i_Data)) {}
  // The balloon war's entry in the list of mini-games. Throws Engine::AssetError.
  static std::shared_ptr<const MiniGameContent> Load(const Engine::Assets& i_Assets);
  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static BalloonWarsTemplateData LoadTemplateData(const Engine::Assets& i_Assets);

  const BalloonWarsTemplateData& TemplateData() const { return m_Data; }

  Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const override;
  // The whole row and the prizes over it; a closer one on the player once it has won.
  std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const override;
  RouletteIconLook RouletteIcon() const override { return m_Data.RouletteIcon; }
  // A second after the countdown: the row under the first prize coming in.
  const char* ShotsMoment() const override { return "balloons"; }
  // The first prize won in a round (its last balloon popping, the box falling away).
  std::vector<Engine::Subscription> ShotsMoments(const AskForShot& i_Ask) const override;
  // Every prize won, by whom, and the winner's score against the target.
  std::vector<Engine::Subscription> Commentate(
      const std::function<void(const std::string&)>& i_Say) const override;

  static Engine::Prefab MiniGame(const BalloonWarsTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab BalloonCharacter(const BalloonWarsTemplateData& i_Data);
  static Engine::Prefab Prize(const BalloonWarsTemplateData& i_Data);
  static Engine::Prefab Balloon(const BalloonWarsTemplateData& i_Data);
  static Engine::Prefab Bullet(const BalloonWarsTemplateData& i_Data);

 private:
  BalloonWarsTemplateData m_Data;
};

}  // namespace ZR::Game::Content
