#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

// Groups the widgets under it; its alpha fades them all.
class UIPanel : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIPanel>& c);

  float alpha() const { return m_alpha; }
  void SetAlpha(float alpha);  // 0 to 1
  int depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }

 private:
  float m_alpha = 1.0f;
  int m_depth = 0;
};

}  // namespace vg::ui
