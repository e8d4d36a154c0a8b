#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The mesh-combine kit's component: merges the meshes under its object into one object, so that they
// draw as one.
class SimpleMeshCombine : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SimpleMeshCombine>& c);

  // The object made by the last combine, a child of this one; none before or when nothing was combined.
  Ref<GameObject> combinedObject;
  // The objects whose renderers went into it.
  std::vector<Ref<GameObject>> sourceObjects;

  // Takes the enabled mesh renderers on active objects below this one (not on it) whose filter has a
  // mesh, merges their meshes in this object's space into a new child object (one submesh per material
  // in order of first use), records it and the sources, and switches the sources' renderers off. With
  // nothing to combine nothing is made. A second combine while one exists is refused with a warning.
  void CombineMeshes();
  // Switches the mesh renderers of the live source objects on or off.
  void EnableRenderers(bool enabled);
};

}  // namespace vg
