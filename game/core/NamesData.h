// The pool of opponents' display names of one tournament: each name is handed out once until the
// pool runs dry, then the pool refills.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct NamesData {
  std::vector<std::string> m_Names;
  // Indices into m_Names not yet handed out (run-time state, not configured).
  std::vector<int> m_FreeIndexes;

  // Every index becomes free again, in order.
  void ClearNames();
  // A random free name ("Name" when no names are configured).
  std::string GetNewName();

  friend void DescribeRecord(Engine::RecordSchema<NamesData>& r);
};

}  // namespace ZR::Game::Data
