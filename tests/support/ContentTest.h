#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetTable.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneDocument.h"
#include "support/EngineTest.h"

namespace vg::test {

enum class Mood { Calm = 0, Angry = 2 };

struct Stats {
  int hp = 0;
  float speed = 0.0f;
  static void Reflect(ClassBuilder<Stats>& c) {
    c.Field("hp", &Stats::hp);
    c.Field("speed", &Stats::speed);
  }
};

// A component with a field of every kind scene files carry.
class Gadget : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Gadget>& c);
  void Awake() override;
  void Update() override { ++updates; }

  bool flag = false;
  int count = 0;
  unsigned bits = 0;
  float ratio = 0.0f;
  std::string label;
  std::optional<std::string> note;
  Mood mood = Mood::Calm;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion q = Quaternion::identity();
  Color color;
  Rect rect;
  LayerMask layers;
  AnimationCurve curve;
  Gradient gradient;
  std::vector<int> numbers;
  std::vector<Stats> stats;
  Stats stat;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  Ref<Gadget> buddy;
  std::vector<Ref<GameObject>> others;
  Ref<AudioClip> clip;
  Ref<GameObject> prefab;

  int updates = 0;
  // What Awake saw: references are wired before any object wakes.
  bool targetSetAtAwake = false;
  static inline int awakes = 0;
};

class Marker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Marker>& c) { c.Field("index", &Marker::index); }
  int index = 0;
};

// The engine fixture with the test components registered and a content directory of its own.
class ContentTest : public EngineTest {
 protected:
  void SetUp() override;
  const std::filesystem::path& content() const { return m_content; }
  void WriteFile(const std::string& relative, std::string_view text) const;
  // Loads assets.json from the content directory; fails the test on an error.
  void LoadAssets(std::string_view assetsJson);
  // Writes an asset table of the one entry and expects loading it to fail with the fragment in the error.
  void ExpectAssetError(std::string_view entry, std::string_view fragment);
  // Parses the text as a scene file, failing the test on an error.
  SceneDocument Read(std::string_view text, std::string_view fileName = "test.scene");

 private:
  std::filesystem::path m_content;
};

}  // namespace vg::test
