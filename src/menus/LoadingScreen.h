#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"

namespace vg::ui {
class UIFont;
class UILabel;
}  // namespace vg::ui

namespace vg {

template <class T>
class ClassBuilder;

// The loading scene's component: frees memory, then loads the scene the session asks for (or the
// saved checkpoint's), and shows its text in a font that suits the current language.
class LoadingScreen : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LoadingScreen>& c);
  void Start() override;

  Ref<ui::UILabel> label;
  // One font per font index 0-8.
  std::vector<Ref<ui::UIFont>> fonts;

  Coroutine LoadTargetScene();
  void ApplyLanguageFont();

  // The font index of one of the game's languages; nothing for any other name.
  static std::optional<int> FontIndexOf(std::string_view language);

 private:
  Coroutine LoadingScreenRoutine();
  // Reached by this name, the one Reflect registers.
  static constexpr char kLoadingScreenRoutine[] = "LoadingScreenRoutine";
};

}  // namespace vg
