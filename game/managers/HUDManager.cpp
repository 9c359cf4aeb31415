// The HUD's input hook.
#include "game/managers/HUDManager.h"

#include "engine/core/GameObject.h"
#include "game/managers/InputManager.h"

namespace ZR::Game::Managers {

namespace {

Engine::GameObject* findDescendant(const Engine::GameObject& i_Root, const char* i_Name) {
  for (size_t i = 0; i < i_Root.childCount(); ++i) {
    Engine::GameObject* child = i_Root.GetChild(i);
    if (child == nullptr) continue;
    if (child->name() == i_Name) return child;
    if (Engine::GameObject* below = findDescendant(*child, i_Name)) return below;
  }
  return nullptr;
}

}  // namespace

void HUDManager::OnEnable() {
  m_Input = findDescendant(gameObject(), kInputButtonName);
  Engine::GameObject* input = m_Input.Get();
  if (input == nullptr) return;
  InputPress* press = input->GetComponent<InputPress>();
  if (press == nullptr) press = &input->AddComponent<InputPress>();
  // The input manager is looked up at each press: it may come and go with the scene.
  m_Subscriptions.push_back(press->DownListeners.Subscribe([] {
    if (!InputManager::IsInstanceNull()) InputManager::Instance().InputDown();
  }));
  m_Subscriptions.push_back(press->UpListeners.Subscribe([] {
    if (!InputManager::IsInstanceNull()) InputManager::Instance().InputUp();
  }));
}

}  // namespace ZR::Game::Managers
