#pragma once

#include <optional>

#include "platform/core/MonoBehaviour.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The switch-and-deflector puzzle's controller (scene 23). For now what the puzzle's camera snap and the
// player's attack ask of it: its clips, the gate sequence's start, which it keeps, and the struck object
// handed over (the switches and the gates' moves come with the puzzle).
//
//   clips  0  camera snap   1  deflector bounce   2  gate move   3  waypoint mover reversing nearby
//          4  deflector turn
class ParentSwapSequence : public MonoBehaviour, public Singleton<ParentSwapSequence> {
 public:
  static void Reflect(ClassBuilder<ParentSwapSequence>& c);
  void Awake() override;

  // One start of the gate sequence: which gate, and 1 to move it to its end, 0 back to its start.
  struct SequenceStart {
    int index = 0;
    int toEnd = 0;
    bool operator==(const SequenceStart&) const = default;
  };

  static constexpr int kSnapClip = 0;
  ClipList clips;                          // setting: as listed above
  std::optional<SequenceStart> lastStart;  // the last StartSequence call; none before the first

  // Ends whatever sequence this component runs and starts gate `index` toward its end or its start.
  void StartSequence(int index, int toEnd);
  // The player's attack struck `hit`: a switch of the puzzle is pulled.
  void OnObjectHit(Transform& hit);
};

}  // namespace vg
