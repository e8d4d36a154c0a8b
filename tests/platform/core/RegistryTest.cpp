#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

class RegistryTest : public EngineTest {};

enum class Mode { Idle, Chase };

struct Record {
  static void Reflect(ClassBuilder<Record>& c) {
    c.Field("amount", &Record::amount);
    c.Field("target", &Record::target);
  }
  float amount = 1.0f;
  Ref<GameObject> target;
};

class Configured : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Configured>& c) {
    c.Field("speed", &Configured::speed);
    c.Field("label", &Configured::label);
    c.Field("nullable", &Configured::nullable);
    c.Field("mode", &Configured::mode);
    c.Field("records", &Configured::records);
    c.Field("offset", &Configured::offset);
    c.Field("lane0", &Configured::lanes, 0);
    c.Field("lane1", &Configured::lanes, 1);
  }
  float speed = 2.0f;
  std::string label;
  std::optional<std::string> nullable;
  Mode mode = Mode::Idle;
  std::vector<Record> records;
  Vector3 offset;
  std::array<std::vector<int>, 2> lanes;
};

class Manager : public MonoBehaviour {
 public:
  static inline Ref<Manager> instance;
  void Awake() override { instance = this; }
};

TEST_F(RegistryTest, FieldsDescribeTheirTypesAndNestedRecords) {
  const ClassInfo& info = Registry::ClassOf<Configured>();
  ASSERT_EQ(info.fields.size(), 8u);
  EXPECT_EQ(info.FindField("speed")->type->kind, TypeKind::Float);
  EXPECT_EQ(info.FindField("nullable")->type->kind, TypeKind::OptString);
  EXPECT_EQ(info.FindField("mode")->type->kind, TypeKind::Enum);
  const TypeDesc* records = info.FindField("records")->type;
  ASSERT_EQ(records->kind, TypeKind::List);
  ASSERT_EQ(records->element->kind, TypeKind::Record);
  EXPECT_EQ(records->element->record()->FindField("target")->type->kind, TypeKind::Ref);
  EXPECT_EQ(info.FindField("missing"), nullptr);

  Ref<Configured> c = Spawn<Configured>();
  float* speed = static_cast<float*>(info.FindField("speed")->address(static_cast<Object*>(c.get())));
  *speed = 7.5f;
  EXPECT_EQ(c->speed, 7.5f);
  // The elements of an array member are fields of their own.
  EXPECT_EQ(info.FindField("lane1")->type->kind, TypeKind::List);
  EXPECT_EQ(info.FindField("lane1")->address(static_cast<Object*>(c.get())), &c->lanes[1]);
}

TEST_F(RegistryTest, RegisteredNamesAndOrdersAndEntryPoints) {
  Registry::Instance().Register<Manager>("TestManager", -60);
  const ClassInfo* info = Registry::Instance().Find("TestManager");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->executionOrder, -60);
  EXPECT_TRUE(info->Has(kAwake));
  EXPECT_FALSE(info->Has(kUpdate));
  EXPECT_TRUE(info->isComponent);
  Ref<GameObject> object = GameObject::Create("A");
  EXPECT_TRUE(object->AddComponent("TestManager"));
  EXPECT_FALSE(object->AddComponent("NoSuchClass"));
  EXPECT_EQ(log().Count(LogLevel::Error, "no component class named 'NoSuchClass'"), 1);
}

TEST_F(RegistryTest, ANewEngineRunsTheStaticResets) {
  Registry::Instance().Register<Manager>("TestManager", -60).StaticReset([] { Manager::instance = {}; });
  Spawn<Manager>();
  EXPECT_TRUE(Manager::instance);
  Restart();
  EXPECT_FALSE(Manager::instance);
}

}  // namespace
}  // namespace vg::test
