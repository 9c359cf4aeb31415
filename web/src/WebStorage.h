// The page's persistent folder: a folder of the page's file system kept in the browser's
// IndexedDB. Load fills it from the browser's copy before the session opens its files there;
// afterwards every change of its files is written back (checked once per frame, one write at a
// time, and once more when the page is hidden). A browser that refuses the storage leaves the
// folder in memory: the game starts from defaults, and the console says so once.
//
//   Web::WebStorage::Load("/data", [](bool i_Persistent) { start the session in /data });
//   each frame: storage.SaveIfChanged();
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Web {

class WebStorage final {
 public:
  using Loaded = std::function<void(bool i_Persistent)>;

  // Mounts the folder and reads the browser's copy into it; i_Loaded runs once that is done
  // (false: the folder lives in memory only).
  static void Load(const std::string& i_Folder, Loaded i_Loaded);
  // Writes the folder back when one of its files changed since the last write.
  static void SaveIfChanged();
  // Writes it back now (the page is being hidden or closed).
  static void Save();
  static bool isPersistent();

  // Called by the page's script when the browser's copy was read (1) or refused (0).
  static void OnLoaded(int i_Persistent);

 private:
  // What the folder's files are now: their names, sizes and change times folded together.
  static uint64_t Signature();
};

}  // namespace Web
