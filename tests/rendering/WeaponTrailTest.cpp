#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "rendering/WeaponTrail.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"

namespace vg::test {
namespace {

class WeaponTrailTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(3, [this] {
      Ref<GameObject> blade = GameObject::Create("Blade");
      trail = blade->AddComponent<WeaponTrail>();
      hilt = &GameObject::Create("Hilt")->transform();
      tip = &GameObject::Create("Tip")->transform();
      hilt->SetParent(&blade->transform(), false);
      tip->SetParent(&blade->transform(), false);
      tip->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
      trail->startPoint = hilt;
      trail->endPoint = tip;
      blade->SetActive(false);
    });
    Frame();
  }

  void MoveBlade(const Vector3& position) { trail->transform().SetPosition(position); }

  // Whether every sample lies on the blade as it stands at `position`.
  bool CollapsedAt(const Vector3& position) const {
    for (const TrailElement& element : trail->elements) {
      if (!(element.start == position) || !(element.end == position + Vector3(0.0f, 1.0f, 0.0f))) return false;
    }
    return !trail->elements.empty();
  }

  Ref<WeaponTrail> trail;
  Ref<Transform> hilt;
  Ref<Transform> tip;
};

// Switching on shows the trail collapsed onto the blade; switching on again while shown changes
// nothing; switching off hides it at once; the next switch-on collapses every sample onto the blade
// where it is then.
TEST_F(WeaponTrailTest, ActivateCollapsesOntoTheBladeOnceAndDeactivateHides) {
  MoveBlade(Vector3(2.0f, 0.0f, 0.0f));
  trail->Activate();
  EXPECT_TRUE(trail->active);
  EXPECT_TRUE(trail->gameObject().activeSelf());
  EXPECT_TRUE(CollapsedAt(Vector3(2.0f, 0.0f, 0.0f)));

  MoveBlade(Vector3(5.0f, 3.0f, 0.0f));
  trail->Activate();
  EXPECT_TRUE(CollapsedAt(Vector3(2.0f, 0.0f, 0.0f)));

  trail->Deactivate();
  EXPECT_FALSE(trail->active);
  EXPECT_FALSE(trail->gameObject().activeSelf());

  trail->elements.resize(4);
  trail->Activate();
  EXPECT_EQ(trail->elements.size(), 4u);
  EXPECT_TRUE(CollapsedAt(Vector3(5.0f, 3.0f, 0.0f)));
}

// A trail whose blade end is missing cannot start: it stays hidden and off.
TEST_F(WeaponTrailTest, ATrailWithoutItsBladeStaysOff) {
  trail->endPoint = {};
  EXPECT_THROW(trail->Activate(), ScriptError);
  EXPECT_FALSE(trail->active);
  EXPECT_FALSE(trail->gameObject().activeSelf());
}

}  // namespace
}  // namespace vg::test
