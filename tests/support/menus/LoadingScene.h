#pragma once

#include "menus/LoadingScreen.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"

namespace vg::test {

// The loading scene's objects: the loading screen with its label and a font for each font index, and
// the save manager that restores a checkpoint (left out to show a scene that lacks it).
inline void BuildLoadingScene(bool withSaveManager = true) {
  Ref<GameObject> object = GameObject::Create("Loading");
  Ref<LoadingScreen> screen = object->AddComponent<LoadingScreen>();
  screen->label = GameObject::Create("Label")->AddComponent<ui::UILabel>();
  for (int i = 0; i < 9; ++i) screen->fonts.push_back(Object::New<ui::UIFont>(32));
  if (withSaveManager) object->AddComponent<SaveManager>();
}

}  // namespace vg::test
