// Holding a joint's anchors.
#include "game/utilities/JointScaler.h"

#include "engine/math/SameBits.h"

namespace ZR::Game::Objects {

void JointScaler::Awake() {
  if (!Joint) Joint = GetComponent<Engine::Joint>();
  if (const Engine::Joint* joint = Joint.Get()) {
    m_Anchor = joint->anchor();
    m_ConnectedAnchor = joint->connectedAnchor();
  }
}

void JointScaler::Update() {
  Engine::Joint* joint = Joint.Get();
  if (joint == nullptr) return;
  // Only a changed anchor is written: writing one asks a self-configuring joint to place its
  // connected anchor again, which every frame would undo the connected anchor written here.
  if (!Engine::SameBits(joint->anchor(), m_Anchor)) joint->SetAnchor(m_Anchor);
  if (!Engine::SameBits(joint->connectedAnchor(), m_ConnectedAnchor)) {
    joint->SetConnectedAnchor(m_ConnectedAnchor);
  }
}

}  // namespace ZR::Game::Objects
