#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class MessagingTest : public TracedEngineTest {};

class Receiver : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Receiver>& c) {
    c.Method("Ping", &Receiver::Ping);
    c.Method("Hit", &Receiver::Hit);
    c.Method("Say", &Receiver::Say);
    c.Method("Follow", &Receiver::Follow);
    c.Method("Fail", &Receiver::Fail);
    c.Method("Tick", &Receiver::Tick);
  }
  void Ping() { Trace().push_back(name() + " ping"); }
  void Hit(int damage) { Trace().push_back(name() + " hit " + std::to_string(damage)); }
  void Say(const std::string& text) { Trace().push_back(name() + " says " + text); }
  void Follow(Ref<Transform> target) {
    Trace().push_back(name() + " follows " + (target ? target->name() : "none"));
  }
  void Fail() { throw ScriptError("bad index"); }
  void Tick() { Trace().push_back(name() + " tick " + std::to_string(Time::frameCount())); }
};

class SecondReceiver : public Receiver {
 public:
  static void Reflect(ClassBuilder<SecondReceiver>& c) {
    c.Inherit<Receiver>();
    c.Method("Ping", &SecondReceiver::PingTwice);
  }
  void PingTwice() { Trace().push_back(name() + " ping ping"); }
};

TEST_F(MessagingTest, SendMessageCallsEveryComponentWithTheMethodInOrder) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  a->gameObject().AddComponent<SecondReceiver>();
  a->SendMessage("Ping");
  a->SendMessage("Hit", 4);
  a->SendMessage("Follow", Ref<Object>(&a->transform()));
  EXPECT_THAT(Trace(),
              ElementsAre("A ping", "A ping ping", "A hit 4", "A hit 4", "A follows A", "A follows A"));
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

TEST_F(MessagingTest, MissingReceiversAndWrongArgumentTypes) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  a->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
  a->SendMessage("Nobody");
  EXPECT_EQ(log().Count(LogLevel::Error, "SendMessage Nobody has no receiver"), 1);
  a->SendMessage("Hit", 2.5f);
  a->SendMessage("Follow", Ref<Object>(&a->gameObject()));  // a GameObject is not a Transform
  EXPECT_EQ(log().Count(LogLevel::Error, "Receiver.Hit: cannot be called with an argument of type float"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "Receiver.Follow: cannot be called with an argument of type object"),
            1);
  a->SendMessage("Ping", 7);  // a method without a parameter ignores the value
  a->SendMessage("Follow", Ref<Object>());
  EXPECT_THAT(Trace(), ElementsAre("A ping", "A follows none"));
}

TEST_F(MessagingTest, ErrorsInsideAReceiverAreLoggedAndInactiveObjectsGetNoMessages) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  a->SendMessage("Fail");
  EXPECT_EQ(log().Count(LogLevel::Error, "Receiver.Fail: bad index"), 1);
  a->gameObject().SetActive(false);
  a->SendMessage("Ping", SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(MessagingTest, BroadcastReachesActiveDescendants) {
  Ref<Receiver> root = Spawn<Receiver>("Root");
  Spawn<Receiver>("Child", &root->transform());
  Ref<Receiver> off = Spawn<Receiver>("Off", &root->transform());
  off->gameObject().SetActive(false);
  root->gameObject().BroadcastMessage("Ping");
  EXPECT_THAT(Trace(), ElementsAre("Root ping", "Child ping"));
}

TEST_F(MessagingTest, InvokeFiresInDueOrderThenScheduleOrderAndNeverInTheSameFrame) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  Ref<Receiver> b = Spawn<Receiver>("B");
  b->Invoke("Tick", 0.04f);
  a->Invoke("Tick", 0.04f);
  a->Invoke("Ping", 0.02f);
  b->Invoke("Ping", 0.0f);
  EXPECT_TRUE(a->IsInvoking("Tick"));
  EXPECT_FALSE(a->IsInvoking("Hit"));
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("B ping", "A ping", "B tick 2", "A tick 2"));
  EXPECT_FALSE(a->IsInvoking());
}

TEST_F(MessagingTest, InvokeReachesDisabledAndInactiveButNotDestroyedComponents) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  Ref<Receiver> b = Spawn<Receiver>("B");
  Ref<Receiver> c = Spawn<Receiver>("C");
  a->Invoke("Ping", 0.04f);
  b->Invoke("Ping", 0.04f);
  c->Invoke("Ping", 0.04f);
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  Object::Destroy(c);  // gone at the end of the first frame, before the call is due
  Frames(3);
  EXPECT_THAT(Trace(), ElementsAre("A ping", "B ping"));
}

TEST_F(MessagingTest, InvokeRepeatingAndCancel) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  a->InvokeRepeating("Tick", 0.02f, 0.04f);
  Frames(5);
  EXPECT_THAT(Trace(), ElementsAre("A tick 1", "A tick 3", "A tick 5"));
  a->CancelInvoke("Tick");
  Frames(4);
  EXPECT_EQ(Trace().size(), 3u);
  a->Invoke("Nothing", 0.1f);  // unknown names do nothing
  EXPECT_FALSE(a->IsInvoking());
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(MessagingTest, InvokeCountsScaledTime) {
  Ref<Receiver> a = Spawn<Receiver>("A");
  Time::SetTimeScale(0.0001f);
  a->Invoke("Ping", 0.1f);
  Frames(100);
  EXPECT_TRUE(Trace().empty()) << "paused: 0.1 s takes 1000 real seconds";
  Time::SetTimeScale(1.0f);
  Frames(5);
  EXPECT_THAT(Trace(), ElementsAre("A ping"));
}

// Routines reached by name: each call starts one, its first step at once.
class RoutineReceiver : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RoutineReceiver>& c) {
    c.Coroutine("Blink", &RoutineReceiver::Blink);
    c.Coroutine("Shake", &RoutineReceiver::Shake);
  }
  Coroutine Blink() {
    Trace().push_back("blink on");
    co_await NextFrame{};
    Trace().push_back("blink off");
  }
  Coroutine Shake(int times) {
    Trace().push_back("shake " + std::to_string(times));
    co_return;
  }
};

TEST_F(MessagingTest, SendMessageInvokeAndAnimationEventsStartARoutineTheyName) {
  Ref<RoutineReceiver> receiver = Spawn<RoutineReceiver>("R");
  Ref<Animator> animator = receiver->gameObject().AddComponent<Animator>();
  receiver->SendMessage("Blink");
  receiver->SendMessage("Shake", 3);
  EXPECT_THAT(Trace(), ElementsAre("blink on", "shake 3"));
  EXPECT_EQ(receiver->runningCoroutineCount(), 1);
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("blink on", "shake 3", "blink off"));
  Trace().clear();
  receiver->Invoke("Blink", 0.02f);
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("blink on"));
  Trace().clear();
  animator->FireEvent("Shake", 2);
  EXPECT_THAT(Trace(), ElementsAre("shake 2"));
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

}  // namespace
}  // namespace vg::test
