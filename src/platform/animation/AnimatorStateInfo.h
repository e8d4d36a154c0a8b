#pragma once

#include <string_view>

namespace vg {

// What GetCurrentAnimatorStateInfo reports of the state an animator plays. normalizedTime counts the
// clip's passes (1.5: halfway through the second pass), also past the end of a clip that does not loop.
struct AnimatorStateInfo {
  int shortNameHash = 0;  // Animator::StringToHash of the state's name
  int fullPathHash = 0;   // of "Base Layer." and the name
  int nameHash = 0;       // the same as fullPathHash
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;

  // Whether the state has the name, or the name with its layer ("Base Layer.Idle").
  bool IsName(std::string_view name) const;
};

}  // namespace vg
