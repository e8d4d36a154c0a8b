#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

// The detail option switches the lights under the "Detail" child of each room's extras.
class DetailOptionTest : public GameFlowTest {
 protected:
  std::vector<bool> LightsOn() const {
    std::vector<bool> on;
    for (const Ref<Light>& light : level.detailLights) on.push_back(light->enabled());
    return on;
  }
};

TEST_F(DetailOptionTest, ShownExtrasFollowTheStoredOption) {
  struct Case {
    int scene;
    int option;
    std::vector<bool> lights;
  };
  // Current room 0: rooms 0 and 1 are shown, 2 and 3 hidden (their detail off whatever the option).
  for (const Case& c : {Case{3, 0, {false, false, false, false}}, Case{3, 1, {true, true, false, false}},
                        Case{18, 1, {true, true, false, false}}, Case{5, 0, {true, true, true, true}}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", option " << c.option);
    PlayerPrefs::SetInt(OptionsMenu::kDetailKey, c.option);
    Session(c.scene, 1);
    Load(c.scene);
    EXPECT_TRUE(ExtrasOn(0));
    EXPECT_TRUE(ExtrasOn(1));
    EXPECT_EQ(LightsOn(), c.lights);
    EndSession();
  }
}

TEST_F(DetailOptionTest, SetToggleNeedsTheDetailChildInSecondPlace) {
  Load(3);
  Ref<Transform> detail = level.rooms[0]->extras->transform().GetChild(1);
  const Ref<OptionsMenu> menu = level.hud->GetComponent<OptionsMenu>();
  menu->SetToggle(0, false);
  EXPECT_FALSE(level.detailLights[0]->enabled());

  detail->SetName("Other");
  menu->SetToggle(0, true);
  EXPECT_FALSE(level.detailLights[0]->enabled());

  detail->SetName("Detail");
  menu->detailComponentType = "AudioSource";  // another kind of behaviour counts as detail
  menu->SetToggle(0, true);
  EXPECT_FALSE(level.detailLights[0]->enabled());

  menu->detailComponentType = "Light";
  menu->SetToggle(9, true);  // no such room
  menu->SetToggle(0, true);
  EXPECT_TRUE(level.detailLights[0]->enabled());
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
