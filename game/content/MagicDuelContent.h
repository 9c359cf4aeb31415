// The magic duel's content: its templates (the arena with the two casters' places and beams, the
// meeting-point effects, the final blast and the sign) from the designer's values in
// assets/minigames/magicduel.json, the camera's side-on shot of the beams (and the closer one when
// the player has won), its roulette picture, its moment in `shots` and its commentary lines (who
// leads after every hit, who wins).
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/AssetLimits.h"
#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameContent.h"
#include "game/content/PistolDuelContent.h"

namespace ZR::Game::Content {

// The two casters and their beams. The casters stand on the duel's x axis, the player on the
// -x side, each facing the other; a beam leaves from in front of its caster's chest.
struct MagicDuelBeamsData {
  float Distance = 8.0f;
  float HandHeight = 1.2f;
  float HandForward = 0.55f;
  // The strip's width at the hands and at the meeting point.
  float StartWidth = 0.4f;
  float EndWidth = 0.3f;
  float m_HitOffset = 0.2f;
  float m_MainTextureLength = 0.5f;
  float m_NoiseTextureLength = 0.35f;
  float m_HitVelocity = 6.0f;
  // Noise repeats per second running out along the beam.
  float ScrollSpeed = 2.5f;
  float NoiseStrength = 0.6f;
  // Extra wait after the casting pose before the beams come out.
  float m_DelayToStartLaser = 0.3f;
  Engine::Color PlayerColor{0.35f, 0.78f, 1.0f, 1.0f};
  Engine::Color EnemyColor{1.0f, 0.35f, 0.55f, 1.0f};

  friend void DescribeRecord(Engine::RecordSchema<MagicDuelBeamsData>& r) {
    r.Field("Distance", &MagicDuelBeamsData::Distance).Min(1.0f);
    r.Field("HandHeight", &MagicDuelBeamsData::HandHeight);
    r.Field("HandForward", &MagicDuelBeamsData::HandForward);
    r.Field("StartWidth", &MagicDuelBeamsData::StartWidth).Min(0.0f);
    r.Field("EndWidth", &MagicDuelBeamsData::EndWidth).Min(0.0f);
    r.Field("m_HitOffset", &MagicDuelBeamsData::m_HitOffset);
    r.Field("m_MainTextureLength", &MagicDuelBeamsData::m_MainTextureLength).Min(0.0f);
    r.Field("m_NoiseTextureLength", &MagicDuelBeamsData::m_NoiseTextureLength).Min(0.0f);
    // The meeting point moves at this speed: at none it would never get anywhere.
    r.Field("m_HitVelocity", &MagicDuelBeamsData::m_HitVelocity).Min(0.01f);
    r.Field("ScrollSpeed", &MagicDuelBeamsData::ScrollSpeed);
    r.Field("NoiseStrength", &MagicDuelBeamsData::NoiseStrength).Range(0.0f, 1.0f);
    r.Field("m_DelayToStartLaser", &MagicDuelBeamsData::m_DelayToStartLaser)
        .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
    r.Field("PlayerColor", &MagicDuelBeamsData::PlayerColor);
    r.Field("EnemyColor", &MagicDuelBeamsData::EnemyColor);
  }
};

// The particle effects: the glow riding on each beam's end, the burst at the meeting point on
// every hit, and the blast where the loser stands.
struct MagicDuelEffectsData {
  int GlowRate = 40;
  float GlowSize = 0.35f;
  int HitBurst = 24;
  float HitBurstSpeed = 4.0f;
  int GameOverBurst = 90;
  float GameOverSpeed = 6.0f;

  friend void DescribeRecord(Engine::RecordSchema<MagicDuelEffectsData>& r) {
    // Each sizes a particle pool (four times the count).
    r.Field("GlowRate", &MagicDuelEffectsData::GlowRate).Range(0, 1000);
    r.Field("GlowSize", &MagicDuelEffectsData::GlowSize).Min(0.0f);
    r.Field("HitBurst", &MagicDuelEffectsData::HitBurst).Range(0, 1000);
    r.Field("HitBurstSpeed", &MagicDuelEffectsData::HitBurstSpeed).Min(0.0f);
    r.Field("GameOverBurst", &MagicDuelEffectsData::GameOverBurst).Range(0, 1000);
    r.Field("GameOverSpeed", &MagicDuelEffectsData::GameOverSpeed).Min(0.0f);
  }
};

// One fixed shot relative to the duel's node: the pistol duel's record serves as it is.
using MagicDuelShot = PistolDuelShot;

struct MagicDuelTemplateData {
  MagicDuelBeamsData Beams;
  MagicDuelEffectsData Effects;
  // The single sign over the arena, with the pistol duel's sign look; its row settings unused.
  PistolDuelSignsData Sign;
  // While the duel is played, and once the player has won it.
  MagicDuelShot GameMagicDuel;
  MagicDuelShot GameMagicDuelWin;
  RouletteIconLook RouletteIcon;

  friend void DescribeRecord(Engine::RecordSchema<MagicDuelTemplateData>& r) {
    r.Field("Beams", &MagicDuelTemplateData::Beams);
    r.Field("Effects", &MagicDuelTemplateData::Effects);
    r.Field("Sign", &MagicDuelTemplateData::Sign);
    r.Field("GameMagicDuel", &MagicDuelTemplateData::GameMagicDuel);
    r.Field("GameMagicDuelWin", &MagicDuelTemplateData::GameMagicDuelWin);
    r.Field("RouletteIcon", &MagicDuelTemplateData::RouletteIcon);
  }
};

class MagicDuelContent final : public MiniGameContent {
 public:
  static constexpr const char* kAssetPath = "minigames/magicduel.json";

  explicit MagicDuelContent(MagicDuelTemplateData i_Data) : m_Data(std::move(i_Data)) {}
  // The duel's entry in the list of mini-games. Throws Engine::AssetError.
  static std::shared_ptr<const MiniGameContent> Load(const Engine::Assets& i_Assets);
  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static MagicDuelTemplateData LoadTemplateData(const Engine::Assets& i_Assets);

  const MagicDuelTemplateData& TemplateData() const { return m_Data; }

  Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const override;
  // A fixed side-on shot of both beams; a closer one on the player once it has won.
  std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const override;
  RouletteIconLook RouletteIcon() const override { return m_Data.RouletteIcon; }
  // A second after the countdown: both casters at it, the beams met in the middle.
  const char* ShotsMoment() const override { return "magic-duel"; }
  // The beams coming out (magic-cast) and meeting in the middle (magic-meet), the first hit moving
  // the meeting point (magic-lead), the winner's beam pushing through with the blast
  // (magic-explosion) and the loser on the ground (magic-fall).
  std::vector<Engine::Subscription> ShotsMoments(const AskForShot& i_Ask) const override;
  // After every hit who leads (or that the beams are level), and the winner of the duel.
  std::vector<Engine::Subscription> Commentate(
      const std::function<void(const std::string&)>& i_Say) const override;

  static Engine::Prefab MiniGame(const MagicDuelTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);

 private:
  MagicDuelTemplateData m_Data;
};

}  // namespace ZR::Game::Content
