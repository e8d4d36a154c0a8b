#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A control hint of the menus and the HUD: a text (child 0) and a button icon (child 1); the icon shows
// only while the player is on a controller.
class HierarchyTextBinder : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HierarchyTextBinder>& c);

  // Keyboard and mouse hide the icon, a controller shows it. Nothing without the session.
  void ApplyTexts();
};

}  // namespace vg
