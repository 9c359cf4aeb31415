// The contestants' templates.
#include "game/content/CharacterContent.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Puppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/SkinSimple.h"
#include "game/core/PrefabLibrary.h"

namespace ZR::Game::Content {

namespace {

using Characters::CharacterFoot;
using Engine::GameObject;
using Engine::MuscleGroup;
using Engine::PrimitiveType;
using Engine::Vector3;

// One bone of the body: where the animation holds it, how the physical body is shaped, and which
// colour of the look paints the part that rides on it.
struct BoneSpec {
  const char* name;
  MuscleGroup group;
  // Index of the parent in kBones, -1 for the root of the chain. Muscles are added in table order,
  // so the index also serves as the muscle's index, and a parent has to stand before its children.
  int parent;
  // Measured from the skin's root, not from the parent bone: the head's 1.58 is its height above
  // the ground, not above the spine at 1.05. The animated target and the physical body both start
  // here.
  Vector3 position;
  PrimitiveType shape;
  // Scale of the painted part, from which addCollider also works out the collider. Changing it
  // therefore changes both the look and the physics of the bone.
  Vector3 partScale;
  enum class Paint { Body, Head, Accent } paint;
};

// A chunky figure about 1.8 units tall, standing on its origin and facing +Z.
constexpr std::array<BoneSpec, 6> kBones{{
    {"Hips",
     MuscleGroup::Hips,
     -1,
     {0.0f, 0.55f, 0.0f},
     PrimitiveType::Capsule,
     {0.42f, 0.55f, 0.34f},
     BoneSpec::Paint::Accent},
    {"Spine",
     MuscleGroup::Spine,
     0,
     {0.0f, 1.05f, 0.0f},
     PrimitiveType::Capsule,
     {0.56f, 0.5f, 0.4f},
     BoneSpec::Paint::Body},
    {"Head",
     MuscleGroup::Head,
     1,
     {0.0f, 1.58f, 0.0f},
     PrimitiveType::Sphere,
     {0.42f, 0.42f, 0.42f},
     BoneSpec::Paint::Head},
    {"LeftArm",
     MuscleGroup::Arm,
     1,
     {-0.38f, 1.05f, 0.0f},
     PrimitiveType::Capsule,
     {0.16f, 0.32f, 0.16f},
     BoneSpec::Paint::Body},
    {"RightArm",
     MuscleGroup::Arm,
     1,
     {0.38f, 1.05f, 0.0f},
     PrimitiveType::Capsule,
     {0.16f, 0.32f, 0.16f},
     BoneSpec::Paint::Body},
    {"Nose",
     MuscleGroup::Prop,
     2,
     {0.0f, 1.6f, 0.2f},
     PrimitiveType::Box,
     {0.08f, 0.08f, 0.08f},
     BoneSpec::Paint::Accent},
}};

// Distance of each foot from the middle: the left one stands at x = -0.14 and the right one at
// 0.14.
constexpr float kFootOffsetX = 0.14f;
// Full size of the foot's box, shared by the collider and the visible shoe so that the two agree.
const Vector3 kFootSize{0.16f, 0.1f, 0.28f};

Engine::Color paintOf(const Characters::SkinLookData& i_Look, BoneSpec::Paint i_Paint) {
  switch (i_Paint) {
    case BoneSpec::Paint::Body:
      return i_Look.Body;
    case BoneSpec::Paint::Head:
      return i_Look.Head;
    case BoneSpec::Paint::Accent:
      return i_Look.Accent;
  }
  // The three paints return above; this line only answers for a value outside the enum.
  return i_Look.Body;
}

// Each call makes a material of its own, so recolouring one part cannot change another, even where
// the material names are equal.
void addShape(GameObject& i_Object, PrimitiveType i_Shape, Engine::Color i_Color,
              const std::string& i_MaterialName) {
  auto& renderer = i_Object.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(i_Shape);
  auto material = std::make_shared<Engine::Material>(i_MaterialName);
  material->SetColor(i_Color);
  renderer.SetSharedMaterial(std::move(material));
}

// Sizes the collider from the part's scale. A sphere uses only x, as its diameter, and a capsule
// uses x and y but ignores z: the hips' {0.42, 0.55, 0.34} become a radius of 0.21 and a height of
// 1.1. Other shapes get a box of the full scale.
void addCollider(GameObject& i_Object, const BoneSpec& i_Bone) {
  if (i_Bone.shape == PrimitiveType::Sphere) {
    i_Object.AddComponent<Engine::SphereCollider>().SetRadius(i_Bone.partScale.x * 0.5f);
  } else if (i_Bone.shape == PrimitiveType::Capsule) {
    auto& capsule = i_Object.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(i_Bone.partScale.x * 0.5f);
    capsule.SetHeight(i_Bone.partScale.y * 2.0f);
  } else {
    i_Object.AddComponent<Engine::BoxCollider>().SetSize(i_Bone.partScale);
  }
}

CharacterFoot& addFoot(GameObject& i_Root, const char* i_Name, float i_X) {
  Engine::World& world = i_Root.world();
  GameObject& foot = world.CreateGameObject(i_Name, &i_Root);
  // Raised by half its height, 0.05, so that the sole rests at y = 0, level with the skin's
  // origin.
  foot.transform().SetLocalPosition({i_X, kFootSize.y * 0.5f, 0.0f});
  auto& body = foot.AddComponent<Engine::Rigidbody>();
  body.SetMass(0.5f);
  // Only the jump tweens move a foot, and it is held so from the start: the stand-in tracks and
  // podiums have no colliders, so a free foot would drop through them in the moment before the
  // feet are made kinematic and hang there, below and behind the body, until its first jump.
  body.SetIsKinematic(true);
  foot.AddComponent<Engine::BoxCollider>().SetSize(kFootSize);
  GameObject& shoe = world.CreateGameObject("Shoe", &foot);
  // The scale goes on a child, which leaves the foot object itself unscaled; its collider can then
  // take the real size, and the box is not scaled twice.
  shoe.transform().SetLocalScale(kFootSize);
  addShape(shoe, PrimitiveType::Box, Engine::Color(0.16f, 0.17f, 0.2f, 1.0f), "Shoe");
  auto& characterFoot = foot.AddComponent<Characters::CharacterFoot>();
  characterFoot.SetBody(&body);
  return characterFoot;
}

// The order of the steps matters. The bodies come first, because the painted parts hang on them
// and the collider list is filled with them; the feet come last, because they are then set to
// ignore every collider in that list.
void buildSkin(GameObject& i_Root, const CharacterContent::Sources& i_Sources,
               const std::vector<std::string>& i_LookNames) {
  Engine::World& world = i_Root.world();
  auto& skin = i_Root.AddComponent<Characters::SkinSimple>();
  auto& animator = i_Root.AddComponent<Engine::Animator>();
  animator.SetController(i_Sources.Controller);
  skin.SetAnimator(&animator);
  skin.AnimatorEventSender = &i_Root.AddComponent<Characters::AnimatorEventSender>();

  // The animation moves the bones under this node; the physical bodies follow them.
  GameObject& animated = world.CreateGameObject("Animated", &i_Root);
  skin.SetAnimatorRootPosition(&animated.transform());
  auto& puppet = i_Root.AddComponent<Engine::Puppet>();
  // Kept in the order of kBones, so that the same index finds a bone's body and its row in the
  // table, both for the mounts and for the painted parts.
  std::vector<GameObject*> bodies;
  for (const BoneSpec& bone : kBones) {
    GameObject& target = world.CreateGameObject(std::string(bone.name) + "Bone", &animated);
    target.transform().SetLocalPosition(bone.position);
    // The bodies are direct children of the root, not nested like a skeleton; the link to the
    // parent bone is given to the puppet as an index. ClimbingContent::ApplySkin relies on this
    // flat layout when it collects the pieces of a falling climber.
    GameObject& body = world.CreateGameObject(bone.name, &i_Root);
    body.transform().SetLocalPosition(bone.position);
    addCollider(body, bone);
    auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
    puppet.AddMuscle(rigidbody, target.transform(), bone.group, bone.parent);
    skin.Colliders.emplace_back(body.GetComponent<Engine::Collider>());
    bodies.push_back(&body);
  }
  skin.SetPuppet(&puppet);
  // Rows 4 and 3 of kBones are the right and the left arm, right first. Reordering the table means
  // changing these numbers too.
  skin.SetPistolDuelMounts(&bodies[4]->transform(), &bodies[3]->transform());

  // Every look is a full set of painted parts riding on the bodies; the skin shows one set.
  GameObject& looks = world.CreateGameObject("Looks", &i_Root);
  skin.SetRootGraphics(&looks);
  for (const std::string& lookName : i_LookNames) {
    // A look that the skins file does not know is no error here: it gets a record with its name
    // and the default colours.
    const Characters::SkinLookData* colours = i_Sources.Looks.Find(lookName);
    const Characters::SkinLookData look =
        colours != nullptr ? *colours : Characters::SkinLookData{lookName};
    Characters::SkinSimple::SkinData data{lookName, {}};
    // One part per bone, so each look adds six objects: two looks make twelve. Each part is named
    // after its look, not its bone, and rides on the body, so it moves with the physics.
    for (size_t i = 0; i < kBones.size(); ++i) {
      GameObject& part = world.CreateGameObject(lookName, bodies[i]);
      part.transform().SetLocalScale(kBones[i].partScale);
      addShape(part, kBones[i].shape, paintOf(look, kBones[i].paint), lookName);
      data.Objects.emplace_back(&part);
    }
    skin.AddSkinData(std::move(data));
  }
  CharacterFoot& left = addFoot(i_Root, "LeftFoot", -kFootOffsetX);
  CharacterFoot& right = addFoot(i_Root, "RightFoot", kFootOffsetX);
  skin.SetFeet(&left, &right);
  // The feet sit inside the hips' block: a body gone limp must not be pushed by its own feet.
  for (CharacterFoot* foot : {&left, &right}) {
    auto* footCollider = foot->gameObject().GetComponent<Engine::Collider>();
    // Two feet against six body colliders make twelve ignored pairs.
    for (const Engine::Ref<Engine::Collider>& part : skin.Colliders) {
      if (footCollider != nullptr && part) {
        Engine::PhysicsWorld::IgnoreCollision(*footCollider, *part.Get());
      }
    }
  }
}

}  // namespace

CharacterContent::Sources CharacterContent::Sources::Load(const Engine::Assets& i_Assets) {
  Sources sources;
  sources.Looks = i_Assets.Load<Characters::SkinLooksData>(Characters::SkinLooksData::kAssetPath);
  sources.Opponent = i_Assets.Load<Characters::CharacterEnemyTemplateData>(
      Characters::CharacterEnemyTemplateData::kAssetPath);
  // The controller's loader takes a file path, so the asset name is resolved to one first.
  sources.Controller =
      Engine::LoadAnimatorController(i_Assets.PathOf("animation/character.json").string());
  return sources;
}

// The sources are shared and constant: a template that captures them stays usable after this
// content object is gone.
CharacterContent::CharacterContent(Sources i_Sources)
    : m_Sources(std::make_shared<const Sources>(std::move(i_Sources))) {}

Engine::Prefab CharacterContent::SkinTemplate(const std::string& i_Name,
                                              std::vector<std::string> i_Looks) const {
  // An empty list is filled in now, when the template is made, and not each time a skin is built
  // from it. The names are then moved into the template, so the caller's list need not outlive the
  // call.
  if (i_Looks.empty()) {
    for (const Characters::SkinLookData& look : m_Sources->Looks.Looks)
      i_Looks.push_back(look.Name);
  }
  return Engine::Prefab(i_Name, [sources = m_Sources, names = std::move(i_Looks)](
                                    GameObject& i_Root) { buildSkin(i_Root, *sources, names); });
}

// Builds no skin: the character only gets an empty node to wear one on. Nothing is read from the
// sources, so nothing is captured.
Engine::Prefab CharacterContent::PlayerTemplate() const {
  return Engine::Prefab("Player", [](GameObject& i_Root) {
    auto& character = i_Root.AddComponent<Characters::CharacterPlayer>();
    character.SetSkinParent(&i_Root.world().CreateGameObject("Skin", &i_Root).transform());
  });
}

Engine::Prefab CharacterContent::EnemyTemplate() const {
  return Engine::Prefab("Enemy", [sources = m_Sources](GameObject& i_Root) {
    auto& character = i_Root.AddComponent<Characters::CharacterEnemy>();
    // Every opponent built from the template is given the same loaded values.
    character.SetTemplateData(sources->Opponent);
    character.SetSkinParent(&i_Root.world().CreateGameObject("Skin", &i_Root).transform());
  });
}

}  // namespace ZR::Game::Content
