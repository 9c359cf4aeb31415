// The folder on IndexedDB through the toolchain's IDBFS: its copy in the browser is read at
// start and written back with FS.syncfs. The page's script also writes it back when the page is
// hidden or unloaded, which a phone does to a page without notice.
#include "web/src/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace Web {

namespace {
std::string s_Folder;
// Held from Load until OnLoaded takes it, then empty.
WebStorage::Loaded s_Loaded;
bool s_Persistent = false;
// The signature last handed to a write, or that of the folder as it was loaded.
uint64_t s_Saved = 0;

// Fowler-Noll-Vo folding of the bytes of `value`.
void Fold(uint64_t& io_Hash, std::string_view i_Bytes) {
  for (const char c : i_Bytes) {
    // The cast keeps a byte from 0x80 up from being sign-extended and flipping the hash's upper
    // bits. The multiplication wraps modulo 2^64, as unsigned arithmetic does.
    io_Hash ^= static_cast<unsigned char>(c);
    io_Hash *= 1099511628211ull;
  }
}
}  // namespace

// clang-format off
EM_JS(void, gg_storage_mount, (const char* i_Folder), {
  const folder = UTF8ToString(i_Folder);
  const refuse = function(why) {
    console.warn("storage: the browser keeps no saved progress here (" + why +
                 "); the game starts from defaults and forgets on reload");
    // A refusal reports back too, so the game still starts, from the folder in memory.
    _gg_storage_loaded(0);
  };
  try {
    // mkdir throws when the folder already exists, which is fine here: the existing one is used.
    FS.mkdir(folder);
  } catch (e) {
  }
  if (typeof indexedDB === "undefined" || !indexedDB) {
    refuse("no IndexedDB");
    return;
  }
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    refuse(String(e));
    return;
  }
  Module.ggSave = function() {
    // Requests during a running write only set a flag, so three of them lead to one further write,
    // which picks up the latest files.
    if (Module.ggSaving) {
      Module.ggSaveAgain = true;
      return;
    }
    Module.ggSaving = true;
    // false copies from memory to IndexedDB; the call at start passes true for the other
    // direction.
    FS.syncfs(
        false, function(err) {
          Module.ggSaving = false;
          if (err && !Module.ggSaveWarned) {
            Module.ggSaveWarned = true;
            console.warn("storage: progress could not be written to the browser (" + err + ")");
          }
          if (Module.ggSaveAgain) {
            Module.ggSaveAgain = false;
            Module.ggSave();
          }
        });
  };
  const hide = function() {
    if (document.visibilityState === "hidden") Module.ggSave();
  };
  document.addEventListener("visibilitychange", hide);
  window.addEventListener(
      "pagehide", function() { Module.ggSave(); });
  try {
    FS.syncfs(
        true, function(err) {
          if (err) {
            try {
              // Takes the IndexedDB mount off again, leaving the path as an ordinary folder in
              // memory.
              FS.unmount(folder);
            } catch (e) {
            }
            Module.ggSave = undefined;
            refuse(String(err));
          } else {
            _gg_storage_loaded(1);
          }
        });
  } catch (e) {
    refuse(String(e));
  }
});
// clang-format on

// clang-format off
EM_JS(void, gg_storage_sync, (), {
  if (Module.ggSave) Module.ggSave();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void gg_storage_loaded(int i_Persistent) {
  WebStorage::OnLoaded(i_Persistent);
}

void WebStorage::Load(const std::string& i_Folder, Loaded i_Loaded) {
  s_Folder = i_Folder;
  // Stored before the mount call, because a refusal can reach OnLoaded before that call returns.
  s_Loaded = std::move(i_Loaded);
  gg_storage_mount(s_Folder.c_str());
}

void WebStorage::OnLoaded(int i_Persistent) {
  s_Persistent = i_Persistent != 0;
  // Taken after the browser's copy was read, so the first SaveIfChanged does not write the same
  // files straight back.
  s_Saved = Signature();
  // The callback is moved out before it runs, so a second report would find nothing to call.
  if (Loaded loaded = std::exchange(s_Loaded, {})) loaded(s_Persistent);
}

bool WebStorage::isPersistent() { return s_Persistent; }

uint64_t WebStorage::Signature() {
  uint64_t hash = 14695981039346656037ull;
  std::error_code ec;
  // A folder that cannot be opened yields no entries, and the hash keeps its starting value.
  // Subfolders are not entered; they count by name and time, with size 0.
  for (const auto& entry : std::filesystem::directory_iterator(s_Folder, ec)) {
    const std::filesystem::path& path = entry.path();
    Fold(hash, path.filename().string());
    const auto size = entry.is_regular_file(ec) ? entry.file_size(ec) : 0;
    const auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    Fold(hash, std::string_view(reinterpret_cast<const char*>(&size), sizeof size));
    Fold(hash, std::string_view(reinterpret_cast<const char*>(&time), sizeof time));
  }
  return hash;
}

void WebStorage::SaveIfChanged() {
  if (!s_Persistent) return;
  const uint64_t now = Signature();
  if (now == s_Saved) return;
  // Recorded before the write finishes, so later frames do not ask again for the same state. A
  // change made meanwhile gives another signature and queues one more write.
  s_Saved = now;
  Save();
}

void WebStorage::Save() {
  // Does not compare signatures. Before loading is done s_Persistent is false, so an early call
  // does nothing.
  if (s_Persistent) gg_storage_sync();
}

}  // namespace Web
