// The list of the built mini-games and what the scene asks of it.
#include "game/content/MiniGameContents.h"

#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/GameObject.h"
#include "game/content/BalloonWarsContent.h"
#include "game/content/ClimbingContent.h"
#include "game/content/MagicDuelContent.h"
#include "game/content/PistolDuelContent.h"
#include "game/content/RunningContent.h"
#include "game/core/MiniGamesData.h"
#include "game/gestures/IGestureAcceptor.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"

namespace ZR::Game::Content {

namespace {

using eGameCycleType = Data::GameConstants::eGameCycleType;

// The phases in which the mini-game is on screen: while it plays, and its outcome over it.
bool isMiniGamePhase(eGameCycleType i_Type) {
  // The win and defeat phases count as well, so Current() keeps returning the mini-game after play
  // ends. A content that picks a different camera shot for a won game depends on this.
  return i_Type == eGameCycleType::MiniGame || i_Type == eGameCycleType::MiniGameWin ||
         i_Type == eGameCycleType::MiniGameDefeat;
}

}  // namespace

MiniGameContent::eType MiniGameContent::DemoGesture(const Engine::GameObject& i_MiniGame) const {
  // The mini-game is asked through its IGestureAcceptor component, so this default works for any
  // that carries one. An object without it gives None.
  auto* acceptor = i_MiniGame.GetComponent<Objects::IGestureAcceptor>();
  if (acceptor == nullptr) return eType::None;
  const std::vector<eType> accepted = acceptor->GetGestures();
  // The acceptor's own order decides which gesture is drawn. The empty check has to come first,
  // because front() on an empty vector is undefined.
  return accepted.empty() ? eType::None : accepted.front();
}

const std::vector<MiniGameContents::Entry>& MiniGameContents::Entries() {
  // Every built mini-game, one line each.
  static const std::vector<Entry> entries = {
      {eMiniGameType::Running, &RunningContent::Load},
      {eMiniGameType::PistolDuel, &PistolDuelContent::Load},
      {eMiniGameType::MagicDuel, &MagicDuelContent::Load},
      {eMiniGameType::Climbing, &ClimbingContent::Load},
      {eMiniGameType::BalloonsWar, &BalloonWarsContent::Load},
  };
  // The list is a function-local static: it is built on the first call, and the returned reference
  // stays valid for the rest of the program.
  return entries;
}

MiniGameContents MiniGameContents::Load(const Engine::Assets& i_Assets) {
  std::vector<Loaded> contents;
  // Contents keep the order of Entries(), which the skin tweaks and roulette icons then follow. If
  // one loader throws, the exception passes straight out and no partly filled registry is
  // returned.
  for (const Entry& entry : Entries()) contents.push_back({entry.Type, entry.Load(i_Assets)});
  return MiniGameContents(std::move(contents));
}

const MiniGameContent* MiniGameContents::Find(eMiniGameType i_Type) const {
  // If a type were listed twice, the first entry would win. The returned pointer is borrowed: the
  // registry's shared_ptr keeps the content alive, so don't hold it beyond the registry's life.
  for (const Loaded& loaded : m_Contents) {
    if (loaded.Type == i_Type) return loaded.Content.get();
  }
  return nullptr;
}

Managers::MiniGamesManager::PrefabsData MiniGameContents::Prefabs(
    const ContestantTemplates& i_Contestants) const {
  Managers::MiniGamesManager::PrefabsData prefabs;
  for (const Loaded& loaded : m_Contents) {
    Engine::Prefab* slot = prefabs.Of(loaded.Type);
    // A type with no slot, or an entry holding no content, is passed over and its place in
    // `prefabs` stays as it was constructed.
    if (slot != nullptr && loaded.Content) *slot = loaded.Content->MiniGame(i_Contestants);
  }
  return prefabs;
}

void MiniGameContents::TweakSkin(Characters::SkinBase& i_Skin) const {
  for (const Loaded& loaded : m_Contents) {
    if (loaded.Content) loaded.Content->TweakSkin(i_Skin);
  }
}

std::vector<RouletteIconData> MiniGameContents::RouletteIcons() const {
  std::vector<RouletteIconData> icons;
  for (const Loaded& loaded : m_Contents) {
    if (!loaded.Content) continue;
    const RouletteIconLook look = loaded.Content->RouletteIcon();
    icons.push_back({loaded.Type, look.Caption, look.Color});
  }
  return icons;
}

void MiniGameContents::CheckPool(const Data::MiniGamesData& i_MiniGames,
                                 std::string_view i_File) const {
  // The error's path is the list's own path plus the failing index, counted from 0: a bad third
  // entry in the pool is reported at "/Settings/MiniGames/MiniGames/2".
  const auto check = [&](const std::vector<eMiniGameType>& i_List, const std::string& i_Where) {
    for (size_t i = 0; i < i_List.size(); ++i) {
      if (Find(i_List[i]) != nullptr) continue;
      // A value that has no registered name still gets a readable message, with "?" in its place.
      const std::string name(Engine::EnumToName(i_List[i]).value_or("?"));
      throw Engine::AssetError(i_File, i_Where + "/" + std::to_string(i),
                               "the mini-game " + name + " is not built (no content to play)");
    }
  };
  // The pool is checked before the opening order, so when both hold a mistake the pool's is the
  // one reported.
  check(i_MiniGames.MiniGames, "/Settings/MiniGames/MiniGames");
  check(i_MiniGames.MiniGameSort.m_MiniGames, "/Settings/MiniGames/MiniGameSort/m_MiniGames");
}

MiniGameContents::InPlay MiniGameContents::Current() const {
  // The order of these tests matters: each manager's instance is checked for null before
  // Instance() is called on it, and || stops at the first test that holds.
  if (Managers::GameCycleManager::IsInstanceNull() ||
      !isMiniGamePhase(Managers::GameCycleManager::Instance().GameCycleType()) ||
      Managers::MiniGamesManager::IsInstanceNull()) {
    return {};
  }
  const MiniGameContent* content = Find(Managers::MiniGamesManager::Instance().CurrentMiniGame());
  const Engine::Transform* root = Managers::LevelSpawner::Root();
  if (content == nullptr || root == nullptr) return {};
  // The lobby just cleared away may still stand beside it for the rest of its frame.
  const Engine::GameObject& level = root->gameObject();
  // The first child that is active and not being destroyed is taken as the mini-game. Anything
  // else placed live under the level root ahead of it would be returned instead, paired with the
  // wrong content.
  for (size_t i = 0; i < level.childCount(); ++i) {
    const Engine::GameObject* child = level.GetChild(i);
    if (child != nullptr && child->activeInHierarchy() && !child->IsDestroying()) {
      return {content, child};
    }
  }
  return {};
}

}  // namespace ZR::Game::Content
