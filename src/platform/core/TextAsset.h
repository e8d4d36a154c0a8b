#pragma once

#include <string>

#include "platform/core/Object.h"

namespace vg {

// The text of a file under the content directory (the localization table's CSV).
class TextAsset final : public Object {
 public:
  explicit TextAsset(std::string text = {}) : m_text(std::move(text)) {}
  const std::string& text() const { return m_text; }

 protected:
  Object* CloneAsset() const override { return new TextAsset(m_text); }

 private:
  std::string m_text;
};

}  // namespace vg
