#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class Transform;

// A collectible pickup, known by its object name (PickupNames) and kept collected by its own flag in the
// save record. In the hub a touch takes it at once: its reward (child 1) is left standing, the flag and
// a checkpoint are saved and the stage clear is counted. In a side stage the touch plays a short
// sequence that slides the player beside the pickup and hands its item (child 0) to the player's
// actions, which show it and give control back; the flag reaches the save files with the stage's next
// checkpoint.
class CollectiblePickup : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CollectiblePickup>& c);
  void Awake() override;
  void Start() override;

  Ref<Transform> item;     // child 0, taken on creation: the item handed to the player
  bool collected = false;  // set when the side-stage sequence starts

  // The trigger entry, run as a routine.
  Coroutine TriggerEnterRoutine(Ref<Collider> other);
  // The side-stage sequence, started by name from the trigger entry.
  Coroutine CollectRoutine();
  static constexpr char kCollectRoutine[] = "CollectRoutine";

  // Whether this pickup's flag is set in the current side stage; false in any other scene or for a name
  // that is no pickup name.
  bool IsCollected() const;
  // Sets this pickup's flag in the current side stage; nothing elsewhere.
  void MarkCollected();
  // Once collected, takes the item off the pickup and hides it.
  void ReleaseItem();

  // Touches in the first second after the level loaded are ignored.
  static constexpr float kSettleSeconds = 1.0f;
  // A side-stage touch is checked again this long after it, so a hit in between still refuses it.
  static constexpr float kRecheckSeconds = 0.1f;
  static constexpr float kSlideSeconds = 0.1f;
  // The player ends this far beside the pickup, on the side it came from.
  static constexpr float kBesideDistance = 0.5f;
  // The follow camera's close look at the item.
  static constexpr float kCameraDistance = 3.5f;
  static constexpr float kCameraHeight = 0.75f;
  static constexpr int kPresentState = 15;

 private:
  void CollectInHub();
  // The side-stage flag of this pickup in this scene, if it has one.
  bool* SideFlag() const;
};

}  // namespace vg
