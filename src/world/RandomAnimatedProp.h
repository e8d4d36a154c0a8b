#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Renderer;

// The creature beside an EnemyAI that lies hidden until the finale's reveal shows it. For now the reveal
// itself; the scene stores the enemy and its renderer switched off, and the reveal switches the enemy on
// later.
class RandomAnimatedProp : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RandomAnimatedProp>& c);

  Ref<Renderer> bodyRenderer;  // setting: hidden until the reveal

  // The enemy's animator and the body renderer on, and the finale's object that the creature replaces
  // hidden. A missing animator, renderer or finale controller is skipped.
  void Show();
};

}  // namespace vg
