#pragma once

#include "platform/core/Core.h"

namespace vg {

// Keeps its object alive through scene loads.
class PersistAcrossScenes : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PersistAcrossScenes>& c);
  void Awake() override;
};

}  // namespace vg
