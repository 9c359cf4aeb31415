// Finding the asset folder and reading its files.
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/assets/AssetError.h"

namespace Engine {
namespace {

// Holds the process-wide folder in a function-local static, built on first use, so it works even
// during static initialisation. It stays empty until Mount fills it.
std::optional<Assets>& Mounted() {
  static std::optional<Assets> assets;
  return assets;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string text;
  text.append(1, '"').append(path.string()).append(1, '"');
  return text;
}

// A missing or unreadable path counts as no folder: the error_code overload returns false where
// the other would throw.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool IsHidden(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return !name.empty() && name[0] == '.';
}

}  // namespace

Assets::Assets(std::filesystem::path root) : m_Root(std::move(root)) {}

// An explicit folder is final: if it is missing, the search fails and doesn't fall back to the
// other hints.
std::filesystem::path Assets::FindRoot(const AssetRootHints& hints) {
  std::error_code ec;
  if (!hints.ExplicitDir.empty()) {
    if (IsFolder(hints.ExplicitDir)) return std::filesystem::absolute(hints.ExplicitDir, ec);
    throw AssetError(hints.ExplicitDir.string(), "", "the asset folder given does not exist");
  }
  std::filesystem::path executable = hints.Executable;
  // On Linux this link names the running program. Where it can't be read, the path stays empty and
  // the walk below is skipped.
  if (executable.empty()) executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string looked;
  if (!executable.empty()) {
    // Normalising first matters because parent_path only strips text: "/game/build/../bin/app"
    // becomes "/game/bin/app", so each step up is a real parent.
    executable = std::filesystem::absolute(executable, ec).lexically_normal();
    // For "/game/bin/app" this tries /game/bin/assets, /game/assets, then /assets. The root is its
    // own parent, which ends the loop.
    for (std::filesystem::path folder = executable.parent_path();; folder = folder.parent_path()) {
      if (IsFolder(folder / "assets")) return folder / "assets";
      if (folder == folder.parent_path()) break;
    }
    looked = "next to " + Quoted(executable) + " and in its parent folders";
  }
  if (!hints.SourceDir.empty()) {
    if (IsFolder(hints.SourceDir / "assets")) return hints.SourceDir / "assets";
    looked += (looked.empty() ? "in " : ", and in ") + Quoted(hints.SourceDir);
  }
  throw AssetError("", "",
                   "no \"assets\" folder found " +
                       (looked.empty() ? "" : "(looked " + looked + ")") +
                       "; name one with --assets DIR");
}

void Assets::Mount(std::filesystem::path root) { Mounted().emplace(std::move(root)); }

// A failed search throws before anything is mounted, so the next call searches again. The returned
// reference lasts only until the next Mount or Unmount.
const Assets& Assets::Main() {
  if (!Mounted()) Mount(FindRoot({}));
  return *Mounted();
}

void Assets::Unmount() { Mounted().reset(); }

std::string Assets::Label(std::string_view relativePath) {
  return std::filesystem::path(relativePath).lexically_normal().generic_string();
}

std::filesystem::path Assets::PathOf(std::string_view relativePath) const {
  // Inner ".." parts fold away before the checks: "a/../b.json" becomes "b.json", while
  // "a/../../b.json" becomes "../b.json" and is refused.
  const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
  if (relative.empty()) throw AssetError("", "", "an empty asset path");
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
    throw AssetError(relative.generic_string(), "",
                     "asset paths are relative to the asset folder " + Quoted(m_Root));
  }
  // After normalising, a relative path can keep ".." only at its front, so testing the first part
  // is enough.
  if (*relative.begin() == "..") {
    throw AssetError(relative.generic_string(), "",
                     "the path leads outside the asset folder " + Quoted(m_Root));
  }
  return m_Root / relative;
}

// Folders give false, but a malformed path still throws from PathOf.
bool Assets::Exists(std::string_view relativePath) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(relativePath), ec);
}

std::string Assets::ReadText(std::string_view relativePath) const {
  const std::filesystem::path file = PathOf(relativePath);
  const std::string label = Label(relativePath);
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    throw AssetError(label, "", "no such file in the asset folder " + Quoted(m_Root));
  }
  if (std::filesystem::is_directory(status)) {
    throw AssetError(label, "", "is a folder, not a file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw AssetError(label, "", "the file cannot be read");
  std::string text;
  char buffer[16384];
  // The last, short read fails yet still delivers bytes, hence the gcount test: 20000 bytes arrive
  // as 16384, then 3616, then 0 ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error apart.
  if (in.bad()) throw AssetError(label, "", "the file cannot be read");
  return text;
}

Json Assets::ReadJson(std::string_view relativePath) const {
  return ParseJson(ReadText(relativePath), Label(relativePath));
}

std::vector<std::string> Assets::List(std::string_view folder) const {
  const std::filesystem::path start = PathOf(folder);
  if (!IsFolder(start)) {
    throw AssetError(Label(folder), "", "no such folder in the asset folder " + Quoted(m_Root));
  }
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(start, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (IsHidden(it->path())) {
      // Keeps the iterator from descending, so nothing inside a hidden folder is listed.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec) && it->path().extension() == ".json") {
      // Relative to the root, not to the listed folder, so each result can go straight back into
      // Load.
      files.push_back(it->path().lexically_relative(m_Root).generic_string());
    }
  }
  if (ec) throw AssetError(Label(folder), "", "the folder cannot be listed: " + ec.message());
  // Directory iteration has no specified order; sorting makes LoadAll's order repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace Engine
