// Canvas groups combined up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

namespace {

// Visits the enabled groups from the object upward, stopping after one that ignores its parents
// or when the visitor returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* go = &object; go != nullptr; go = go->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = g.interactable();
    return result;
  });
  return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = g.blocksRaycasts();
    return result;
  });
  return result;
}

}  // namespace Engine
