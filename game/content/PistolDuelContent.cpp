// The pistol duel's object trees, with primitive shapes standing in for the art, its camera
// shots and its commentary.
#include "game/content/PistolDuelContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/minigames/pistolduel/HealthBar.h"
#include "game/minigames/pistolduel/MiniGamePistolDuel.h"
#include "game/minigames/pistolduel/PistolDuelBullet.h"
#include "game/minigames/pistolduel/PistolDuelCharacterController.h"
#include "game/minigames/shared/GestureSign.h"
#include "game/minigames/shared/Pistol.h"

namespace ZR::Game::Content {

namespace {

using MiniGames::MiniGamePistolDuel;
using Objects::PistolDuelCharacterController;

// Gives an object a primitive mesh, a colour and a size. A new Material is made on each call, even
// for a repeated name such as "Pistol", so changing the colour or shader of one shape leaves the
// others alone. The scale goes on the object itself and would stretch anything parented to it,
// which is why visible parts mostly get a child object of their own.
Engine::MeshRenderer& Shape(Engine::GameObject& i_Object, Engine::PrimitiveType i_Primitive,
                            const std::string& i_Material, Engine::Color i_Color,
                            Engine::Vector3 i_Scale) {
  auto& renderer = i_Object.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(i_Primitive);
  auto material = std::make_shared<Engine::Material>(i_Material);
  material->SetColor(i_Color);
  renderer.SetSharedMaterial(std::move(material));
  i_Object.transform().SetLocalScale(i_Scale);
  return renderer;
}

// A one-off burst of sparks that plays whenever its object is switched on and stays where it was
// spawned (the flash at the muzzle, the hit where the bullet arrives).
void Burst(Engine::GameObject& i_Object, Engine::Color i_Color, int i_Count, float i_Speed,
           float i_Size) {
  auto& particles = i_Object.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = particles.settings();
  s.looping = false;
  s.duration = 0.3f;
  s.rateOverTime = 0.0f;
  // The second count is half as large again, in whole numbers: the muzzle's 10 gives 10 and 15,
  // the impact's 16 gives 16 and 24. An odd count rounds the half down.
  s.bursts = {{0.0f, i_Count, i_Count + i_Count / 2}};
  s.startLifetime = {0.12f, 0.3f};
  s.startSpeed = {i_Speed * 0.5f, i_Speed};
  s.startSize = {i_Size * 0.5f, i_Size};
  s.startColor = i_Color;
  s.shape = Engine::ParticleShape::Sphere;
  s.radius = 0.05f;
  // Both bursts hang from the bullet, which moves. In local space their sparks would be dragged
  // along with it.
  s.simulationSpace = Engine::ParticleSimulationSpace::World;
  // These keys only fade the sparks from full strength to nothing; the hue comes from startColor.
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()}, {1.0f, Engine::Color::clear()}});
  s.blend = Engine::ParticleBlend::Additive;
}

// Creates the object in its parent's world and places it relative to that parent, so the positions
// passed by callers are offsets that turn and move with the parent.
Engine::GameObject& Child(Engine::GameObject& i_Parent, std::string i_Name,
                          Engine::Vector3 i_LocalPosition = Engine::Vector3::zero()) {
  Engine::GameObject& child = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  child.transform().SetLocalPosition(i_LocalPosition);
  return child;
}

// A duellist's spot: its gun (a barrel and a grip, the muzzle at the barrel's end) and its
// health bar over the head (a dark back and the green fill the bar shortens).
PistolDuelCharacterController& Spot(Engine::GameObject& i_Duel, const std::string& i_Name,
                                    Engine::Vector3 i_Position, float i_Yaw,
                                    const PistolDuelSpotsData& i_Data) {
  Engine::GameObject& spot = Child(i_Duel, i_Name, i_Position);
  // The yaw turns everything built under the spot, so one set of offsets serves both duellists.
  // The gun at x 0.3, z 0.3 is to the right and in front of each: for the enemy, turned by 180
  // degrees, that is x -0.3 and 0.3 back towards the player in the duel's space.
  spot.transform().SetLocalEulerAngles({0.0f, i_Yaw, 0.0f});
  auto& controller = spot.AddComponent<PistolDuelCharacterController>();

  Engine::GameObject& gun = Child(spot, "Pistol", {0.3f, 1.2f, 0.3f});
  auto& pistol = gun.AddComponent<Objects::Pistol>();
  const Engine::Color steel{0.2f, 0.2f, 0.24f, 1.0f};
  Shape(Child(gun, "Barrel", {0.0f, 0.0f, 0.12f}), Engine::PrimitiveType::Box, "Pistol", steel,
        {0.07f, 0.09f, 0.34f});
  Shape(Child(gun, "Grip", {0.0f, -0.1f, -0.02f}), Engine::PrimitiveType::Box, "Pistol", steel,
        {0.06f, 0.18f, 0.08f});
  // The barrel is centred at z 0.12 and is 0.34 long, so it ends at 0.29. The muzzle at 0.3 is
  // just clear of it. It is a separate unscaled child, so the barrel's stretch doesn't reach it.
  pistol.SetBulletCreatePosition(&Child(gun, "Muzzle", {0.0f, 0.0f, 0.3f}).transform());

  Engine::GameObject& bar = Child(spot, "HealthBar", {0.0f, i_Data.HealthBarHeight, 0.0f});
  auto& healthBar = bar.AddComponent<Objects::HealthBar>();
  // The back is 0.08 longer and 0.06 taller than the fill, leaving a dark rim of 0.04 at the ends
  // and 0.03 above and below. Its shift of 0.02 in z keeps the front faces of the two boxes apart,
  // so they don't flicker against each other.
  Shape(Child(bar, "Back", {0.0f, 0.0f, 0.02f}), Engine::PrimitiveType::Box, "HealthBarBack",
        {0.1f, 0.1f, 0.1f, 1.0f}, {i_Data.HealthBarLength + 0.08f, 0.2f, 0.03f});
  // The bar is handed this unscaled node and not the fill itself. The fill's real size stays on
  // the child, so the node can be changed without knowing HealthBarLength.
  Engine::GameObject& progress = Child(bar, "Progress");
  Shape(Child(progress, "Fill"), Engine::PrimitiveType::Box, "HealthBar",
        {0.25f, 0.85f, 0.3f, 1.0f}, {i_Data.HealthBarLength, 0.14f, 0.04f});
  healthBar.SetProgressNode(&progress.transform());

  controller.SetParts(&pistol, &healthBar);
  return controller;
}

}  // namespace

PistolDuelTemplateData PistolDuelContent::LoadTemplateData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<PistolDuelTemplateData>(kAssetPath);
}

std::shared_ptr<const MiniGameContent> PistolDuelContent::Load(const Engine::Assets& i_Assets) {
  // The asset is read once, here. The content then keeps the values in m_Data, and both its
  // templates and its camera shots work from them.
  return std::make_shared<const PistolDuelContent>(LoadTemplateData(i_Assets));
}

Engine::Prefab PistolDuelContent::MiniGame(const ContestantTemplates& i_Contestants) const {
  // The static overload does the building and needs only the data and two character templates, so
  // a duel can also be built without a content object.
  return MiniGame(m_Data, i_Contestants.Player, i_Contestants.Enemy);
}

Engine::Prefab PistolDuelContent::MiniGame(const PistolDuelTemplateData& i_Data,
                                           Engine::Prefab i_Player, Engine::Prefab i_Enemy) {
  // The sign and bullet templates are made once and captured by value, together with a copy of the
  // data. The returned template therefore doesn't depend on i_Data or on this content staying
  // alive.
  const Engine::Prefab sign = GestureSign(i_Data);
  const Engine::Prefab bullet = Bullet(i_Data);
  return Engine::Prefab(
      "MiniGamePistolDuel", [i_Data, sign, bullet, i_Player, i_Enemy](Engine::GameObject& root) {
        auto& duel = root.AddComponent<MiniGamePistolDuel>();
        // The duel's node is the midpoint between the spots: a Distance of 8 puts the player at z
        // -4 and the enemy at z 4.
        const float half = i_Data.Spots.Distance * 0.5f;
        // The player on the near side facing the opponent, the opponent facing back.
        PistolDuelCharacterController& player =
            Spot(root, "PlayerSpot", {0.0f, 0.0f, -half}, 0.0f, i_Data.Spots);
        PistolDuelCharacterController& enemy =
            Spot(root, "EnemySpot", {0.0f, 0.0f, half}, 180.0f, i_Data.Spots);
        duel.SetSpots(&player, &enemy);

        // The extra 3 gives 1.5 of floor behind each duellist. The slab is 0.1 thick and centred
        // at y -0.05, so its top is at 0, level with the spots.
        const Engine::Vector3 floorSize{2.4f, 0.1f, i_Data.Spots.Distance + 3.0f};
        Shape(Child(root, "Ground", {0.0f, -0.05f, 0.0f}), Engine::PrimitiveType::Box, "Ground",
              {0.76f, 0.66f, 0.5f, 1.0f}, floorSize);

        // The row runs across the picture: its forward axis is the duel's right.
        Engine::GameObject& row =
            Child(root, "Signs", {0.0f, i_Data.Signs.Height, i_Data.Signs.Forward});
        row.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        MiniGamePistolDuel::GestureSpawnData spawn;
        spawn.Root = &row.transform();
        spawn.Scale = i_Data.Signs.Scale;
        spawn.m_DeltaPosition = i_Data.Signs.m_DeltaPosition;
        duel.SetGestureSpawnData(spawn);
        duel.SetHintTutorialOffset(i_Data.Signs.m_HintTutorialOffset);
        // The templates are filled in by position and share one type, so swapping two of them
        // would still compile. Keep the order: player, enemy, sign, bullet.
        duel.SetPrefabs({i_Player, i_Enemy, sign, bullet});
      });
}

Engine::Prefab PistolDuelContent::GestureSign(const PistolDuelTemplateData& i_Data) {
  // Only the sign settings are copied into the template, which then stands on its own after i_Data
  // is gone.
  const PistolDuelSignsData data = i_Data.Signs;
  return Engine::Prefab("GestureSign", [data](Engine::GameObject& root) {
    auto& sign = root.AddComponent<Objects::GestureSign>();
    // The row turns its signs sideways; the picture turns back to face the camera.
    Engine::GameObject& graphic = Child(root, "Graphic");
    graphic.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    sign.SetGraphicRoot(&graphic.transform());
    Engine::MeshRenderer& picture =
        Shape(Child(graphic, "Picture"), Engine::PrimitiveType::Quad, "GestureSign",
              Engine::Color::white(), {data.Size, data.Size, 1.0f});
    // A sign is read, not lit.
    picture.sharedMaterial()->SetShader("Unlit/Texture");
    sign.SetMainRenderer(&picture);
    sign.SetAnimations(data.Show, data.Hide);

    Engine::GameObject& mask = Child(root, "TutorialMask", {0.0f, 0.0f, 0.0f});
    // The mask hangs from the sign's root and not from Graphic, so it needs the same -90 turn to
    // cancel the row's 90. The quad's 0.02 offset, measured after that turn, keeps it out of the
    // picture's plane. At 1.25 times the size it shows as a rim: for a Size of 1, 0.125 on each
    // side.
    mask.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    Engine::GameObject& maskQuad = Child(mask, "Quad", {0.0f, 0.0f, 0.02f});
    Shape(maskQuad, Engine::PrimitiveType::Quad, "TutorialMask", {1.0f, 0.9f, 0.2f, 1.0f},
          {data.Size * 1.25f, data.Size * 1.25f, 1.0f});
    // The mask is built switched off, so a fresh sign shows only its picture. The sign gets a
    // pointer to it and can switch it on later.
    mask.SetActive(false);
    sign.SetTutorialMask(&mask);

    Engine::GameObject& effect = Child(root, "ActivateEffect");
    Shape(effect, Engine::PrimitiveType::Sphere, "ActivateEffect", {1.0f, 0.85f, 0.2f, 1.0f},
          {0.25f, 0.25f, 0.25f});
    // Off from the start for the same reason: the sphere would otherwise sit in the sign from the
    // moment it is spawned.
    effect.SetActive(false);
    sign.SetActivateEffect(&effect);
  });
}

Engine::Prefab PistolDuelContent::Bullet(const PistolDuelTemplateData& i_Data) {
  const PistolDuelBulletData data = i_Data.Bullet;
  return Engine::Prefab("PistolDuelBullet", [data](Engine::GameObject& root) {
    auto& bullet = root.AddComponent<Objects::PistolDuelBullet>();
    bullet.ExplosionPower = data.ExplosionPower;
    bullet.SetFlight(data.m_Velocity, data.m_Offset);
    const Engine::Color brass{0.95f, 0.75f, 0.3f, 1.0f};
    // The body is longer in z, the axis the bullet flies along. The trail is centred half its
    // length behind, so its front end meets the bullet's centre: a TrailLength of 0.6 covers z
    // -0.6 to 0.
    Shape(Child(root, "Body"), Engine::PrimitiveType::Sphere, "Bullet", brass, {0.1f, 0.1f, 0.14f});
    // A short streak behind the bullet, along its line of flight.
    Shape(Child(root, "Trail", {0.0f, 0.0f, -data.TrailLength * 0.5f}), Engine::PrimitiveType::Box,
          "BulletTrail", {1.0f, 0.95f, 0.8f, 0.6f}, {0.03f, 0.03f, data.TrailLength});
    // The muzzle flash is left switched on, so it plays as soon as the bullet is spawned. The
    // impact has to be switched off below, or it would burst at the muzzle too.
    Engine::GameObject& muzzle = Child(root, "MuzzleFlash");
    Burst(muzzle, {1.0f, 0.85f, 0.4f, 1.0f}, 10, 2.5f, 0.12f);
    Engine::GameObject& impact = Child(root, "Impact");
    Burst(impact, {0.95f, 0.3f, 0.2f, 1.0f}, 16, 4.0f, 0.14f);
    impact.SetActive(false);
    bullet.SetEffects(&muzzle, &impact);
  });
}

std::optional<CameraShot> PistolDuelContent::Framing(const Engine::GameObject& i_MiniGame) const {
  const auto* duel = i_MiniGame.GetComponent<MiniGamePistolDuel>();
  // No shot is returned for an object that isn't a pistol duel, or while the duel has no player
  // spot.
  if (duel == nullptr) return std::nullopt;
  const PistolDuelCharacterController* player = duel->getPlayerPistolDuel();
  if (player == nullptr) return std::nullopt;
  const Characters::CharacterBase* character = player->Character();
  // Only the player's own Victory state switches to the win shot. After a defeat, or while the
  // spot has no character yet, the ordinary duel shot stays.
  const bool won =
      character != nullptr && character->State() == Characters::CharacterBase::eState::Victory;
  const PistolDuelShot& shot = won ? m_Data.GamePistolWin : m_Data.GamePistolDuel;
  const Engine::Transform& at = i_MiniGame.transform();
  CameraShot camera;
  // The shots are stored relative to the duel's node and turned into world points here, so they
  // hold wherever the duel stands. With the node at z 20, unturned and unscaled, a shot position
  // of (5, 2, 0) becomes (5, 2, 20).
  camera.Position = at.TransformPoint(shot.Position);
  camera.Target = at.TransformPoint(shot.Target);
  camera.FieldOfView = shot.FieldOfView;
  camera.FollowSharpness = shot.FollowSharpness;
  return camera;
}

std::vector<Engine::Subscription> PistolDuelContent::Commentate(
    const std::function<void(const std::string&)>& i_Say) const {
  // Names a duellist for the commentary and copes with a missing character or record. The player
  // is "You (name)", or plain "You" without a record; anyone else is the recorded name, or "The
  // opponent" without one.
  const auto who = [](const PistolDuelCharacterController& i_Spot) -> std::string {
    const Characters::CharacterBase* character = i_Spot.Character();
    const auto& record = character != nullptr ? character->LobbyCharacterData() : nullptr;
    if (character != nullptr &&
        character->TypeCharacter() == Characters::CharacterBase::eCharacterType::Player) {
      return record ? "You (" + record->CharacterName() + ")" : std::string("You");
    }
    return record ? record->CharacterName() : std::string("The opponent");
  };
  std::vector<Engine::Subscription> subscriptions;
  // The listeners are reached through the class and not through one duel, so this can be set up
  // before any duel is spawned. The handlers run after this function has returned, so they hold
  // copies of i_Say and `who`; capturing by reference would leave them dangling.
  subscriptions.push_back(MiniGamePistolDuel::ShotListeners.Subscribe(
      [i_Say, who](PistolDuelCharacterController& i_Shooter) {
        i_Say("  " + who(i_Shooter) + " fires.");
      }));
  subscriptions.push_back(MiniGamePistolDuel::HitListeners.Subscribe(
      [i_Say, who](PistolDuelCharacterController& i_Victim, int i_Damage) {
        // A life count below zero is told as 0. The damage is mentioned only when it is more than
        // one: a hit of 2 that leaves 1 reads "is hit for 2 lives: 1 life left.", while a hit of 1
        // leaves out the "for" part.
        const int left = std::max(0, i_Victim.LiveCount());
        i_Say("  " + who(i_Victim) + " is hit" +
              (i_Damage > 1 ? " for " + std::to_string(i_Damage) + " lives" : std::string()) +
              ": " + std::to_string(left) + (left == 1 ? " life" : " lives") + " left.");
      }));
  subscriptions.push_back(MiniGamePistolDuel::WinListeners.Subscribe(
      [i_Say, who](PistolDuelCharacterController& i_Winner) {
        i_Say("  " + who(i_Winner) + " wins the duel!");
      }));
  return subscriptions;
}

// The bullet is a small thing: it shows a few frames after the muzzle, half-way across; the fall
// needs the loser's body to have toppled.
std::vector<Engine::Subscription> PistolDuelContent::ShotsMoments(const AskForShot& i_Ask) const {
  // The shot and hit delays are both below 0.12, the shortest spark lifetime set in Burst, so a
  // burst that starts with the event is still on screen when the picture is taken. Raising them
  // past that risks missing sparks.
  constexpr double kShotDelay = 0.1;
  constexpr double kHitDelay = 0.05;
  constexpr double kFallDelay = 0.8;
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(MiniGamePistolDuel::ShotListeners.Subscribe(
      [i_Ask](PistolDuelCharacterController&) { i_Ask("duel-shot", kShotDelay); }));
  subscriptions.push_back(MiniGamePistolDuel::HitListeners.Subscribe(
      [i_Ask](PistolDuelCharacterController&, int) { i_Ask("duel-hit", kHitDelay); }));
  // The fall is timed from the win event, which doesn't say which side won, so the same moment
  // serves the player's victory and defeat.
  subscriptions.push_back(MiniGamePistolDuel::WinListeners.Subscribe(
      [i_Ask](PistolDuelCharacterController&) { i_Ask("duel-fall", kFallDelay); }));
  return subscriptions;
}

}  // namespace ZR::Game::Content
