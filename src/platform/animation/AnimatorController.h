#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Object.h"

namespace vg {

class AssetKinds;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A parameter and the value a new animator starts with.
struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Int;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  // A float that some state's curve drives (the controller sets it): scripts cannot write it.
  bool curveDriven = false;
};

// An event of a state's clip: at `time` seconds it calls `functionName` on the animator's object, with
// whichever of the three arguments the receiving method takes.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
};

// A clip curve that drives a float parameter while its state plays.
struct AnimatorCurve {
  int parameter = 0;  // index into the parameters
  AnimationCurve curve;
};

struct AnimatorState {
  std::string name;
  // Animator::StringToHash of the name and of "Base Layer." and the name; the controller sets them.
  int nameHash = 0;
  int fullPathHash = 0;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;  // by time
  std::vector<AnimatorCurve> curves;   // one per driven parameter
};

// Which state each value of one integer parameter selects.
struct AnimatorStateSelection {
  int value = 0;
  int state = 0;  // index into the states
};

struct AnimatorControllerData {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;  // at least one
  int defaultState = 0;
  int selectParameter = -1;  // index of the selecting int parameter, -1 for none
  std::vector<AnimatorStateSelection> selections;

  int FindState(std::string_view name) const;
  int FindStateByHash(int nameHash) const;
  // The state the value selects, or -1.
  int SelectedState(int value) const;
};

// An animator controller asset: parameters, states with their clips' length, loop flag and events,
// and the states the integer parameter selects. Read from a controller file (see ReadFile).
class AnimatorController final : public Object {
 public:
  // Fills in the states' hashes and marks the parameters that curves drive.
  explicit AnimatorController(AnimatorControllerData data = {});
  const AnimatorControllerData& data() const { return m_data; }

  // A controller file (JSON):
  //
  //   {"parameters": [{"name": "AnimStateParameter", "type": "int", "default": 0},
  //                   {"name": "Lift", "type": "float"}, {"name": "Grounded", "type": "bool"},
  //                   {"name": "Hit", "type": "trigger"}],
  //    "states": [{"name": "Idle", "length": 1.0, "loop": true},
  //               {"name": "Attack", "length": 0.6,
  //                "events": [{"time": 0.3, "function": "Strike", "int": 2}],
  //                "curves": [{"parameter": "Lift", "keys": [[0, 0], [0.3, 0.8], [0.6, 0]]}]}],
  //    "defaultState": "Idle",
  //    "select": {"parameter": "AnimStateParameter",
  //               "states": [{"value": 0, "state": "Idle"}, {"value": 4, "state": "Attack"}]}}
  //
  // Names are unique; a length is a positive number of seconds; an event time lies in [0, length];
  // an event may carry "int", "float" and "string" arguments. A curve drives a float parameter through
  // [time, value] keys, straight lines between them, their times rising from 0 to the length.
  // "defaultState" (default: the first
  // state) and "select" are optional. Any fault gives nothing and one error naming the file and entry.
  static std::optional<AnimatorControllerData> Parse(std::string_view text, std::string_view fileName,
                                                     std::string& error);
  // A file larger than 16 MiB (FileLimits::kAnimatorController) is refused unread.
  static std::optional<AnimatorControllerData> ReadFile(const std::string& path, std::string& error);

 protected:
  Object* CloneAsset() const override { return new AnimatorController(m_data); }

 private:
  AnimatorControllerData m_data;
};

// The asset table's "AnimatorController" entries: {"path", "kind": "AnimatorController", "file"
// (default: the path)}.
void RegisterAnimationAssetKinds(AssetKinds& kinds);

}  // namespace vg
