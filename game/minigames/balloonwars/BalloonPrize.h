// A prize of the balloon war: it drifts down into its slot carrying one, two or three balloons,
// each asking for a different gesture while the level's set allows, and bobs there. Whoever pops
// its last balloon wins its whole score; then it falls away and its slot is free again.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/gestures/GestureType.h"
#include "game/minigames/balloonwars/Balloon.h"

namespace ZR::Game::Objects {

class BalloonCharacter;
class BalloonWarBullet;

class BalloonPrize final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;

  // Where one balloon of a layout floats (local to the prize) and how long its rope is.
  struct BalloonTransformData {
    Engine::Vector3 Position;
    Engine::Vector3 Rotation;
    float RopeLength = 1.0f;

    friend void DescribeRecord(Engine::RecordSchema<BalloonTransformData>& r);
  };

  // One layout: a place for each balloon of a prize with that many balloons.
  struct BallooTransformArrayData {
    std::vector<BalloonTransformData> BalloonTransform;

    friend void DescribeRecord(Engine::RecordSchema<BallooTransformArrayData>& r);
  };

  // The prize's way down into its slot and, once won, further down out of sight.
  struct FallData {
    float Fall01Time = 1.0f;
    Engine::Tweening::Ease Fall01Ease = Engine::Tweening::Ease::OutSine;
    float Fall01Position = 4.0f;
    float DelayToActivateBalloons = 0.3f;
    float Fall02Time = 0.8f;
    Engine::Tweening::Ease Fall02Ease = Engine::Tweening::Ease::InSine;
    float Fall02Position = -3.0f;

    friend void DescribeRecord(Engine::RecordSchema<FallData>& r);
  };

  // The endless up-and-down drift once the prize has arrived.
  struct FlyData {
    float Time = 1.2f;
    float Distance = 0.25f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::InOutSine;

    friend void DescribeRecord(Engine::RecordSchema<FlyData>& r);
  };

  struct BallFullTransformData {
    Engine::Ref<Engine::Transform> SpawnPosition;
    std::vector<BallooTransformArrayData> m_BallooTransformArrayDatas;
  };
  struct MainRendererData {
    Engine::Ref<Engine::Renderer> Renderer;
    // The material of a prize with 1, 2 or 3 balloons.
    std::vector<std::shared_ptr<Engine::Material>> m_Materials;
  };
  struct PrefabsData {
    Engine::Prefab Balloon;
  };

  // The last balloon of a prize popped: the prize, and the shooter of that balloon (the
  // winner of the prize; null if it is gone).
  static inline Engine::Event<BalloonPrize&, BalloonCharacter*> PickupListeners;

  // The slot (0, 1 or 2) the prize occupies.
  int PositionIndex = 0;

  // The types of its live balloons, in balloon order.
  std::vector<eType> Gestures() const;
  // True while a balloon is growing in or live, and before it has any balloon at all.
  bool HaveBalloons() const;
  // The first live balloon; null without one.
  Balloon* FirstActiveBalloon() const;
  // What winning it is worth, by the number of balloons it was created with.
  int Score() const;
  int BalloonCount() const { return m_BalloonCount; }
  // Its live balloons of that type, in balloon order.
  std::vector<Balloon*> GetLiveBalloons(eType i_Type) const;
  void HideTutorialMask(float i_Delay);
  const std::vector<Engine::Ref<Balloon>>& Balloons() const { return m_Balloons; }
  bool IsFalling() const { return m_FallTween.IsActive(); }
  bool IsDrifting() const { return m_FlyTween.IsActive(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetBallFullTransform(BallFullTransformData i_Data) {
    m_BallFullTransform = std::move(i_Data);
  }
  void SetMainRenderer(MainRendererData i_Data) { m_MainRendererData = std::move(i_Data); }
  void SetText(Engine::Text* i_Text) { m_Text = i_Text; }
  void SetMotion(const FallData& i_Fall, const FlyData& i_Fly) {
    m_FallData = i_Fall;
    m_FlyData = i_Fly;
  }
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }
  Engine::Text* Text() const { return m_Text.Get(); }

 protected:
  // Its balloons, its look and its way down.
  void Start() override;
  // A disabled prize stops moving and no longer hears its balloons.
  void OnDisable() override;

 private:
  Engine::Routine activateBalloonsRoutine();
  void explosionCallback(Balloon& i_Balloon, BalloonWarBullet& i_Bullet);
  void startFly();
  // The layout entry of balloon i of a prize of i_Count balloons; null without a layout.
  const BalloonTransformData* layoutOf(int i_Index, int i_Count) const;

  BallFullTransformData m_BallFullTransform;
  MainRendererData m_MainRendererData;
  Engine::Ref<Engine::Text> m_Text;
  FallData m_FallData;
  FlyData m_FlyData;
  PrefabsData m_PrefabsData;
  Engine::Tweening::Tween m_FallTween;
  Engine::Tweening::Tween m_FlyTween;
  std::vector<Engine::Ref<Balloon>> m_Balloons;
  int m_BalloonCount = 0;
};

}  // namespace ZR::Game::Objects
