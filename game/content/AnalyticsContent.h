// Builder of the analytics manager: a child of the managers' root with the values of
// assets/config/Analytics.json, set before it wakes.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/services/AnalyticsManagerData.h"

namespace ZR::Game::Managers {
class AnalyticsManager;
}

namespace ZR::Game::Content {

// Throws Engine::AssetError naming the file and the field of a bad value.
ZandrelSDKSlim::AnalyticsManagerData LoadAnalyticsData(const Engine::Assets& i_Assets);

// Adds the manager under the managers' root (inside the managers' creation batch, so it wakes in
// its start-up order).
Managers::AnalyticsManager& AddAnalyticsManager(Engine::GameObject& i_ManagersRoot,
                                                const ZandrelSDKSlim::AnalyticsManagerData& i_Data);

}  // namespace ZR::Game::Content
