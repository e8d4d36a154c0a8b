#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// Shows some objects of a list and hides the rest. On the player the list holds the outfit and weapon
// pieces, and the first shown index is the weapon model the player holds.
//
// Other parts of the game call `indices` `shownIndices`.
class VisibilityToggle : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<VisibilityToggle>& c);

  std::vector<Ref<GameObject>> objects;  // each with a Renderer
  std::vector<int> indices;              // the objects to show

  // Every object off; when visible, the listed ones on with their renderers enabled, and the player's
  // weapon trails coloured by the saved outfit. A missing object or renderer ends it where it stands.
  void SetVisible(bool visible);
};

}  // namespace vg
