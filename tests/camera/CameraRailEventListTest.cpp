#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailEvent.h"
#include "camera/rails/CameraRailEventList.h"
#include "platform/core/Registry.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using EventType = CameraRailEvent::CameraRailEventType;
using ArgumentType = CameraRailEvent::CameraRailEventArgumentType;

// Notes every message it receives, with its argument.
class RailMessageReceiver : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RailMessageReceiver>& c) {
    c.Method("Plain", &RailMessageReceiver::Plain);
    c.Method("Number", &RailMessageReceiver::Number);
    c.Method("Whole", &RailMessageReceiver::Whole);
    c.Method("Words", &RailMessageReceiver::Words);
  }
  void Plain() { received.push_back("Plain"); }
  void Number(float value) { received.push_back(fmt::format("Number {}", value)); }
  void Whole(int value) { received.push_back(fmt::format("Whole {}", value)); }
  void Words(std::string text) { received.push_back("Words " + text); }
  std::vector<std::string> received;
};

class CameraRailEventListTest : public GameTest {
 protected:
  void RegisterClasses() override {
    GameTest::RegisterClasses();
    Registry::Instance().Register<RailMessageReceiver>("RailMessageReceiver");
  }
  void SetUp() override {
    GameTest::SetUp();
    Fresh();
  }
  // A new rail, list and receiver.
  void Fresh() {
    reached.clear();
    rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
    list = rail->eventList();
    list->EventReached.Add([this](const std::string& name) { reached.push_back(name); });
    receiver = Spawn<RailMessageReceiver>("Receiver");
  }
  Ref<CameraRailEvent> Event(float p, EventType type = EventType::ListEvent) {
    return KeyAt<CameraRailEvent>(*list, p, [type](CameraRailEvent& k) { k.eventType = type; });
  }
  Ref<CameraRailEvent> Message(float p, std::string method, ArgumentType type, std::string argument) {
    Ref<CameraRailEvent> key = Event(p, EventType::Message);
    key->target = Ref<GameObject>(&receiver->gameObject());
    key->methodName = std::move(method);
    key->argumentType = type;
    key->argument = std::move(argument);
    return key;
  }
  void Steps(std::initializer_list<float> steps) {
    for (const float p : steps) list->CheckEvents(p);
  }

  Ref<CameraRailPath> rail;
  Ref<CameraRailEventList> list;
  Ref<RailMessageReceiver> receiver;
  std::vector<std::string> reached;
};

TEST_F(CameraRailEventListTest, AKeyActsOncePerCrossing) {
  struct Case {
    const char* name;
    float key;
    std::vector<float> steps;
    int fired;
  };
  const Case cases[] = {
      {.name = "a step of exactly 0.5", .key = 0.5f, .steps = {0.25f, 0.75f}, .fired = 1},
      {.name = "a jump of 0.51", .key = 0.5f, .steps = {0.25f, 0.76f}, .fired = 0},
      {.name = "resting on the key", .key = 0.5f, .steps = {0.4f, 0.5f, 0.5f, 0.5f}, .fired = 1},
      {.name = "a key at 0 as play starts", .key = 0.0f, .steps = {0.0f, 0.0f, 0.01f, 0.02f}, .fired = 1},
      {.name = "back over the key", .key = 0.5f, .steps = {0.45f, 0.55f, 0.45f}, .fired = 2},
      {.name = "landing exactly on the key, then on", .key = 0.5f, .steps = {0.46f, 0.5f, 0.52f}, .fired = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Event(c.key);
    list->SetLastPercentage(c.steps.front());
    for (const float p : c.steps) list->CheckEvents(p);
    EXPECT_EQ(reached, std::vector<std::string>(static_cast<std::size_t>(c.fired), CameraRailEvent::kDefaultEventName));
    EXPECT_EQ(list->lastPercentage, c.steps.back());
  }
}

TEST_F(CameraRailEventListTest, MessagesCarryTheirArgumentReadWholeWithAPointAndNoGrouping) {
  Message(0.1f, "Plain", ArgumentType::None, "ignored");
  Message(0.2f, "Number", ArgumentType::Float, "1.5");
  Message(0.3f, "Whole", ArgumentType::Int, "-42");
  Message(0.4f, "Words", ArgumentType::Text, "1,5 as it is");
  Message(0.5f, "Number", ArgumentType::Nothing, "2");
  // No receiver for it: not an error.
  Message(0.6f, "Nobody", ArgumentType::None, "");
  Event(0.7f, EventType::Nothing);
  Steps({0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f});
  EXPECT_THAT(receiver->received, ElementsAre("Plain", "Number 1.5", "Whole -42", "Words 1,5 as it is"));
  EXPECT_THAT(reached, IsEmpty());
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

TEST_F(CameraRailEventListTest, AnArgumentThatDoesNotReadSendsNothing) {
  struct Case {
    ArgumentType type;
    const char* argument;
  };
  const Case cases[] = {
      {.type = ArgumentType::Int, .argument = "abc"},   {.type = ArgumentType::Int, .argument = "1.5"},
      {.type = ArgumentType::Int, .argument = ""},      {.type = ArgumentType::Float, .argument = "1,5"},
      {.type = ArgumentType::Float, .argument = "1,000.5"}, {.type = ArgumentType::Float, .argument = "2x"},
      {.type = ArgumentType::Int, .argument = "99999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Fresh();
    Ref<CameraRailEvent> key = Message(0.5f, c.type == ArgumentType::Int ? "Whole" : "Number", c.type, c.argument);
    key->customName = "Gate";
    Steps({0.45f, 0.55f});
    EXPECT_THAT(receiver->received, IsEmpty());
    EXPECT_EQ(log().Count(LogLevel::Error, "Gate"), 1) << Errors();
    log().Clear();
  }
}

TEST_F(CameraRailEventListTest, ANaNIsReportedAndStillSent) {
  Message(0.5f, "Number", ArgumentType::Float, "nan");
  Steps({0.45f, 0.55f});
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(log().Count(LogLevel::Error, "NaN"), 1) << Errors();
}

TEST_F(CameraRailEventListTest, AMissingTargetIsAnErrorNamingTheKey) {
  Ref<CameraRailEvent> named = Message(0.5f, "Plain", ArgumentType::None, "");
  named->target = {};
  named->customName = "Bridge";
  Ref<CameraRailEvent> unnamed = Message(0.6f, "Plain", ArgumentType::None, "");
  unnamed->target = {};
  Steps({0.45f, 0.65f});
  EXPECT_THAT(receiver->received, IsEmpty());
  EXPECT_EQ(log().Count(LogLevel::Error, "\"Bridge\""), 1) << Errors();
  EXPECT_EQ(log().Count(LogLevel::Error, "\"" + unnamed->pointName + "\""), 1) << Errors();
  EXPECT_THAT(unnamed->pointName, HasSubstr("Event"));
}

}  // namespace
}  // namespace vg::test
