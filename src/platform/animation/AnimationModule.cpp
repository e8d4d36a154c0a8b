#include "platform/animation/AnimationModule.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

AnimationModule* g_current = nullptr;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::find_if(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.get() == &item; }) ==
      list.end()) {
    list.emplace_back(&item);
  }
}

// Dead entries go too.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == &item; });
}

}  // namespace

AnimationModule::AnimationModule() {
  m_animators.reserve(64);
  m_animations.reserve(16);
  m_animatorStep.reserve(64);
  m_animationStep.reserve(16);
  g_current = this;
}

AnimationModule::~AnimationModule() {
  if (g_current == this) g_current = nullptr;
}

AnimationModule* AnimationModule::Current() { return g_current; }

void AnimationModule::Add(Animator& animator) { AddOnce(m_animators, animator); }
void AnimationModule::Remove(Animator& animator) { RemoveFrom(m_animators, animator); }
void AnimationModule::Add(Animation& animation) { AddOnce(m_animations, animation); }
void AnimationModule::Remove(Animation& animation) { RemoveFrom(m_animations, animation); }

void AnimationModule::AdvanceAnimation(Engine&) {
  const float dt = Time::deltaTime();
  std::erase_if(m_animators, [](const Ref<Animator>& entry) { return !entry; });
  std::erase_if(m_animations, [](const Ref<Animation>& entry) { return !entry; });
  m_animatorStep.assign(m_animators.begin(), m_animators.end());
  for (const Ref<Animator>& entry : m_animatorStep) {
    Animator* animator = entry.get();
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->Advance(dt * animator->speed());
  }
  m_animationStep.assign(m_animations.begin(), m_animations.end());
  for (const Ref<Animation>& entry : m_animationStep) {
    Animation* animation = entry.get();
    if (animation != nullptr && animation->isActiveAndEnabled()) animation->Advance(dt);
  }
}

}  // namespace vg
