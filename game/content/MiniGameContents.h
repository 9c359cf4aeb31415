// The list of the built mini-games: one entry per mini-game type, each naming how its content is
// loaded from the asset folder. The scene walks it to fill the round rules' templates, to frame
// the mini-game in play, to tweak the skins, to tell the demo player what to draw and to fill the
// roulette; a type without an entry is never drawn (the configuration is refused if its pool or
// opening order lists one). A new mini-game adds one entry to the list in MiniGameContents.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/content/MiniGameContent.h"
#include "game/content/ScreensContent.h"
#include "game/core/GameConstants.h"
#include "game/tournament/MiniGamesManager.h"

namespace Engine {
class Assets;
class World;
}  // namespace Engine

namespace ZR::Game::Data {
struct MiniGamesData;
}

namespace ZR::Game::Content {

class MiniGameContents final {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  struct Entry {
    eMiniGameType Type = eMiniGameType::Running;
    // Reads the mini-game's own asset; throws Engine::AssetError naming the file and JSON path.
    std::shared_ptr<const MiniGameContent> (*Load)(const Engine::Assets& i_Assets) = nullptr;
  };

  struct Loaded {
    eMiniGameType Type = eMiniGameType::Running;
    std::shared_ptr<const MiniGameContent> Content;
  };

  // The built mini-games, in the order they are listed.
  static const std::vector<Entry>& Entries();

  // Loads every listed mini-game's content. Throws Engine::AssetError.
  static MiniGameContents Load(const Engine::Assets& i_Assets);
  // A registry of the given contents (tests stand their own mini-games in this way).
  explicit MiniGameContents(std::vector<Loaded> i_Contents) : m_Contents(std::move(i_Contents)) {}

  const std::vector<Loaded>& Contents() const { return m_Contents; }
  // The content of that type; null when it has none.
  const MiniGameContent* Find(eMiniGameType i_Type) const;

  // One template per built mini-game in its slot; the other slots stay empty.
  Managers::MiniGamesManager::PrefabsData Prefabs(const ContestantTemplates& i_Contestants) const;
  // Every content's additions to a skin, in list order.
  void TweakSkin(Characters::SkinBase& i_Skin) const;
  // The roulette's icons: one per built mini-game.
  std::vector<RouletteIconData> RouletteIcons() const;
  // Refuses a pool or opening order that lists a mini-game without content: Engine::AssetError
  // naming `i_File` and the JSON path of the first such entry.
  void CheckPool(const Data::MiniGamesData& i_MiniGames, std::string_view i_File) const;

  // The mini-game spawned under the level root now, and its content; null outside a mini-game
  // phase or while none stands there.
  struct InPlay {
    const MiniGameContent* Content = nullptr;
    const Engine::GameObject* MiniGame = nullptr;
  };
  InPlay Current() const;

 private:
  std::vector<Loaded> m_Contents;
};

}  // namespace ZR::Game::Content
