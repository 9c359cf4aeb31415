// The fever in the scene: the fever manager, the link that tells the mini-game in play when the
// fever starts and ends (through its content), and the fever bar over the game screen. The bar's
// look comes from "camera/fever-bar.json", the fever's values and colours from the configuration.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "game/managers/FeverManager.h"
#include "game/ui/fever/FeverProgress.h"
#include "game/ui/fever/FeverScaleAnimationData.h"

namespace Engine {
class Assets;
class GameObject;
class Transform;
class World;
}  // namespace Engine

namespace ZR::Game::Content {

class MiniGameContents;

struct FeverBarData {
  // Where the bar sits under the top edge of its parent, and its size, in canvas units.
  Engine::Vector2 Position{0.0f, -250.0f};
  Engine::Vector2 Size{520.0f, 34.0f};
  Engine::Color BackColor{0.1f, 0.12f, 0.2f, 0.7f};
  Data::FeverScaleAnimationData Pulse;

  friend void DescribeRecord(Engine::RecordSchema<FeverBarData>& r);
};

struct FeverHandles {
  Engine::Ref<Managers::FeverManager> Manager;
  Engine::Ref<UI::FeverProgress> Bar;
};

class FeverContent final {
 public:
  static constexpr const char* kAssetPath = "camera/fever-bar.json";

  // Tells the mini-game in play's content when the fever starts and ends.
  class MiniGameLink final : public Engine::Component {
   public:
    void SetContents(std::shared_ptr<const MiniGameContents> i_Contents) {
      m_Contents = std::move(i_Contents);
    }

   protected:
    void OnEnable() override;
    void OnDisable() override { m_Subscriptions.clear(); }

   private:
    std::shared_ptr<const MiniGameContents> m_Contents;
    std::vector<Engine::Subscription> m_Subscriptions;
  };

  // Reads the bar's look. Throws Engine::AssetError naming the file and the field.
  static FeverContent Load(const Engine::Assets& i_Assets);
  explicit FeverContent(FeverBarData i_Data) : m_Data(i_Data) {}

  // The manager and its link on an object of their own; the bar under `i_BarParent` (the game
  // screen's root), when given.
  FeverHandles Build(Engine::World& i_World, Engine::Transform* i_BarParent,
                     std::shared_ptr<const MiniGameContents> i_MiniGames) const;

  const FeverBarData& Data() const { return m_Data; }

 private:
  FeverBarData m_Data;
};

}  // namespace ZR::Game::Content
