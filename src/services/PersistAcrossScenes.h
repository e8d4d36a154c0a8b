#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Keeps its object alive through scene loads.
class PersistAcrossScenes : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PersistAcrossScenes>& c);
  void Awake() override;
};

}  // namespace vg
