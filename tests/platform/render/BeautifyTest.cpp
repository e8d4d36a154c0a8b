#include <gtest/gtest.h>

#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using BeautifyTest = EngineTest;

TEST_F(BeautifyTest, TheLastWokenPostEffectIsTheInstanceUntilItIsDestroyed) {
  EXPECT_FALSE(Beautify::instance());
  Ref<Beautify> first = Spawn<Beautify>("First");
  EXPECT_EQ(Beautify::instance(), first);
  Ref<GameObject> asleep = GameObject::Create("Asleep");
  asleep->SetActive(false);
  asleep->AddComponent<Beautify>();
  EXPECT_EQ(Beautify::instance(), first) << "an inactive one does not wake";
  Ref<Beautify> second = Spawn<Beautify>("Second");
  EXPECT_EQ(Beautify::instance(), second);

  Object::Destroy(first);
  Frame();
  EXPECT_EQ(Beautify::instance(), second) << "another one's end leaves the instance";
  Object::Destroy(second);
  EXPECT_EQ(Beautify::instance(), second) << "until the end of the frame";
  Frame();
  EXPECT_FALSE(Beautify::instance());

  second = Spawn<Beautify>("Again");
  second->SetEnabled(false);
  EXPECT_EQ(Beautify::instance(), second) << "the switch is its own; it stays the instance";
  EXPECT_FALSE(second->enabled());
  Restart();
  EXPECT_FALSE(Beautify::instance()) << "a new engine starts without one";
}

TEST_F(BeautifyTest, CameraEffectsAreFoundByKindAndSwitchedOnAndOff) {
  Ref<Camera> camera = Spawn<Camera>("Main");
  Ref<GameObject> object = &camera->gameObject();
  EXPECT_FALSE(object->GetComponent<CameraEffect>());
  Ref<CameraEffectB> b = object->AddComponent<CameraEffectB>();
  Ref<ImageEffectA> image = object->AddComponent<ImageEffectA>();
  EXPECT_EQ(object->GetComponent<CameraEffect>(), b) << "the first effect of any kind";
  EXPECT_EQ(object->GetComponents<CameraEffect>().size(), 2u);
  EXPECT_FALSE(object->GetComponent<CameraEffectA>());
  EXPECT_EQ(object->GetComponent<ImageEffectA>(), image);
  image->SetEnabled(false);
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(b->enabled());
  Ref<Component> byName = object->AddComponent("CameraEffectC");
  EXPECT_TRUE(byName.Is<CameraEffectC>()) << "scene files name the kinds";
}

}  // namespace
}  // namespace vg::test
