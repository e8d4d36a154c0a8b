#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

// Gives the label on its object the localized text of its key: when enabled, when the key is set and
// when the language changes.
class UILocalize : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UILocalize>& c);

  const std::string& key() const { return m_key; }
  void SetKey(std::string_view key);

  void OnEnable() override;
  void OnDisable() override;
  void OnLocalize();

 private:
  std::string m_key;
  int m_token = 0;
};

}  // namespace vg::ui
