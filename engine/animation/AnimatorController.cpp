// Name lookups of the controller's shared data.
#include "engine/animation/AnimatorController.h"

#include <utility>

namespace Engine {

// Lookups from a name to its position in the controller's lists, with -1 when nothing matches.
// States and layers are scanned in order, while parameters go through a hash map that the
// constructor fills once.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

AnimatorController::AnimatorController(std::string name,
                                       std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorControllerLayer> layers)
    : m_Name(std::move(name)), m_Parameters(std::move(parameters)), m_Layers(std::move(layers)) {
  // emplace leaves an existing key alone, so if two parameters shared a name the first index would
  // win, as in the scans.
  for (size_t i = 0; i < m_Parameters.size(); ++i) {
    m_ParameterIndex.emplace(m_Parameters[i].name, static_cast<int>(i));
  }
}

// The map is keyed by std::string, so each lookup builds a temporary string from the view.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  auto it = m_ParameterIndex.find(std::string(parameterName));
  return it == m_ParameterIndex.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
  for (size_t i = 0; i < m_Layers.size(); ++i) {
    if (m_Layers[i].name == layerName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Engine
