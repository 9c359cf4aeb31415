// The climb's object trees, with primitive shapes standing in for the art, what a body gets for
// climbing, its camera shots and its commentary.
#include "game/content/ClimbingContent.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLimits.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Puppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterPart.h"
#include "game/characters/ExplodingObjectBase.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/SkinBase.h"
#include "game/minigames/climbing/ClimbArms.h"
#include "game/minigames/climbing/ClimbFinish.h"
#include "game/minigames/climbing/ClimbHook.h"
#include "game/minigames/climbing/LightController.h"
#include "game/minigames/climbing/MiniGameClimbing.h"
#include "game/minigames/shared/GestureSign.h"

namespace ZR::Game::Content {

namespace {

using MiniGames::MiniGameClimbing;
using Objects::ClimbRoad;

// The scale is set on the object itself, so anything hung below it would be scaled too; shapes are
// therefore put on leaf objects. The material is new for each call, and the returned renderer lets
// the caller go on to change it, as Sign does with the shader.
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

// The position is relative to the parent, so a parent that is scaled or moved later takes the
// child along. The level's ground and wall depend on this.
Engine::GameObject& Child(Engine::GameObject& i_Parent, std::string i_Name,
                          Engine::Vector3 i_LocalPosition = Engine::Vector3::zero()) {
  Engine::GameObject& child = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  child.transform().SetLocalPosition(i_LocalPosition);
  return child;
}

// Confetti of one colour: a burst that plays when its object is switched on, thrown up and
// fluttering down.
void Confetti(Engine::GameObject& i_Object, Engine::Color i_Color, int i_Count) {
  auto& particles = i_Object.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = particles.settings();
  s.looping = false;
  s.duration = 1.5f;
  // Nothing flows steadily; all the pieces come from the single burst at time zero.
  s.rateOverTime = 0.0f;
  // The burst holds between the count and half as much again, rounded down: 13 gives 13 to 19, and
  // 1 gives exactly 1.
  s.bursts = {{0.0f, i_Count, i_Count + i_Count / 2}};
  s.startLifetime = {0.9f, 1.6f};
  s.startSpeed = {2.5f, 4.5f};
  s.startSize = {0.06f, 0.12f};
  s.startColor = i_Color;
  // Weak gravity makes the flutter. A piece thrown straight up at the top speed of 4.5 turns after
  // about 1.1 seconds, which is within the longest lifetime of 1.6.
  s.gravity = {0.0f, -4.0f, 0.0f};
  s.shape = Engine::ParticleShape::Cone;
  s.angle = 35.0f;
  s.radius = 0.3f;
  // Pieces already thrown stay where they are in the world, even if the object that threw them
  // moves on.
  s.simulationSpace = Engine::ParticleSimulationSpace::World;
  // Fully visible for the first 80% of its life, then fading out: a piece that lives one second
  // fades during its last 0.2 seconds.
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()},
                               {0.8f, Engine::Color::white()},
                               {1.0f, Engine::Color::clear()}});
}

// The values are copied into the template, because the sign is built later, when the reference
// passed in may no longer be valid. The mask and the effect are built at once but start switched
// off; the sign component gets pointers to them.
Engine::Prefab Sign(const ClimbingHookValues& i_Values) {
  return Engine::Prefab("GestureSign", [i_Values](Engine::GameObject& root) {
    auto& sign = root.AddComponent<Objects::GestureSign>();
    Engine::GameObject& graphic = Child(root, "Graphic");
    sign.SetGraphicRoot(&graphic.transform());
    const float size = i_Values.SignSize;
    Engine::MeshRenderer& picture =
        Shape(Child(graphic, "Picture"), Engine::PrimitiveType::Quad, "GestureSign",
              Engine::Color::white(), {size, size, 1.0f});
    // A sign is read, not lit.
    picture.sharedMaterial()->SetShader("Unlit/Texture");
    sign.SetMainRenderer(&picture);
    sign.SetAnimations(i_Values.SignShow, i_Values.SignHide);
    // Lies 0.02 behind the picture and is a quarter larger, so it shows as a frame around it: a
    // sign of size 1 gets a mask of 1.25, which is 0.125 on each side.
    Engine::GameObject& mask = Child(root, "TutorialMask", {0.0f, 0.0f, 0.02f});
    Shape(mask, Engine::PrimitiveType::Quad, "TutorialMask", {1.0f, 0.9f, 0.2f, 1.0f},
          {size * 1.25f, size * 1.25f, 1.0f});
    mask.SetActive(false);
    sign.SetTutorialMask(&mask);
    Engine::GameObject& effect = Child(root, "ActivateEffect");
    Shape(effect, Engine::PrimitiveType::Sphere, "ActivateEffect", {1.0f, 0.85f, 0.2f, 1.0f},
          {0.2f, 0.2f, 0.2f});
    effect.SetActive(false);
    sign.SetActivateEffect(&effect);
  });
}

// The lobby record may be missing, so each case has a fallback: the player is "You", with the name
// in brackets if there is one, and an opponent without a record is "A climber".
std::string Who(const Characters::CharacterBase& i_Character) {
  const auto& record = i_Character.LobbyCharacterData();
  if (i_Character.TypeCharacter() == Characters::CharacterBase::eCharacterType::Player) {
    return record ? "You (" + record->CharacterName() + ")" : std::string("You");
  }
  return record ? record->CharacterName() : std::string("A climber");
}

}  // namespace

// Every step of the countdown plays the same pop and then waits. With three steps, a pop of 0.5 s
// and a wait of 0.5 s the countdown lasts 3 s; with no steps it lasts 0.
float ClimbingContent::CountdownSeconds(const Data::TimerGoData& i_TimerGo) {
  const Data::TimerGoData::AnimationData& pop = i_TimerGo.animationData;
  return static_cast<float>(i_TimerGo.stepDatas.size()) * (pop.time + pop.DelayAfter);
}

// Returns an empty string when the jump fits, otherwise the text of the error. The two delays run
// one after the other, so they are added, and ending exactly on the countdown still counts as
// fitting: delays of 1 s and 0.5 s pass a 3 s countdown if the margin is no more than 1.5 s.
std::string ClimbingContent::FirstJumpProblem(const ClimbRoad::FirstJumpData& i_Jump,
                                              const Data::TimerGoData& i_TimerGo) {
  const float jump = i_Jump.DelayToJump + i_Jump.DelayToStartPuppet;
  const float countdown = CountdownSeconds(i_TimerGo);
  if (jump + k_FirstJumpMargin <= countdown) return {};
  char message[320];
  // Writes no more than the buffer holds, so a very long text is cut off and not written past the
  // end.
  std::snprintf(message, sizeof message,
                "the first jump's delays (DelayToJump + DelayToStartPuppet = %.2f s, plus %.2f s "
                "for its frames) must end before the start countdown (%.2f s in %s "
                "/Settings/TimerGo), or the player's first sign stays hidden",
                jump, k_FirstJumpMargin, countdown, kConfigPath);
  return message;
}

// The check spans two files, which no single record's schema can do: the jump's delays are in the
// climb's file, the countdown in the configuration. A mistake is reported against the climb's
// file, so that is the path the designer is sent to.
ClimbingTemplateData ClimbingContent::LoadTemplateData(const Engine::Assets& i_Assets) {
  ClimbingTemplateData data = i_Assets.Load<ClimbingTemplateData>(kAssetPath);
  // The countdown is the configuration's; a configuration without one is reported by its own
  // load, and leaves nothing to compare with here.
  if (!i_Assets.Exists(kConfigPath)) return data;
  const Engine::Json config = i_Assets.ReadJson(kConfigPath);
  const Engine::Json::json_pointer where("/Settings/TimerGo");
  // A configuration without this section also skips the comparison, and the climb's values are
  // returned as read.
  if (!config.contains(where)) return data;
  // Only the countdown's section is read into a record; the rest of the configuration is not
  // examined here.
  const auto timerGo = Engine::ReadAsset<Data::TimerGoData>(config.at(where), kConfigPath);
  const std::string problem = FirstJumpProblem(data.Road.FirstJumpData, timerGo);
  if (!problem.empty()) throw Engine::AssetError(kAssetPath, "/Road/FirstJumpData", problem);
  return data;
}

std::shared_ptr<const MiniGameContent> ClimbingContent::Load(const Engine::Assets& i_Assets) {
  return std::make_shared<const ClimbingContent>(LoadTemplateData(i_Assets));
}

Engine::Prefab ClimbingContent::MiniGame(const ContestantTemplates& i_Contestants) const {
  return MiniGame(m_Data, i_Contestants.Player, i_Contestants.Enemy);
}

Engine::Prefab ClimbingContent::MiniGame(const ClimbingTemplateData& i_Data,
                                         Engine::Prefab i_Player, Engine::Prefab i_Enemy) {
  // The road's template is made once, outside the builder, and every mini-game built from this
  // template uses the same one. The data and the prefabs are captured by value, so the caller's
  // objects may go away.
  const Engine::Prefab road = Road(i_Data);
  return Engine::Prefab(
      "MiniGameClimbing", [i_Data, road, i_Player, i_Enemy](Engine::GameObject& root) {
        auto& climbing = root.AddComponent<MiniGameClimbing>();
        const ClimbingLevelValues& level = i_Data.Level;
        const float depth = level.WallDepth;
        // The wall's front face lies 0.1 behind WallZ. The same 0.1 is written into the positions
        // of the face and the ledge below, so the three must be changed together.
        const float wallFront = level.WallZ + 0.1f;

        // The floor reaches from in front of the climbers to the wall's back; the set-up stretches
        // it sideways from its right edge.
        Engine::GameObject& ground = Child(root, "Ground");
        // The floor runs from z = -GroundDepth to the wall's back. With a GroundDepth of 4, a
        // WallZ of 1 and a WallDepth of 0.5, the front is at 1.1 and the back at 1.6: the floor is
        // 5.6 long and centred at -1.2, which covers -4 to 1.6.
        const float floorDepth = level.GroundDepth + wallFront + depth;
        // A width of 1 centred at -0.5 puts the right edge on the ground's origin, so scaling the
        // ground along x stretches it to the left only. The thickness of 0.1 centred at -0.05 puts
        // the top surface at y = 0.
        Engine::GameObject& floor =
            Child(ground, "Floor", {-0.5f, -0.05f, (wallFront + depth - level.GroundDepth) * 0.5f});
        Shape(floor, Engine::PrimitiveType::Box, "Ground", {0.55f, 0.5f, 0.42f, 1.0f},
              {1.0f, 0.1f, floorDepth});
        // The floor catches what falls: broken hooks and dropped climbers.
        floor.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3::one());

        // The wall grows from the floor to the top of the lanes.
        Engine::GameObject& wall = Child(root, "Wall", {0.0f, 0.0f, level.WallZ});
        // A unit face with its lower right corner on the wall's origin: scaling the wall along x
        // and y makes it grow to the left and upwards, while its foot stays on the floor.
        Shape(Child(wall, "Face", {-0.5f, 0.5f, 0.1f + depth * 0.5f}), Engine::PrimitiveType::Box,
              "Wall", {0.62f, 0.64f, 0.7f, 1.0f}, {1.0f, 1.0f, depth});

        Engine::GameObject& finishObject = Child(root, "ClimbFinish", {0.0f, 0.0f, level.WallZ});
        auto& finish = finishObject.AddComponent<Objects::ClimbFinish>();
        // Raised by half its height, so the ledge's bottom lies on the finish object's origin.
        // Unlike the floor and the wall face, it is centred sideways.
        Engine::GameObject& ledge =
            Child(finishObject, "Ledge", {0.0f, i_Data.FinishHeight * 0.5f, 0.1f + depth * 0.5f});
        Shape(ledge, Engine::PrimitiveType::Box, "FinishLedge", {0.95f, 0.95f, 0.95f, 1.0f},
              {1.0f, i_Data.FinishHeight, depth});
        // Centred at 0.08 and 0.03 thick, the stripes end at 0.095, just in front of the ledge's
        // face at 0.1, so the two surfaces do not coincide. They cover the middle 80% of the
        // ledge's height.
        Engine::GameObject& stripes =
            Child(finishObject, "Stripes", {0.0f, i_Data.FinishHeight * 0.5f, 0.08f});
        Engine::MeshRenderer& stripesRenderer =
            Shape(stripes, Engine::PrimitiveType::Box, "FinishStripes", {1.0f, 0.8f, 0.15f, 1.0f},
                  {1.0f, i_Data.FinishHeight * 0.8f, 0.03f});
        finish.SetParts(&ledge.transform(), &stripesRenderer, i_Data.FinishRenderU);

        MiniGameClimbing::ClimbLevelData data;
        // The level data points to the parent nodes, not to the shapes, since those nodes have
        // their origin on the edge that must stay put.
        data.Ground = &ground.transform();
        data.Wall = &wall.transform();
        data.DeltaCharacter = level.DeltaCharacter;
        data.GroundOffset = level.GroundOffset;
        climbing.SetLevelData(std::move(data));
        climbing.SetClimbFinish(&finish);
        // The order here is enemy, player, road, while the function's parameters name the player
        // first. Both are plain prefabs, so the compiler would not notice a swap.
        climbing.SetPrefabs({i_Enemy, i_Player, road});
      });
}

// The ordinary and the last hook are two templates of the same builder. Only the road's own values
// are captured, not the whole record.
Engine::Prefab ClimbingContent::Road(const ClimbingTemplateData& i_Data) {
  const Engine::Prefab hook = Hook(i_Data, false);
  const Engine::Prefab last = Hook(i_Data, true);
  const ClimbingRoadValues values = i_Data.Road;
  return Engine::Prefab("ClimbRoad", [hook, last, values](Engine::GameObject& root) {
    auto& road = root.AddComponent<ClimbRoad>();
    road.SetPrefabs({hook, last});
    road.SetSpawnData(values.SpawnData);
    road.SetFirstJumpData(values.FirstJumpData);
    road.SetHandTargets(&Child(root, "LeftHandTarget").transform(),
                        &Child(root, "RightHandTarget").transform(), values.ClimbTime);
    // A copy, because the captured values are constant and shared by every road built, while the
    // confetti pointer belongs to this road alone.
    ClimbRoad::FinishClimbData finish = values.FinishClimbData;
    // Set 0.4 in front of the road's origin, on the side away from the wall.
    Engine::GameObject& confetti = Child(root, "VictoryConfetti", {0.0f, 0.0f, -0.4f});
    auto& system = confetti.AddComponent<Engine::ParticleSystem>();
    system.settings().looping = false;
    // The parent system is given no rate and no burst; the pieces come from its three children,
    // which are switched on together with it.
    system.settings().rateOverTime = 0.0f;
    const Engine::Color colours[] = {
        {1.0f, 0.85f, 0.2f, 1.0f}, {0.95f, 0.3f, 0.55f, 1.0f}, {0.25f, 0.8f, 0.95f, 1.0f}};
    for (const Engine::Color& colour : colours) {
      // Each colour gets a third of the count, rounded down but never less than one: 40 gives
      // three bursts of at least 13.
      Confetti(Child(confetti, "Confetti"), colour, std::max(1, values.ConfettiCount / 3));
    }
    // Switched off only after the children have been added. Their bursts play when the object is
    // switched on, so it has to wait in the off state.
    confetti.SetActive(false);
    finish.VictoryConfetti = &system;
    road.SetFinishClimbData(finish);
    road.SetMoveAnimatorData(values.MoveAnimatorData);
    road.SetFallData(values.FallData);
  });
}

// One builder for both kinds of hook; the flag changes only the template's name and the colour,
// and the rest is the same.
Engine::Prefab ClimbingContent::Hook(const ClimbingTemplateData& i_Data, bool i_IsLast) {
  const ClimbingHookValues values = i_Data.Hook;
  const Engine::Prefab sign = Sign(values);
  return Engine::Prefab(
      i_IsLast ? "ClimbHookLast" : "ClimbHook", [values, sign, i_IsLast](Engine::GameObject& root) {
        auto& hook = root.AddComponent<Objects::ClimbHook>();
        const Engine::Color colour = i_IsLast ? Engine::Color{0.95f, 0.75f, 0.2f, 1.0f}
                                              : Engine::Color{0.35f, 0.55f, 0.9f, 1.0f};

        // The visible grip, whole or cut into pieces that fly when it breaks.
        Engine::GameObject& render = Child(root, "MainRender");
        auto& exploding = render.AddComponent<ZandrelSDKSlim::ExplodingObjectBase>();
        Engine::GameObject& model = Child(render, "Model");
        Shape(model, Engine::PrimitiveType::Box, "ClimbHook", colour, values.Size);
        Engine::GameObject& cut = Child(render, "Exploded Model");
        // Keeps the division below away from zero even for values that did not pass through the
        // schema, which already asks for at least one piece.
        const int pieces = std::max(1, values.PieceCount);
        // The pieces cut the grip along x only, so side by side they fill exactly the size of the
        // whole model.
        const Engine::Vector3 piece{values.Size.x / static_cast<float>(pieces), values.Size.y,
                                    values.Size.z};
        for (int i = 0; i < pieces; ++i) {
          // Centre of piece i, counted from the left end. A grip 0.6 wide in three pieces has
          // pieces of 0.2, centred at -0.2, 0 and 0.2.
          const float x = -values.Size.x * 0.5f + piece.x * (static_cast<float>(i) + 0.5f);
          Engine::GameObject& part = Child(cut, "Piece", {x, 0.0f, 0.0f});
          Shape(part, Engine::PrimitiveType::Box, "ClimbHook", colour, piece);
          // A unit box, because the piece's own scale already gives it its size; passing the real
          // size would apply it twice.
          part.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3::one());
          auto& body = part.AddComponent<Engine::Rigidbody>();
          body.SetMass(0.1f);
        }
        // Comes after the model and all the pieces have been hung below the object; keep it behind
        // them when adding parts.
        exploding.SetRefs();
        exploding.ExplosionForceRange = values.ExplosionForceRange;
        exploding.ExplosionUpModifierRange = values.ExplosionUpModifierRange;
        exploding.HorizontalForce = values.HorizontalForce;
        exploding.Torque = values.Torque;
        exploding.ExplosionRadius = values.ExplosionRadius;
        exploding.RemoveAfter = values.RemoveAfter;
        hook.SetMainRender(&render);
        hook.SetExploding(&exploding);

        // The grips mirror each other around the hook's middle, both 0.05 in front of it.
        hook.SetGrips(&Child(root, "LeftGrip", {-values.GripOffset, 0.0f, -0.05f}).transform(),
                      &Child(root, "RightGrip", {values.GripOffset, 0.0f, -0.05f}).transform());
        // Both animators' nodes stand at the same offset; unlike the grips, they are not mirrored.
        hook.SetAnimators(&Child(root, "LeftAnimator", values.HandPoseOffset).transform(),
                          &Child(root, "RightAnimator", values.HandPoseOffset).transform());

        // The sign is built along with its hook and stays hidden until it is switched on, so
        // showing it needs no new objects.
        Engine::GameObject& signObject = root.world().Instantiate(sign, &root);
        signObject.transform().SetLocalPosition(values.SignOffset);
        signObject.SetActive(false);
        hook.SetGestureSign(signObject.GetComponent<Objects::GestureSign>());
      });
}

// Gives a skin what it lacks for climbing. The fist rotations are written each time, but each part
// is added only if it is missing, so a second call adds no duplicates and a skin that brings its
// own parts keeps them. The fists have to come first: the arms' reach and the ragdoll below both
// use them.
void ClimbingContent::ApplySkin(Characters::SkinBase& i_Skin, const ClimbingSkinValues& i_Values) {
  Engine::GameObject& root = i_Skin.gameObject();
  Engine::World& world = root.world();
  i_Skin.LeftFistClimbRotation = i_Values.LeftFistClimbRotation;
  i_Skin.RightFistClimbRotation = i_Values.RightFistClimbRotation;

  // If either fist is missing, both are made new, so they form a matching pair. The elbows are
  // passed back unchanged, because SetParts takes all four parts at once.
  if (i_Skin.LeftFist() == nullptr || i_Skin.RightFist() == nullptr) {
    Characters::CharacterPart* fists[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      // Mirrors the x offset: a FistOffset.x of 0.4 puts the left fist at -0.4 and the right one
      // at 0.4.
      const float side = i == 0 ? -1.0f : 1.0f;
      Engine::GameObject& fist = world.CreateGameObject(i == 0 ? "LeftFist" : "RightFist", &root);
      fist.transform().SetLocalPosition(
          {side * i_Values.FistOffset.x, i_Values.FistOffset.y, i_Values.FistOffset.z});
      auto& body = fist.AddComponent<Engine::Rigidbody>();
      body.SetMass(0.3f);
      // Only the climb's tweens move a fist until a climber drops off.
      body.SetIsKinematic(true);
      auto& collider = fist.AddComponent<Engine::SphereCollider>();
      collider.SetRadius(i_Values.FistSize * 0.5f);
      // A fist overlapping the body would otherwise push against it. Empty references in the list
      // are skipped.
      for (const Engine::Ref<Engine::Collider>& part : i_Skin.Colliders) {
        if (part) Engine::PhysicsWorld::IgnoreCollision(collider, *part.Get());
      }
      // The visible ball is a child with the scale, so the fist itself stays unscaled and its
      // collider radius of half of FistSize matches the ball.
      Engine::GameObject& look = world.CreateGameObject("Hand", &fist);
      Shape(look, Engine::PrimitiveType::Sphere, "Fist", {0.95f, 0.78f, 0.62f, 1.0f},
            Engine::Vector3::one() * i_Values.FistSize);
      fists[i] = &fist.AddComponent<Characters::CharacterPart>();
      fists[i]->SetBody(&body);
    }
    i_Skin.SetParts(fists[0], fists[1], i_Skin.LeftElbow(), i_Skin.RightElbow());
  }

  // The puppet's arms reach for the fists while the body hangs (the climb switches it on).
  if (root.GetComponent<Objects::ClimbArms>() == nullptr) {
    // Left in slot 0, right in slot 1. Either stays null if there is no puppet or it has no arm on
    // that side.
    Engine::Transform* arms[2] = {nullptr, nullptr};
    if (const Engine::Puppet* puppet = i_Skin.Puppet()) {
      for (int i = 0; i < puppet->muscleCount(); ++i) {
        const Engine::Puppet::Muscle& muscle = puppet->GetMuscle(i);
        if (muscle.group != Engine::MuscleGroup::Arm || !muscle.target) continue;
        // The side comes from the sign of the target's x, not from a name: the simple skin's arms
        // at -0.38 and 0.38 go to slots 0 and 1. Exactly zero counts as right, and with several
        // arm muscles on one side the last one is kept.
        arms[muscle.target->localPosition().x < 0.0f ? 0 : 1] = muscle.target.Get();
      }
    }
    auto& reach = root.AddComponent<Objects::ClimbArms>();
    // The fists can be used without a check here, since the block above has made them if they were
    // missing.
    reach.SetArms(arms[0], &i_Skin.LeftFist()->transform(), arms[1],
                  &i_Skin.RightFist()->transform());
    reach.SetEnabled(false);
  }

  if (!i_Skin.AnimatorIK) {
    Engine::Animator* animator = i_Skin.Animator();
    // The component goes on the animator's own object, or on the skin's root when there is no
    // animator; it is then given a null animator.
    Engine::GameObject& node = animator != nullptr ? animator->gameObject() : root;
    auto& ik = node.AddComponent<Animators::AnimatorIK>();
    ik.SetAnimator(animator);
    i_Skin.AnimatorIK = &ik;
  }

  // A dropped climber falls as its loose pieces: every body hanging directly off the skin.
  if (root.GetComponent<Characters::Ragdoll>() == nullptr) {
    auto& ragdoll = root.AddComponent<Characters::Ragdoll>();
    // Looks only at direct children that have a rigid body. For the simple skin these are six body
    // parts, two feet and the two fists made above: ten pieces. The animated bones and the looks'
    // node have no body of their own and are passed over.
    for (size_t i = 0; i < root.childCount(); ++i) {
      Engine::GameObject* child = root.GetChild(i);
      if (child != nullptr && child->GetComponent<Engine::Rigidbody>() != nullptr) {
        ragdoll.AddRagdollTransform(&child->transform());
      }
    }
    // Runs after the loop, once every piece has been added to the ragdoll.
    ragdoll.FindAllBody();
  }
}

void ClimbingContent::TweakSkin(Characters::SkinBase& i_Skin) const {
  ApplySkin(i_Skin, m_Data.Skin);
}

void ClimbingContent::AddLightController(Engine::GameObject& i_Light,
                                         const ClimbingTemplateData& i_Data) {
  i_Light.AddComponent<Objects::LightController>().SetMiniGameClimbing(
      i_Data.LightMiniGameClimbing);
}

// Tells which gesture would take the player to the next hook. It answers None while there is
// nothing to draw: no player road, an index still below 1, a climb that is finishing or fallen, or
// no hook left.
MiniGameContent::eType ClimbingContent::DemoGesture(const Engine::GameObject& i_MiniGame) const {
  const auto* climbing = i_MiniGame.GetComponent<MiniGameClimbing>();
  const ClimbRoad* road = climbing != nullptr ? climbing->PlayerRoad() : nullptr;
  if (road == nullptr || road->Index() < 1 || road->IsFinishing() || road->IsFallen() ||
      road->NextHook() == nullptr) {
    return eType::None;
  }
  return road->GestureNextType();
}

// Follows the player's body, and gives no shot while there is no climber. The shot's offsets are
// added along the world's axes and do not turn with the body: with the body at (0, 3, 0), an
// offset of (0, 1, -8) puts the camera at (0, 4, -8).
std::optional<CameraShot> ClimbingContent::Framing(const Engine::GameObject& i_MiniGame) const {
  const auto* climbing = i_MiniGame.GetComponent<MiniGameClimbing>();
  const ClimbRoad* road = climbing != nullptr ? climbing->PlayerRoad() : nullptr;
  const Characters::CharacterBase* climber = road != nullptr ? road->Character() : nullptr;
  if (climber == nullptr) return std::nullopt;
  const Characters::SkinBase* skin = climber->Skin();
  const Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr;
  // Prefers the animator's object, then the skin, then the character itself, so the framing works
  // even before the character wears a skin.
  const Engine::Transform& body = animator != nullptr ? animator->transform()
                                  : skin != nullptr   ? skin->transform()
                                                      : climber->transform();
  // Read from the character's state at every call, so the shot changes to the winning one as soon
  // as the state does.
  const bool won = climber->State() == Characters::CharacterBase::eState::Victory;
  const ClimbingShot& shot = won ? m_Data.GameClimbingWin : m_Data.GameClimbing;
  const Engine::Vector3 at = body.position();
  CameraShot camera;
  camera.Position = at + shot.Position;
  camera.Target = at + shot.Target;
  camera.FieldOfView = shot.FieldOfView;
  camera.FollowSharpness = shot.FollowSharpness;
  return camera;
}

// The listeners belong to the ClimbRoad class and not to one road, so a fall by any climber asks
// for a shot, not just the player's. The subscriptions are handed to the caller, and each holds
// its own copy of the callback.
std::vector<Engine::Subscription> ClimbingContent::ShotsMoments(const AskForShot& i_Ask) const {
  // The pieces and the falling body are in the air; the confetti is up.
  constexpr double kFallDelay = 0.3;
  // Longer than the delay after a fall, which gives the confetti time to rise.
  constexpr double kTopDelay = 0.5;
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(ClimbRoad::FallListeners.Subscribe(
      [i_Ask](Characters::CharacterBase&) { i_Ask("climb-fall", kFallDelay); }));
  subscriptions.push_back(
      ClimbRoad::FinishListeners.Subscribe([i_Ask](Characters::CharacterBase&, bool i_Won) {
        // A climber that finishes without winning gets no shot.
        if (i_Won) i_Ask("climb-top", kTopDelay);
      }));
  return subscriptions;
}

// Falls are the only thing announced here. The name is looked up when the fall happens, so a
// record that arrives after subscribing is still used.
std::vector<Engine::Subscription> ClimbingContent::Commentate(
    const std::function<void(const std::string&)>& i_Say) const {
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(
      ClimbRoad::FallListeners.Subscribe([i_Say](Characters::CharacterBase& i_Climber) {
        i_Say("  " + Who(i_Climber) + " drops off the wall; the hook breaks.");
      }));
  return subscriptions;
}

void DescribeRecord(Engine::RecordSchema<ClimbingLevelValues>& r) {
  r.Field("DeltaCharacter", &ClimbingLevelValues::DeltaCharacter).Min(0.1f);
  r.Field("GroundOffset", &ClimbingLevelValues::GroundOffset).Min(0.0f);
  r.Field("WallZ", &ClimbingLevelValues::WallZ);
  // The depth becomes the z scale of the wall and of the ledge, so zero would flatten both.
  r.Field("WallDepth", &ClimbingLevelValues::WallDepth).Min(0.01f);
  // Zero is allowed: the floor then starts at z = 0 and still reaches the wall's back.
  r.Field("GroundDepth", &ClimbingLevelValues::GroundDepth).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<ClimbingHookValues>& r) {
  using H = ClimbingHookValues;
  // Equal ends are accepted and give a fixed value: (5, 5) passes, (6, 5) is refused.
  const auto ordered = [](Engine::Vector2 i_Range) { return i_Range.x <= i_Range.y; };
  r.Field("Size", &H::Size);
  r.Field("GripOffset", &H::GripOffset).Min(0.0f);
  r.Field("HandPoseOffset", &H::HandPoseOffset);
  r.Field("SignOffset", &H::SignOffset);
  r.Field("SignSize", &H::SignSize).Min(0.01f);
  r.Field("SignShow", &H::SignShow);
  r.Field("SignHide", &H::SignHide);
  // At least one, because the grip's width is divided by the count. The upper limit bounds the
  // cost of a hook, since every piece is an object with its own collider and rigid body.
  r.Field("PieceCount", &H::PieceCount).Range(1, 64);
  r.Field("ExplosionForceRange", &H::ExplosionForceRange)
      .Check(ordered, "x (the least force) must not be above y (the most)");
  r.Field("ExplosionUpModifierRange", &H::ExplosionUpModifierRange)
      .Check(ordered, "x (the least lift) must not be above y (the most)");
  r.Field("HorizontalForce", &H::HorizontalForce).Min(0.0f);
  r.Field("Torque", &H::Torque).Min(0.0f);
  r.Field("ExplosionRadius", &H::ExplosionRadius).Min(0.01f);
  r.Field("RemoveAfter", &H::RemoveAfter).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<ClimbingRoadValues>& r) {
  r.Field("SpawnData", &ClimbingRoadValues::SpawnData);
  r.Field("FirstJumpData", &ClimbingRoadValues::FirstJumpData);
  r.Field("ClimbTime", &ClimbingRoadValues::ClimbTime)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("FinishClimbData", &ClimbingRoadValues::FinishClimbData);
  r.Field("MoveAnimatorData", &ClimbingRoadValues::MoveAnimatorData);
  r.Field("FallData", &ClimbingRoadValues::FallData);
  // The most allowed, 500, gives 166 per colour, so the three bursts together throw between 498
  // and 747 pieces.
  r.Field("ConfettiCount", &ClimbingRoadValues::ConfettiCount).Range(0, 500);
}

void DescribeRecord(Engine::RecordSchema<ClimbingSkinValues>& r) {
  r.Field("FistOffset", &ClimbingSkinValues::FistOffset);
  r.Field("FistSize", &ClimbingSkinValues::FistSize).Min(0.01f);
  r.Field("LeftFistClimbRotation", &ClimbingSkinValues::LeftFistClimbRotation);
  r.Field("RightFistClimbRotation", &ClimbingSkinValues::RightFistClimbRotation);
}

void DescribeRecord(Engine::RecordSchema<ClimbingShot>& r) {
  r.Field("Position", &ClimbingShot::Position);
  r.Field("Target", &ClimbingShot::Target);
  // A plain range cannot express this, because 0 is a separate meaning and not the low end of the
  // scale: 0 and 60 pass, while 5 is refused.
  r.Field("FieldOfView", &ClimbingShot::FieldOfView)
      .Check([](float fov) { return fov == 0.0f || (fov >= 10.0f && fov <= 120.0f); },
             "the field of view is 0 (the camera's own) or 10 to 120 degrees");
  r.Field("FollowSharpness", &ClimbingShot::FollowSharpness)
      .Range(0.0f, Engine::AssetLimits::kLargestFactor);
}

void DescribeRecord(Engine::RecordSchema<ClimbingTemplateData>& r) {
  r.Field("Level", &ClimbingTemplateData::Level);
  r.Field("Hook", &ClimbingTemplateData::Hook);
  r.Field("Road", &ClimbingTemplateData::Road);
  r.Field("Skin", &ClimbingTemplateData::Skin);
  // Used as the ledge's y scale and, times 0.8, as the stripes', so it has to stay above zero.
  r.Field("FinishHeight", &ClimbingTemplateData::FinishHeight).Min(0.01f);
  r.Field("FinishRenderU", &ClimbingTemplateData::FinishRenderU).Min(0.01f);
  r.Field("LightMiniGameClimbing", &ClimbingTemplateData::LightMiniGameClimbing);
  // The playing shot and the winning shot share one record type, so the same limits hold for both;
  // Framing chooses between them.
  r.Field("GameClimbing", &ClimbingTemplateData::GameClimbing);
  r.Field("GameClimbingWin", &ClimbingTemplateData::GameClimbingWin);
  r.Field("RouletteIcon", &ClimbingTemplateData::RouletteIcon);
}

}  // namespace ZR::Game::Content
