#pragma once

#include <string>

#include "dialogue/NpcTalker.h"
#include "levels/cutscenes/CutsceneH.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "services/SoundSet.h"
#include "support/player/PlayerRig.h"

namespace vg::test {

// Scene 10's meeting as its cutscene expects it: the guide (a sound set whose slots 8 and 9 hold the
// clips "guide 8" and "guide 9", a talker with a state animator) at (152, 8, 4), the visitor (likewise,
// "visitor 8" and "visitor 9") and the gate, shut. Build it inside a scene builder, beside the player,
// the camera and the managers.
struct Scene10Rig {
  Ref<CutsceneH> meeting;
  Ref<GameObject> guide;
  Ref<NpcTalker> guideTalker;
  Ref<NpcTalker> visitor;
  Ref<Transform> gate;

  static constexpr Vector3 kGuideAt{152.0f, 8.0f, 4.0f};

  static Scene10Rig Build() {
    Scene10Rig rig;
    rig.guide = GameObject::Create("Guide");
    rig.guide->transform().SetPosition(kGuideAt);
    rig.guideTalker = Character(rig.guide, "guide");
    const Ref<GameObject> visitor = GameObject::Create("Visitor");
    rig.visitor = Character(visitor, "visitor");
    rig.gate = &GameObject::Create("Gate")->transform();
    rig.gate->SetLocalEulerAngles(CutsceneH::kGateShut);
    rig.meeting = GameObject::Create("Meeting")->AddComponent<CutsceneH>();
    rig.meeting->guide = rig.guide;
    rig.meeting->gate = rig.gate;
    rig.meeting->visitor = rig.visitor;
    return rig;
  }

 private:
  static Ref<NpcTalker> Character(const Ref<GameObject>& object, const std::string& who) {
    const Ref<SoundSet> sounds = object->AddComponent<SoundSet>();
    sounds->clip08 = {Clip(who + " 8")};
    sounds->clip09 = {Clip(who + " 9")};
    const Ref<NpcTalker> talker = object->AddComponent<NpcTalker>();
    talker->animator = PlayerRig::AddStateAnimator(object);
    return talker;
  }
  static Ref<AudioClip> Clip(const std::string& name) {
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName(name);
    return clip;
  }
};

}  // namespace vg::test
