#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The one object that lives through every scene load: how the next scene is entered, what the loading
// scene is to do, and the run-wide flags. It sits on the title scene's object with the StoreClient.
class PersistentSession : public MonoBehaviour, public Singleton<PersistentSession> {
 public:
  static void Reflect(ClassBuilder<PersistentSession>& c);
  void Awake() override;

  int entryRoom = 0;
  // An index into the scene's spawn points (0: the level's beginning); 100: restart at the checkpoint.
  int entryType = 0;
  int hubEntryRoom = 0;
  // 100: the loading scene loads targetScene; anything else: it restores the saved checkpoint.
  int loadMode = 0;
  int targetScene = 0;
  int inputMode = 0;  // 1 while the last input came from a controller
  // The coming scene is entered by a restart from the saved checkpoint.
  bool checkpointLoad = false;
  bool splashDone = false;  // the splash-screen wait has been done in this run
  Vector3 spawnPosition;    // the checkpoint position the loading scene handed over

  static constexpr int kLoadTarget = 100;
  static constexpr int kLoadCheckpoint = 0;
  static constexpr int kEntryAtCheckpoint = 100;
};

}  // namespace vg
