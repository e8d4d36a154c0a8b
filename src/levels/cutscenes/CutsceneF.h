#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Performer;
class Transform;

// The cutscene of the last boss's scene. For now what the boss's introduction, its dialogue and the
// finale use: the character shown once play begins, the figure standing in for the player, the set
// pieces, and the voice clips (the first is the sound of the boss's intro subtitle).
class CutsceneF : public MonoBehaviour, public Singleton<CutsceneF> {
 public:
  static void Reflect(ClassBuilder<CutsceneF>& c);
  void Awake() override;

  Ref<GameObject> openingObject;
  Ref<Transform> mainActor;
  std::vector<Ref<Performer>> performers;
  ClipList voiceClips;  // `clips`: the game flow's name
};

}  // namespace vg
