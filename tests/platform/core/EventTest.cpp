#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class EventTest : public EngineTest {};

struct Listener : MonoBehaviour {
  std::vector<int>* calls = nullptr;
  void OnValue(int v) { calls->push_back(v); }
  void OnValueTimesTen(int v) { calls->push_back(v * 10); }
};

TEST_F(EventTest, HandlersRunInOrderDuplicatesCountAndRemoveTakesOneOccurrence) {
  std::vector<int> calls;
  Event<int> event;
  Ref<Listener> listener = Spawn<Listener>();
  listener->calls = &calls;
  event.Add(listener.get(), &Listener::OnValue);
  event.Add(listener.get(), &Listener::OnValueTimesTen);
  event.Add(listener.get(), &Listener::OnValue);
  event.Raise(1);
  EXPECT_THAT(calls, ElementsAre(1, 10, 1));
  EXPECT_TRUE(event.Remove(listener.get(), &Listener::OnValue));
  calls.clear();
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre(2, 20));
  EXPECT_TRUE(event.Remove(listener.get(), &Listener::OnValue));
  EXPECT_FALSE(event.Remove(listener.get(), &Listener::OnValue));
  EXPECT_EQ(event.count(), 1);
}

TEST_F(EventTest, ARaiseRunsOverASnapshotSoHandlersMayChangeTheList) {
  std::vector<std::string> calls;
  Event<> event;
  int second = 0;
  event.Add([&] {
    calls.push_back("first");
    event.RemoveToken(second);
    event.Add([&] { calls.push_back("added"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("first", "second"));
  calls.clear();
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(EventTest, HandlersBoundToADeadComponentAreSkippedAndErrorsAreLogged) {
  std::vector<int> calls;
  Event<int> event("changed");
  Ref<Listener> listener = Spawn<Listener>();
  listener->calls = &calls;
  event.Add(listener.get(), &Listener::OnValue);
  event.Add([](int) { throw ScriptError("boom"); });
  event.Add([&](int v) { calls.push_back(-v); });
  Object::DestroyImmediate(listener);
  event.Raise(3);
  EXPECT_THAT(calls, ElementsAre(-3));
  EXPECT_EQ(log().Count(LogLevel::Error, "changed: boom"), 1);
}

TEST_F(EventTest, SubscribingFromOtherThreadsIsSafe) {
  Event<> event;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&event] {
      for (int i = 0; i < 200; ++i) {
        const int token = event.Add([] {});
        if (i % 2 == 0) event.RemoveToken(token);
      }
    });
  }
  for (int i = 0; i < 100; ++i) event.Raise();
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(event.count(), 400);
}

}  // namespace
}  // namespace vg::test
