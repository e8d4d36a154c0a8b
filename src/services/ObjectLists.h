#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vg {

// Deactivates every object of a scene's list; the entries the scene left empty or that are gone are
// passed over.
inline void HideAll(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& object : objects) {
    if (object) object->SetActive(false);
  }
}

}  // namespace vg
