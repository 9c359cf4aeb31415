// The game's data files: JSON assets under one asset folder, read into typed records.
//
//   Engine::Assets::Mount(Engine::Assets::FindRoot({.ExplicitDir = options.assets}));
//   auto config = Engine::Assets::Main().Load<GameConfig>("config/GameConfig.json");
//   for (auto& [path, gesture] : Engine::Assets::Main().LoadAll<GestureTemplate>("gestures")) ...
//
// Loading throws AssetError (see RecordSchema.h for what counts as an error); nothing is cached.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetLimits.h"
#include "engine/assets/Json.h"
#include "engine/assets/RecordSchema.h"

namespace Engine {

// Where to look for the asset folder, in this order.
struct AssetRootHints {
  // The folder the user named (the app's --assets DIR); when given it must exist.
  std::filesystem::path ExplicitDir{};
  // An "assets" folder next to this executable or one of its parent folders; empty means the
  // running executable.
  std::filesystem::path Executable{};
  // The source tree, whose "assets" folder is the last resort (the app and tests pass
  // GG_SOURCE_DIR).
  std::filesystem::path SourceDir{};
};

// One file of a folder loaded with LoadAll.
template <class T>
struct AssetFile {
  std::string Path;  // relative to the asset folder, with "/" separators
  T Value;
};

class Assets final {
 public:
  explicit Assets(std::filesystem::path root);

  // The asset folder the hints lead to; throws AssetError when there is none.
  static std::filesystem::path FindRoot(const AssetRootHints& hints);

  // The process-wide asset folder the game's configuration is read from. Main() before any
  // Mount looks for an "assets" folder next to the executable (and throws if there is none).
  static void Mount(std::filesystem::path root);
  static const Assets& Main();
  static void Unmount();

  const std::filesystem::path& Root() const { return m_Root; }

  // The file of a path relative to the root. Throws AssetError for paths that are absolute or
  // lead outside the root.
  std::filesystem::path PathOf(std::string_view relativePath) const;
  bool Exists(std::string_view relativePath) const;
  std::string ReadText(std::string_view relativePath) const;
  Json ReadJson(std::string_view relativePath) const;

  // Every *.json file under folder (and its sub-folders, except hidden ones), as paths relative to
  // the root, sorted. Throws AssetError when folder does not exist.
  std::vector<std::string> List(std::string_view folder) const;

  // Reads the asset as a T. Throws AssetError naming the file and the JSON path, also for a
  // number beyond AssetLimits::kLargestNumber.
  template <class T>
  T Load(std::string_view relativePath) const {
    const std::string file = Label(relativePath);
    return ReadAsset<T>(ReadJson(file), file, AssetLimits::kLargestNumber);
  }

  template <class T>
  std::vector<AssetFile<T>> LoadAll(std::string_view folder) const {
    std::vector<AssetFile<T>> files;
    for (std::string& path : List(folder)) {
      T value = Load<T>(path);
      files.push_back({std::move(path), std::move(value)});
    }
    return files;
  }

 private:
  // The name of an asset in messages: its normalised relative path.
  static std::string Label(std::string_view relativePath);

  std::filesystem::path m_Root;
};

}  // namespace Engine
