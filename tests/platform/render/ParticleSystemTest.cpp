#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemTestHooks.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> System(const char* name, const Ref<Transform>& parent = {}) {
    Ref<ParticleSystem> system = Spawn<ParticleSystem>(name, parent);
    system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // added systems play on awake
    return system;
  }
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenUnlessToldNot) {
  Ref<ParticleSystem> root = System("Burst");
  Ref<ParticleSystem> child = System("Sparks", Ref<Transform>(&root->transform()));
  Ref<ParticleSystem> grandchild = System("Smoke", Ref<Transform>(&child->transform()));
  Ref<ParticleSystem> hidden = System("Hidden", Ref<Transform>(&root->transform()));
  hidden->gameObject().SetActive(false);

  root->Play(false);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  EXPECT_FALSE(hidden->isPlaying()) << "an inactive system does not play";
  const int plays = root->playCount();
  root->Play();
  EXPECT_EQ(root->playCount(), plays) << "a playing system goes on";
  root->Stop();
  EXPECT_TRUE(root->isStopped());
  EXPECT_TRUE(grandchild->isStopped());
}

TEST_F(ParticleSystemTest, MainModuleDurationLoopPrewarmAndEmission) {
  Ref<ParticleSystem> system = System("Fountain");
  system->main().SetLoop(false);
  system->main().SetDuration(0.5f);
  system->SetEmissionRate(20.0f);
  system->Play();
  Frames(16, kFrame);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 5);
  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
  Frames(16, kFrame);
  EXPECT_FALSE(system->isPlaying()) << "it stops at its duration";
  EXPECT_EQ(system->particleCount(), 5) << "emitted from the Clear to the end";

  system->main().SetLoop(true);
  system->main().SetPrewarm(true);
  system->main().SetStartColor(Color::red());
  system->Play();
  EXPECT_EQ(system->particleCount(), 10) << "prewarmed by one duration";
  EXPECT_EQ(system->main().startColor(), Color::red());
  Frames(64, kFrame);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FLOAT_EQ(system->time(), 0.0f) << "two whole cycles later";
}

class ParticleHit : public MonoBehaviour {
 public:
  void OnParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
  std::vector<std::string> hits;
};

TEST_F(ParticleSystemTest, ATestDeliversAParticleCollisionToBothSides) {
  Ref<ParticleSystem> system = System("Flames");
  Ref<ParticleHit> onSystem = system->gameObject().AddComponent<ParticleHit>();
  Ref<ParticleHit> onTarget = Spawn<ParticleHit>("Enemy");
  ParticleSystemTestHooks::InjectParticleCollision(system, Ref<GameObject>(&onTarget->gameObject()));
  EXPECT_EQ(onSystem->hits, std::vector<std::string>{"Enemy"});
  EXPECT_EQ(onTarget->hits, std::vector<std::string>{"Flames"});
}

}  // namespace
}  // namespace vg::test
