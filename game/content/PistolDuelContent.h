// The pistol duel's content: its templates (the duel with its two spots, guns and health bars,
// the gesture sign and the bullet) from the designer's values in assets/minigames/pistolduel.json,
// the camera's fixed shot of the duel (and the closer one when the player has won), its roulette
// picture, its moment in `shots` and its commentary lines (shots, hits, the winner).
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameContent.h"
#include "game/core/TweenBaseData.h"

namespace ZR::Game::Content {

// The two spots: how far apart the duellists stand, and what each spot carries.
struct PistolDuelSpotsData {
  float Distance = 7.0f;
  // The health bar's height over the spot and its length at full lives.
  float HealthBarHeight = 2.6f;
  float HealthBarLength = 1.2f;

  friend void DescribeRecord(Engine::RecordSchema<PistolDuelSpotsData>& r) {
    r.Field("Distance", &PistolDuelSpotsData::Distance).Min(0.5f);
    r.Field("HealthBarHeight", &PistolDuelSpotsData::HealthBarHeight);
    r.Field("HealthBarLength", &PistolDuelSpotsData::HealthBarLength).Min(0.01f);
  }
};

// The row of signs over the duellists and the sign template.
struct PistolDuelSignsData {
  // The row's centre: height over the ground, and how far towards the opponent from the middle.
  float Height = 3.4f;
  float Forward = 0.0f;
  float Scale = 1.0f;
  float m_DeltaPosition = 1.3f;
  // Side length of a sign's picture.
  float Size = 1.0f;
  Engine::Vector3 m_HintTutorialOffset{0.0f, -0.5f, 0.0f};
  Data::TweenBaseData Show{0.2f, Engine::Tweening::Ease::OutBack, 0.0f};
  Data::TweenBaseData Hide{0.15f, Engine::Tweening::Ease::InBack, 0.0f};

  friend void DescribeRecord(Engine::RecordSchema<PistolDuelSignsData>& r) {
    r.Field("Height", &PistolDuelSignsData::Height);
    r.Field("Forward", &PistolDuelSignsData::Forward);
    r.Field("Scale", &PistolDuelSignsData::Scale).Min(0.01f);
    r.Field("m_DeltaPosition", &PistolDuelSignsData::m_DeltaPosition).Min(0.0f);
    r.Field("Size", &PistolDuelSignsData::Size).Min(0.01f);
    r.Field("m_HintTutorialOffset", &PistolDuelSignsData::m_HintTutorialOffset);
    r.Field("Show", &PistolDuelSignsData::Show);
    r.Field("Hide", &PistolDuelSignsData::Hide);
  }
};

// The bullet template.
struct PistolDuelBulletData {
  float ExplosionPower = 12.0f;
  float m_Velocity = 18.0f;
  float m_Offset = 1.5f;
  // The trail's length behind the bullet.
  float TrailLength = 0.6f;

  friend void DescribeRecord(Engine::RecordSchema<PistolDuelBulletData>& r) {
    r.Field("ExplosionPower", &PistolDuelBulletData::ExplosionPower).Min(0.0f);
    r.Field("m_Velocity", &PistolDuelBulletData::m_Velocity).Min(0.01f);
    r.Field("m_Offset", &PistolDuelBulletData::m_Offset);
    r.Field("TrailLength", &PistolDuelBulletData::TrailLength).Min(0.0f);
  }
};

// One fixed shot of the duel, relative to the duel's own node (the player stands on its -z side).
struct PistolDuelShot {
  Engine::Vector3 Position{0.0f, 5.0f, -13.0f};
  Engine::Vector3 Target{0.0f, 1.5f, 0.0f};
  float FieldOfView = 50.0f;
  float FollowSharpness = 4.0f;

  friend void DescribeRecord(Engine::RecordSchema<PistolDuelShot>& r) {
    r.Field("Position", &PistolDuelShot::Position);
    r.Field("Target", &PistolDuelShot::Target);
    r.Field("FieldOfView", &PistolDuelShot::FieldOfView)
        .Check([](float fov) { return fov == 0.0f || (fov >= 10.0f && fov <= 120.0f); },
               "the field of view is 0 (the camera's own) or 10 to 120 degrees");
    r.Field("FollowSharpness", &PistolDuelShot::FollowSharpness).Min(0.0f);
  }
};

struct PistolDuelTemplateData {
  PistolDuelSpotsData Spots;
  PistolDuelSignsData Signs;
  PistolDuelBulletData Bullet;
  // While the duel is played, and once the player has won it.
  PistolDuelShot GamePistolDuel;
  PistolDuelShot GamePistolWin;
  RouletteIconLook RouletteIcon;

  friend void DescribeRecord(Engine::RecordSchema<PistolDuelTemplateData>& r) {
    r.Field("Spots", &PistolDuelTemplateData::Spots);
    r.Field("Signs", &PistolDuelTemplateData::Signs);
    r.Field("Bullet", &PistolDuelTemplateData::Bullet);
    r.Field("GamePistolDuel", &PistolDuelTemplateData::GamePistolDuel);
    r.Field("GamePistolWin", &PistolDuelTemplateData::GamePistolWin);
    r.Field("RouletteIcon", &PistolDuelTemplateData::RouletteIcon);
  }
};

class PistolDuelContent final : public MiniGameContent {
 public:
  static constexpr const char* kAssetPath = "minigames/pistolduel.json";

  explicit PistolDuelContent(PistolDuelTemplateData i_Data) : m_Data(std::move(i_Data)) {}
  // The duel's entry in the list of mini-games. Throws Engine::AssetError.
  static std::shared_ptr<const MiniGameContent> Load(const Engine::Assets& i_Assets);
  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static PistolDuelTemplateData LoadTemplateData(const Engine::Assets& i_Assets);

  const PistolDuelTemplateData& TemplateData() const { return m_Data; }

  Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const override;
  // A fixed shot of both duellists; a closer one on the player once it has won.
  std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const override;
  RouletteIconLook RouletteIcon() const override { return m_Data.RouletteIcon; }
  // A second after the countdown: both duellists aim.
  const char* ShotsMoment() const override { return "duel-aim"; }
  // The first shot in flight ("duel-shot"), the first hit ("duel-hit") and the loser falling once
  // the duel is won ("duel-fall").
  std::vector<Engine::Subscription> ShotsMoments(const AskForShot& i_Ask) const override;
  // Every shot, every hit with the lives left, and the winner of the duel.
  std::vector<Engine::Subscription> Commentate(
      const std::function<void(const std::string&)>& i_Say) const override;

  static Engine::Prefab MiniGame(const PistolDuelTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab GestureSign(const PistolDuelTemplateData& i_Data);
  static Engine::Prefab Bullet(const PistolDuelTemplateData& i_Data);

 private:
  PistolDuelTemplateData m_Data;
};

}  // namespace ZR::Game::Content
