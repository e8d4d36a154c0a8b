#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Component;
class GameObject;

// The objects of a boss arena, on the boss's object. For now the lists that a cleared stage hides, the
// reward the player is shown after the fight and the side animators a sprung trap plays.
//
// The player's reward events know this component as BossArenaProps. The game flow's arena set-up names
// these lists by their place in the component:
//   shockwaveObjects    propsA   (kind 0)
//   throwObjects        propsB   (kind 0)
//   targetObjects       propsC   (kind 2)
//   colliderObjects     propsD   (kind 2)
//   effectObjects       propsE   (kind 2)
//   clearHiddenObjects  propsF   (kind 2)
//   kind4Components     propsG   (kind 4: their objects)
// The player's boss-catch trigger shows element 0 or 1 of hiddenObjectsB (the kind-2 traps), and its
// low-jump zone releases the platform switches of kind2Objects. The player's attack knows kind3Objects
// as throwables and burstPrefab as hitEffectPrefab. The dialogue's BossEffectSet.effects is kind5Objects.
class ArenaObjectSetup : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ArenaObjectSetup>& c);

  std::vector<Ref<GameObject>> shockwaveObjects;
  std::vector<Ref<GameObject>> throwObjects;
  std::vector<Ref<GameObject>> targetObjects;
  std::vector<Ref<GameObject>> colliderObjects;
  std::vector<Ref<GameObject>> effectObjects;
  std::vector<Ref<GameObject>> clearHiddenObjects;
  std::vector<Ref<GameObject>> hiddenObjectsB;  // kind 2: the animated traps
  std::vector<Ref<GameObject>> kind2Objects;
  std::vector<Ref<GameObject>> kind3Objects;  // kind 3's carried objects; [1] the throwable, with a body
  std::vector<Ref<Component>> kind4Components;
  // Shown above the player when the beaten boss's reward appears, hidden when the player takes it.
  Ref<GameObject> rewardObject;
  // Left and right: a sprung trap plays its state on the one on its side.
  std::vector<Ref<Animator>> sideAnimators;
  Ref<GameObject> burstPrefab;  // a burst where a boss or a struck hazard object leaves
  // Kind 5's objects; the last boss's finale hides those still active.
  std::vector<Ref<GameObject>> kind5Objects;
  // Kind 5's two taunt effects; a taunt moves one of them to the boss.
  std::vector<Ref<GameObject>> tauntEffects;
};

}  // namespace vg
