#include <string>

#include <gtest/gtest.h>

#include "levels/HintZoneTrigger.h"
#include "levels/PlayerTriggeredEnabler.h"
#include "levels/TagFlagTrigger.h"
#include "levels/ZoneFlagTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PlayerEquipment.h"
#include "services/PreferenceKeys.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

class AreaTriggersTest : public GameFlowTest {
 protected:
  template <class T>
  Ref<T> Zone(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<BoxCollider>()->SetIsTrigger(true);
    return object->AddComponent<T>();
  }

  void LoadLevel(const std::function<void()>& extra = {}) {
    Load(3, {.extra = extra});
    playerCollider = level.player->GetComponent<CapsuleCollider>();
    player = PlayerController::instance;
  }

  // A collider that is not the player's.
  Ref<BoxCollider> Other(const char* tag) {
    const Ref<GameObject> object = GameObject::Create("Crate");
    object->SetTag(tag);
    return object->AddComponent<BoxCollider>();
  }

  Ref<GameObject> HintPanel() const { return At(level.hud->panels, HudMenuManager::kTwoWayHintPanel); }
  bool HintChild(int i) const { return HintPanel()->transform().GetChild(i)->gameObject().activeSelf(); }

  Ref<CapsuleCollider> playerCollider;
  Ref<PlayerController> player;
};

TEST_F(AreaTriggersTest, AZoneFlagFollowsTheTaggedCollidersOfItsKind) {
  LoadLevel();
  const Ref<ZoneFlagTrigger> zone = Zone<ZoneFlagTrigger>("Zone");
  zone->zoneKind = 2;
  zone->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(player->zoneFlags, (std::array<bool, 4>{false, false, true, false}));
  player->zoneFlags[2] = false;
  zone->OnTriggerStay(*playerCollider);
  EXPECT_TRUE(player->zoneFlags[2]);
  zone->OnTriggerExit(*playerCollider);
  EXPECT_FALSE(player->zoneFlags[2]);

  // Another tag, or one of its own for a crate: only the crate counts then.
  const Ref<BoxCollider> crate = Other("Pushable");
  zone->OnTriggerEnter(*crate);
  EXPECT_FALSE(player->zoneFlags[2]);
  zone->zoneTag = "Pushable";
  zone->OnTriggerEnter(*playerCollider);
  EXPECT_FALSE(player->zoneFlags[2]);
  zone->OnTriggerEnter(*crate);
  EXPECT_TRUE(player->zoneFlags[2]);

  for (const int kind : {-1, 4}) {
    SCOPED_TRACE(kind);
    player->zoneFlags = {};
    zone->zoneKind = kind;
    zone->OnTriggerEnter(*crate);
    EXPECT_EQ(player->zoneFlags, (std::array<bool, 4>{}));
  }
}

// Overlapping zones of one kind share the flag: leaving either clears it, though the player is still
// inside the other, until the other's next stay report raises it again.
TEST_F(AreaTriggersTest, LeavingEitherOfTwoOverlappingZonesClearsTheSharedFlag) {
  LoadLevel();
  const Ref<ZoneFlagTrigger> first = Zone<ZoneFlagTrigger>("First");
  const Ref<ZoneFlagTrigger> second = Zone<ZoneFlagTrigger>("Second");
  first->zoneKind = second->zoneKind = 1;
  first->OnTriggerEnter(*playerCollider);
  second->OnTriggerEnter(*playerCollider);
  first->OnTriggerExit(*playerCollider);
  EXPECT_FALSE(player->zoneFlags[1]);
  second->OnTriggerStay(*playerCollider);
  EXPECT_TRUE(player->zoneFlags[1]);
}

TEST_F(AreaTriggersTest, TheEnergyZoneGivesFiveEachEntryInModeZeroOnly) {
  struct Case {
    const char* name;
    int mode;
    float start;
    float after;  // of 20 at most
    bool otherTag = false;
  };
  const Case cases[] = {
      {.name = "mode 0", .mode = 0, .start = 3.0f, .after = 8.0f},
      {.name = "mode 0, near the maximum", .mode = 0, .start = 18.0f, .after = 20.0f},
      {.name = "mode 1", .mode = 1, .start = 3.0f, .after = 3.0f},
      {.name = "mode 0, another collider", .mode = 0, .start = 3.0f, .after = 3.0f, .otherTag = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel();
    PlayerEquipment& equipment = *PlayerEquipment::instance;
    equipment.maxEnergy = 20.0f;
    equipment.energy = c.start;
    const Ref<TagFlagTrigger> zone = Zone<TagFlagTrigger>("Energy");
    zone->energyMode = c.mode;
    zone->OnTriggerEnter(c.otherTag ? static_cast<Collider&>(*Other("Enemy")) : *playerCollider);
    EXPECT_EQ(equipment.energy, c.after);
  }
}

TEST_F(AreaTriggersTest, TheHintShowsWhileThePlayerSlidesDownAWallInside) {
  LoadLevel();
  const Ref<HintZoneTrigger> hint = Zone<HintZoneTrigger>("Hint");
  Frame(kFrame);
  struct Step {
    const char* name;
    bool sliding, wallOnRight;
    bool shown, first;
  };
  const Step steps[] = {
      {.name = "sliding, wall on the right",
       .sliding = true,
       .wallOnRight = true,
       .shown = true,
       .first = true},
      {.name = "sliding, wall on the left",
       .sliding = true,
       .wallOnRight = false,
       .shown = true,
       .first = false},
      {.name = "not sliding", .sliding = false, .wallOnRight = true, .shown = false, .first = false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    player->isWallSliding = s.sliding;
    player->wallOnRight = s.wallOnRight;
    hint->OnTriggerStay(*playerCollider);
    EXPECT_EQ(HintPanel()->activeSelf(), s.shown);
    EXPECT_EQ(HintChild(0), s.first);
    EXPECT_EQ(HintChild(1), !s.first);
  }
  player->isWallSliding = true;
  hint->OnTriggerStay(*playerCollider);
  hint->OnTriggerExit(*playerCollider);
  EXPECT_FALSE(HintPanel()->activeSelf());
}

TEST_F(AreaTriggersTest, TheHintIsGoneOnceScene3sExitHasBeenReached) {
  for (const bool reached : {false, true}) {
    SCOPED_TRACE(reached);
    SaveManager::current = SaveData{};
    SaveManager::current.stageCompleted3 = reached;
    Ref<HintZoneTrigger> hint;
    LoadLevel([&] { hint = Zone<HintZoneTrigger>("Hint"); });
    EXPECT_EQ(hint->gameObject().activeSelf(), !reached);
  }
}

// The animation runs only at quality 4, and a quality changed inside counts from the next entry.
TEST_F(AreaTriggersTest, TheEnablerAnimatesOnlyAtTopQualityFromTheNextEntry) {
  Ref<PlayerTriggeredEnabler> enabler;
  LoadLevel([&] {
    enabler = Zone<PlayerTriggeredEnabler>("Windmill");
    enabler->gameObject().AddComponent<Animator>();
  });
  const Ref<Animator> animator = enabler->GetComponent<Animator>();
  EXPECT_FALSE(animator->enabled());
  SaveManager::SetPref(PreferenceKeys::kQuality, 3, PreferenceKeys::kIntTag);
  enabler->OnTriggerEnter(*playerCollider);
  EXPECT_FALSE(animator->enabled());
  SaveManager::SetPref(PreferenceKeys::kQuality, 4, PreferenceKeys::kIntTag);
  EXPECT_FALSE(animator->enabled());
  enabler->OnTriggerExit(*playerCollider);
  EXPECT_FALSE(animator->enabled());
  enabler->OnTriggerEnter(*Other("Enemy"));
  EXPECT_FALSE(animator->enabled());
  enabler->OnTriggerEnter(*playerCollider);
  EXPECT_TRUE(animator->enabled());
  enabler->OnTriggerExit(*playerCollider);
  EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace vg::test
