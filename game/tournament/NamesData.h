// The pool of display names handed to computer contestants: each name once per tournament until
// the pool runs dry, then the pool starts over.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZR::Game::Data {

class NamesData {
 public:
  // What a contestant is called when no names are configured at all.
  static constexpr const char* k_FallbackName = "Name";

  NamesData() = default;
  explicit NamesData(std::vector<std::string> i_Names) : m_Names(std::move(i_Names)) {}

  // Every name becomes free again, in order.
  void ClearNames();
  // A random free name, removed from the pool.
  std::string GetNewName();

  const std::vector<std::string>& Names() const { return m_Names; }
  const std::vector<int>& FreeIndexes() const { return m_FreeIndexes; }

 private:
  std::vector<std::string> m_Names;
  std::vector<int> m_FreeIndexes;  // created empty: the first draw fills it
};

}  // namespace ZR::Game::Data
