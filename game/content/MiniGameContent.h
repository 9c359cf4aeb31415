// What one mini-game brings to the scene, beside its own components: its template (the object
// the round rules spawn under the level root), how the world camera frames it while it plays, what
// it adds to every skin, how the demo player plays it, and its picture on the roulette. Each
// mini-game implements this in its own files and joins the list in MiniGameContents.cpp; nothing
// shared knows one mini-game from another.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Prefab.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/gestures/GestureType.h"

namespace Engine {
class GameObject;
}

namespace ZR::Game::Characters {
class SkinBase;
}

namespace ZR::Game::Content {

// The characters' templates every mini-game builds its contestants from.
struct ContestantTemplates {
  Engine::Prefab Player;
  Engine::Prefab Enemy;
};

// Where the world camera wants to be while a mini-game plays, and where it looks.
struct CameraShot {
  Engine::Vector3 Position;
  Engine::Vector3 Target;
  // The vertical field of view in degrees; 0 keeps the camera's own.
  float FieldOfView = 0.0f;
  // How quickly the camera closes the gap (per second; higher is stiffer).
  float FollowSharpness = 6.0f;
};

// A mini-game's picture on the roulette (its type comes from its entry in the list).
struct RouletteIconLook {
  std::string Caption;
  Engine::Color Color = Engine::Color::white();

  friend void DescribeRecord(Engine::RecordSchema<RouletteIconLook>& r) {
    r.Field("Caption", &RouletteIconLook::Caption);
    r.Field("Color", &RouletteIconLook::Color);
  }
};

class MiniGameContent {
 public:
  using eType = Data::GestureType::eType;

  virtual ~MiniGameContent() = default;

  // The mini-game's template over the characters' templates.
  virtual Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const = 0;
  // The camera's shot of the spawned mini-game (the object its template built); none while it
  // has nothing to frame yet (no player's character), which keeps the camera where it is.
  virtual std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const = 0;
  // Called on every skin as its template is built: what this mini-game needs on a body.
  virtual void TweakSkin(Characters::SkinBase& i_Skin) const { (void)i_Skin; }
  // The gesture the demo player should draw now in the spawned mini-game, None for nothing. By
  // default the first gesture the mini-game accepts right now.
  virtual eType DemoGesture(const Engine::GameObject& i_MiniGame) const;
  // Its picture among the roulette's icons.
  virtual RouletteIconLook RouletteIcon() const = 0;
  // The name of its moment among the pictures `shots` takes (the mini-game in play, a second
  // after the countdown): the PNG's name.
  virtual const char* ShotsMoment() const = 0;
  // Its other moments among the pictures `shots` takes (a shot fired, a balloon popped):
  // subscribes to its events and asks for each moment through `i_Ask` with a name (the PNG's,
  // after the mini-game: "duel-shot") and the seconds until what it shows is on screen; `shots`
  // holds the subscriptions while it runs and takes each moment once per tournament, the first
  // time it is asked. By default none.
  using AskForShot = std::function<void(const std::string& i_Moment, double i_Delay)>;
  virtual std::vector<Engine::Subscription> ShotsMoments(const AskForShot& i_Ask) const {
    (void)i_Ask;
    return {};
  }
  // Lines of its own for the commentary: subscribes to its events and tells them through `i_Say`;
  // the commentator holds the subscriptions while it runs. By default nothing.
  virtual std::vector<Engine::Subscription> Commentate(
      const std::function<void(const std::string&)>& i_Say) const {
    (void)i_Say;
    return {};
  }
};

}  // namespace ZR::Game::Content
