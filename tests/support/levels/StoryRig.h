#pragma once

#include <string>

#include "dialogue/NpcConversation.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace vg::test {

// Stage 3's story controller with every object its refresh arranges, so that a scene holding it starts
// cleanly: the early object (inactive, its conversation on a child), the aftermath away from the origin
// and turned, whose first child (at world kAftermathCharacterAt) holds a model and then the conversation
// "scene key", and whose second child is plain; the encounter enemy's object; the flag-hidden object; and
// the pickup-gate (off), aftermath (on) and progress-ten triggers. Build it inside a scene builder.
struct StoryRig {
  Ref<CheckpointRespawn> story;
  Ref<NpcConversation> earlyTalk;
  Ref<GameObject> aftermathCharacter;
  Ref<GameObject> aftermathSecond;
  Ref<NpcConversation> aftermathTalk;

  // Away from the origin and turned, so that only world placements land where the refresh puts them.
  static constexpr Vector3 kAftermathAt{-21.0f, 0.0f, 7.0f};
  static constexpr float kAftermathYaw = 90.0f;
  static constexpr Vector3 kAftermathCharacterAt{10.0f, 0.0f, 0.0f};

  static StoryRig Build(bool tenColliderOn = true) {
    StoryRig rig;
    rig.story = GameObject::Create("Story")->AddComponent<CheckpointRespawn>();
    CheckpointRespawn& s = *rig.story;
    s.pickupGateCollider = Trigger("PickupGate", false);
    s.flagHiddenObject = Make("FlagHidden");
    s.earlyProgressObject = Make("Early");
    s.earlyProgressObject->SetActive(false);
    rig.earlyTalk = Make("EarlyTalk", s.earlyProgressObject)->AddComponent<NpcConversation>();
    s.aftermathObject = Make("Aftermath");
    s.aftermathObject->transform().SetPosition(kAftermathAt);
    s.aftermathObject->transform().SetRotation(Quaternion::Euler(0.0f, kAftermathYaw, 0.0f));
    rig.aftermathCharacter = Make("AftermathCharacter", s.aftermathObject);
    rig.aftermathCharacter->transform().SetPosition(kAftermathCharacterAt);
    rig.aftermathSecond = Make("AftermathSecond", s.aftermathObject);
    Make("AftermathModel", rig.aftermathCharacter);
    rig.aftermathTalk = Make("AftermathTalk", rig.aftermathCharacter)->AddComponent<NpcConversation>();
    rig.aftermathTalk->key = "scene key";
    s.encounterEnemy = &Make("EncounterEnemy")->transform();
    s.aftermathCollider = Trigger("Aftermath", true);
    s.progressTenCollider = Trigger("ProgressTen", tenColliderOn);
    return rig;
  }

  static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = {}) {
    Ref<GameObject> object = GameObject::Create(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
  }
  static Ref<Collider> Trigger(const std::string& name, bool enabled) {
    Ref<BoxCollider> box = Make(name)->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetEnabled(enabled);
    return box;
  }
};

}  // namespace vg::test
