// The save-file reader over any bytes. The first byte chooses what the rest is: a whole file, or the
// record's JSON behind a sound header (so the fuzzer reaches the field decoding without having to find
// checksums). It must never crash, and a record it accepts must come back the same through a save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/saves/SaveFile.h"

namespace {

enum class Kind { A, B = 5 };

struct Item {
  int count = 0;
  std::string name;
  std::vector<float> weights;
  static void Reflect(vg::ClassBuilder<Item>& c) {
    c.Field("count", &Item::count);
    c.Field("name", &Item::name);
    c.Field("weights", &Item::weights);
  }
};

struct Record {
  bool flag = false;
  int number = 0;
  unsigned count = 0;
  float ratio = 0.0f;
  std::string text;
  std::optional<std::string> label;
  Kind kind = Kind::A;
  vg::Vector3 position;
  vg::Quaternion rotation;
  vg::Color color;
  vg::Rect rect;
  vg::LayerMask mask;
  std::vector<int> numbers;
  Item item;
  std::vector<Item> items;
  static void Reflect(vg::ClassBuilder<Record>& c) {
    c.Field("flag", &Record::flag);
    c.Field("number", &Record::number);
    c.Field("count", &Record::count);
    c.Field("ratio", &Record::ratio);
    c.Field("text", &Record::text);
    c.Field("label", &Record::label);
    c.Field("kind", &Record::kind);
    c.Field("position", &Record::position);
    c.Field("rotation", &Record::rotation);
    c.Field("color", &Record::color);
    c.Field("rect", &Record::rect);
    c.Field("mask", &Record::mask);
    c.Field("numbers", &Record::numbers);
    c.Field("item", &Record::item);
    c.Field("items", &Record::items);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const vg::ClassInfo& type = vg::Registry::ClassOf<Record>();
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file =
      data[0] % 2 == 0 ? std::string(rest) : vg::saves::SaveFile::Compose(type.name, rest);
  Record record;
  std::string error;
  if (!vg::saves::SaveFile::Decode(file, type, &record, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();  // one line, always
    return 0;
  }
  const std::string written = vg::saves::SaveFile::Encode(type, &record);
  Record again;
  if (!vg::saves::SaveFile::Decode(written, type, &again, error) ||
      vg::saves::SaveFile::Encode(type, &again) != written) {
    std::abort();
  }
  return 0;
}
