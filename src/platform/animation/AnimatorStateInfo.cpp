#include "platform/animation/AnimatorStateInfo.h"

#include "platform/animation/Animator.h"

namespace vg {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

}  // namespace vg
