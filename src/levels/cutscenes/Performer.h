#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A set piece a cutscene only starts: what starting it does is the kind's (and the scene's) own.
class Performer : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Performer>& c);

  virtual void Perform() {}

 protected:
  Performer() = default;
};

}  // namespace vg
