// The magic duel's object trees, with primitive shapes and particle effects standing in for the
// art, its camera shots and its commentary.
#include "game/content/MagicDuelContent.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BeamMaterial.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/minigames/magicduel/MagicDuelLaser.h"
#include "game/minigames/magicduel/MiniGameMagicDuel.h"

namespace ZR::Game::Content {

namespace {

using MiniGames::MiniGameMagicDuel;
using Objects::MagicCharacterData;
using Objects::MagicDuelLaser;

// Builds the magic duel's prefab, picks its camera shot and turns the duel's events into
// commentary and requests for pictures. When the prefab is built, Caster() lays out each side with
// the help of Node(), Paint() and Sparks(), and the MiniGameMagicDuel on the root is then given
// the parts. Framing() reads the state of a built duel each time it is called. Commentate() and
// ShotsMoments() subscribe to listeners that belong to the MiniGameMagicDuel class and not to one
// duel, and return the subscriptions to the caller.
Engine::GameObject& Node(Engine::GameObject& i_Parent, std::string i_Name,
                         Engine::Vector3 i_LocalPosition = Engine::Vector3::zero(),
                         float i_Yaw = 0.0f) {
  Engine::GameObject& node = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  node.transform().SetLocalPosition(i_LocalPosition);
  node.transform().SetLocalEulerAngles({0.0f, i_Yaw, 0.0f});
  return node;
}

// Replaces the object's local scale, which its children would inherit, so it is used here on
// objects without children. The material is new for each call and takes the object's name.
void Paint(Engine::GameObject& i_Object, Engine::PrimitiveType i_Primitive, Engine::Color i_Color,
           Engine::Vector3 i_Scale) {
  auto& renderer = i_Object.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(i_Primitive);
  auto material = std::make_shared<Engine::Material>(i_Object.name());
  material->SetColor(i_Color);
  renderer.SetSharedMaterial(std::move(material));
  i_Object.transform().SetLocalScale(i_Scale);
}

// Additive sparks: a steady glow when looping (riding on its object), else a one-off burst that
// stays where it went off and plays whenever asked.
Engine::ParticleSystem& Sparks(Engine::GameObject& i_Object, Engine::Color i_Color, bool i_Looping,
                               int i_Count, float i_Speed, float i_Size) {
  auto& particles = i_Object.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = particles.settings();
  s.looping = i_Looping;
  s.playOnAwake = i_Looping;
  s.duration = i_Looping ? 1.0f : 0.5f;
  // i_Count means particles per second for a glow, but the size of the burst for a one-off. A
  // burst goes off at time 0 with between one and one and a half times the count: 40 gives 40 to
  // 60, and 5 gives 5 to 7, because the half is an integer division.
  s.rateOverTime = i_Looping ? static_cast<float>(i_Count) : 0.0f;
  if (!i_Looping) s.bursts = {{0.0f, i_Count, i_Count + i_Count / 2}};
  s.startLifetime =
      i_Looping ? Engine::ParticleRange{0.2f, 0.4f} : Engine::ParticleRange{0.3f, 0.7f};
  s.startSpeed = {i_Speed * 0.4f, i_Speed};
  s.startSize = {i_Size * 0.5f, i_Size};
  s.startColor = i_Color;
  s.shape = Engine::ParticleShape::Sphere;
  s.radius = i_Looping ? 0.12f : 0.2f;
  s.simulationSpace =
      i_Looping ? Engine::ParticleSimulationSpace::Local : Engine::ParticleSimulationSpace::World;
  s.gravity = i_Looping ? Engine::Vector3::zero() : Engine::Vector3{0.0f, -3.0f, 0.0f};
  // Leaves room for effects that overlap. For a count of 40 the cap is 168, while one burst needs
  // at most 60 and a glow, whose particles live up to 0.4, has about 16 alive at once. The 8 keeps
  // the cap above zero for a count of 0.
  s.maxParticles = 4 * i_Count + 8;
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()}, {1.0f, Engine::Color::clear()}});
  // Each particle shrinks to 30% of its starting size while its colour fades out, so it does not
  // vanish abruptly.
  s.sizeOverLifetime.SetKeys({{0.0f, 1.0f}, {1.0f, 0.3f}});
  s.blend = Engine::ParticleBlend::Additive;
  return particles;
}

// One caster's place on the duel's x axis, facing the other, with its beam in front of its chest
// (out until the duel casts it): the strip, the glow at its end and the burst of every hit.
MagicDuelLaser& Caster(Engine::GameObject& i_Duel, const std::string& i_Name, float i_X,
                       float i_Yaw, Engine::Color i_Color, const MagicDuelTemplateData& i_Data) {
  const MagicDuelBeamsData& beams = i_Data.Beams;
  const MagicDuelEffectsData& effects = i_Data.Effects;
  // The yaw turns the place's forward direction along the duel's x axis, and everything below is
  // set in the place's own space. The same hand offsets therefore serve both casters.
  Engine::GameObject& place = Node(i_Duel, i_Name, {i_X, 0.0f, 0.0f}, i_Yaw);
  // A glowing circle on the ground under the caster, in its beam's colour.
  Engine::Color circle = i_Color * 0.8f;
  // Multiplying the colour by 0.8 darkens it but scales the alpha as well, so the alpha is set
  // back to full.
  circle.a = 1.0f;
  Paint(Node(place, "Circle", {0.0f, 0.01f, 0.0f}), Engine::PrimitiveType::Cylinder, circle,
        {1.6f, 0.02f, 1.6f});

  Engine::GameObject& beam = Node(place, "Beam", {0.0f, beams.HandHeight, beams.HandForward});
  auto& laser = beam.AddComponent<MagicDuelLaser>();
  auto& line = beam.AddComponent<Engine::LineRenderer>();
  // Two points are enough for a straight strip: where it starts and where it ends.
  line.SetPositionCount(2);
  line.SetStartWidth(beams.StartWidth);
  line.SetEndWidth(beams.EndWidth);
  line.SetSharedMaterial(
      Engine::BeamMaterial::Create("MagicBeam", i_Color, beams.ScrollSpeed, beams.NoiseStrength));
  laser.SetLaser(&line);
  laser.SetTextureLengths(beams.m_MainTextureLength, beams.m_NoiseTextureLength);
  laser.SetHitVelocity(beams.m_HitVelocity);

  Engine::GameObject& hit = Node(beam, "HitEffect");
  Sparks(hit, i_Color, true, effects.GlowRate, 1.2f, effects.GlowSize);
  // A white centre for the glow. A speed of 0 keeps its particles where they appear, and they are
  // three times as large. The rate is an integer division, so a GlowRate below 3 gives no core at
  // all. As a child of the hit effect it moves along with it.
  Sparks(Node(hit, "Core"), Engine::Color::white(), true, effects.GlowRate / 3, 0.0f,
         effects.GlowSize * 3.0f);
  laser.SetHitEffect(&hit, beams.m_HitOffset);
  Engine::GameObject& explosion = Node(beam, "Explosion");
  // A one-off that does not play on awake, so it waits until the laser sets it off.
  laser.SetExplosion(
      &Sparks(explosion, i_Color, false, effects.HitBurst, effects.HitBurstSpeed, 0.18f));
  // Done last, once all the parts are connected. Only the beam is switched off; the place and its
  // circle stay visible.
  beam.SetActive(false);
  return laser;
}

}  // namespace

MagicDuelTemplateData MagicDuelContent::LoadTemplateData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<MagicDuelTemplateData>(kAssetPath);
}

// The values are read once and kept in the content, so the prefab and the camera shots work from
// the same numbers.
std::shared_ptr<const MiniGameContent> MagicDuelContent::Load(const Engine::Assets& i_Assets) {
  return std::make_shared<const MagicDuelContent>(LoadTemplateData(i_Assets));
}

Engine::Prefab MagicDuelContent::MiniGame(const ContestantTemplates& i_Contestants) const {
  return MiniGame(m_Data, i_Contestants.Player, i_Contestants.Enemy);
}

// Needs no MagicDuelContent, only the values and the two contestants' prefabs. The building
// function captures copies of all of them, so the prefab stays usable after the arguments are
// gone.
Engine::Prefab MagicDuelContent::MiniGame(const MagicDuelTemplateData& i_Data,
                                          Engine::Prefab i_Player, Engine::Prefab i_Enemy) {
  // The sign looks like the pistol duel's; it turns back from the row's quarter turn, which the
  // single sign's root gives it as well.
  PistolDuelTemplateData signData;
  // Only the sign's part is replaced; the rest of the pistol duel's values keep their defaults.
  signData.Signs = i_Data.Sign;
  const Engine::Prefab sign = PistolDuelContent::GestureSign(signData);
  return Engine::Prefab(
      "MiniGameMagicDuel", [i_Data, sign, i_Player, i_Enemy](Engine::GameObject& root) {
        auto& duel = root.AddComponent<MiniGameMagicDuel>();
        // The duel's origin lies midway between the casters: a Distance of 6 puts them at x = -3
        // and x = 3, and the yaws of 90 and -90 turn them towards each other.
        const float half = i_Data.Beams.Distance * 0.5f;
        MagicDuelLaser& mine =
            Caster(root, "PlayerPosition", -half, 90.0f, i_Data.Beams.PlayerColor, i_Data);
        MagicDuelLaser& theirs =
            Caster(root, "EnemyPosition", half, -90.0f, i_Data.Beams.EnemyColor, i_Data);
        // Caster() returns only the laser, so the caster's place is found as the parent of the
        // beam's object. Putting another object between the two would hand over the wrong
        // transform. The player goes first, and Framing() and the commentary count on that order.
        duel.SetDuellists(mine.transform().parent(), &mine, theirs.transform().parent(), &theirs);
        duel.SetDelayToStartLaser(i_Data.Beams.m_DelayToStartLaser);

        // Half the box's thickness of 0.1 below the origin, so its top lies exactly at y = 0,
        // where the casters stand. It reaches 2 units past each of them.
        Engine::GameObject& ground = Node(root, "Ground", {0.0f, -0.05f, 0.0f});
        Paint(ground, Engine::PrimitiveType::Box, {0.3f, 0.27f, 0.4f, 1.0f},
              {i_Data.Beams.Distance + 4.0f, 0.1f, 3.5f});
        // The loser's limp body lands on it rather than dropping out of the picture.
        ground.AddComponent<Engine::BoxCollider>();
        Engine::GameObject& blast = Node(root, "GameOverBlast");
        duel.SetGameOverExplosion(&Sparks(blast, {1.0f, 0.85f, 0.5f, 1.0f}, false,
                                          i_Data.Effects.GameOverBurst,
                                          i_Data.Effects.GameOverSpeed, 0.3f));

        // The sign turns to face the camera's shot of the duel (its picture undoes the quarter
        // turn of the pistol duel's row).
        const Engine::Vector3 at{0.0f, i_Data.Sign.Height, i_Data.Sign.Forward};
        const Engine::Vector3 toEye = i_Data.GameMagicDuel.Position - at;
        // Gives the yaw of a forward direction that points away from the camera; the height
        // difference is left out, so the sign stays upright. A camera straight in front, with
        // toEye at x = 0 and z = -5, gives atan2(0, 5) = 0, and the node is then set to 90. The
        // winning shot is not considered here.
        const float facing = std::atan2(-toEye.x, -toEye.z) * Engine::Mathf::Rad2Deg;
        Engine::GameObject& signs = Node(root, "Signs", at, facing + 90.0f);
        MiniGameMagicDuel::GestureSpawnData spawn;
        spawn.Root = &signs.transform();
        spawn.Scale = i_Data.Sign.Scale;
        duel.SetGestureSpawnData(spawn);
        duel.SetHintTutorialOffset(i_Data.Sign.m_HintTutorialOffset);
        duel.SetPrefabs({i_Player, i_Enemy, sign});
      });
}

// Returns no shot when the object is not a magic duel or when its player has no character yet, so
// the caller must be ready for an empty result.
std::optional<CameraShot> MagicDuelContent::Framing(const Engine::GameObject& i_MiniGame) const {
  const auto* duel = i_MiniGame.GetComponent<MiniGameMagicDuel>();
  if (duel == nullptr) return std::nullopt;
  const Characters::CharacterBase* player = duel->Duellist(0).Character.Get();
  if (player == nullptr) return std::nullopt;
  // Only the player's victory brings the winning shot. After a defeat the normal one stays.
  const bool won = player->State() == Characters::CharacterBase::eState::Victory;
  const MagicDuelShot& shot = won ? m_Data.GameMagicDuelWin : m_Data.GameMagicDuel;
  const Engine::Transform& at = i_MiniGame.transform();
  CameraShot camera;
  // The shots are written in the duel's own space, so they are converted through its transform and
  // stay right wherever the mini-game is placed.
  camera.Position = at.TransformPoint(shot.Position);
  camera.Target = at.TransformPoint(shot.Target);
  camera.FieldOfView = shot.FieldOfView;
  camera.FollowSharpness = shot.FollowSharpness;
  return camera;
}

std::vector<Engine::Subscription> MagicDuelContent::Commentate(
    const std::function<void(const std::string&)>& i_Say) const {
  // Finds a name even when parts are absent. The player becomes "You (Name)", or "You" without a
  // record; anyone else goes by the record's name, or "The opponent" when the record or the
  // character is null.
  const auto who = [](const MagicCharacterData& i_Duellist) -> std::string {
    const Characters::CharacterBase* character = i_Duellist.Character.Get();
    const auto& record = character != nullptr ? character->LobbyCharacterData() : nullptr;
    if (character != nullptr &&
        character->TypeCharacter() == Characters::CharacterBase::eCharacterType::Player) {
      return record ? "You (" + record->CharacterName() + ")" : std::string("You");
    }
    return record ? record->CharacterName() : std::string("The opponent");
  };
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(MiniGameMagicDuel::HitListeners.Subscribe(
      [i_Say, who](MiniGameMagicDuel& i_Duel, const MagicCharacterData& i_Striker) {
        const int lead = i_Duel.Lead();
        // The lead is signed: above zero duellist 0 is ahead, otherwise duellist 1. A lead of -2
        // means that duellist 1 leads by 2. At 0 this picks duellist 1 as well, but the level case
        // is handled first and does not use it.
        const MagicCharacterData& leader = i_Duel.Duellist(lead > 0 ? 0 : 1);
        const std::string by = std::to_string(std::abs(lead));
        if (lead == 0) {
          i_Say("  " + who(i_Striker) + " hits: the beams are level.");
        } else if (&leader == &i_Striker) {
          // Leader and striker are compared by address, so this works only if the event passes the
          // duel's own entry and not a copy. If the player's hit moves the lead from -3 to -2, the
          // two differ and the last branch reports that the opponent still leads by 2.
          i_Say("  " + who(i_Striker) + " hits and leads by " + by + ".");
        } else {
          i_Say("  " + who(i_Striker) + " hits: " + who(leader) + " still leads by " + by + ".");
        }
      }));
  subscriptions.push_back(
      MiniGameMagicDuel::WinListeners.Subscribe([i_Say, who](const MagicCharacterData& i_Winner) {
        i_Say("  " + who(i_Winner) + " wins the duel!");
      }));
  return subscriptions;
}

std::vector<Engine::Subscription> MagicDuelContent::ShotsMoments(const AskForShot& i_Ask) const {
  // Once the beams are well out, at once when they meet, once the point has moved a little, as
  // the blast flies, and once the loser lies still.
  constexpr double kCastDelay = 0.25;
  // Being constexpr, these delays can be used in the lambdas below without being captured.
  constexpr double kLeadDelay = 0.3;
  constexpr double kExplosionDelay = 0.15;
  constexpr double kFallDelay = 1.0;
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(MiniGameMagicDuel::CastListeners.Subscribe(
      [i_Ask](MiniGameMagicDuel&) { i_Ask("magic-cast", kCastDelay); }));
  subscriptions.push_back(MiniGameMagicDuel::BeamsMetListeners.Subscribe(
      [i_Ask](MiniGameMagicDuel&) { i_Ask("magic-meet", 0.0); }));
  subscriptions.push_back(MiniGameMagicDuel::HitListeners.Subscribe(
      [i_Ask](MiniGameMagicDuel&, const MagicCharacterData&) { i_Ask("magic-lead", kLeadDelay); }));
  // One win leads to two requests, each with its own name and delay, both counted from the same
  // event.
  subscriptions.push_back(
      MiniGameMagicDuel::WinListeners.Subscribe([i_Ask](const MagicCharacterData&) {
        i_Ask("magic-explosion", kExplosionDelay);
        i_Ask("magic-fall", kFallDelay);
      }));
  return subscriptions;
}

}  // namespace ZR::Game::Content
