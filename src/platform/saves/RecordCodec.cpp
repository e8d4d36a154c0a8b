#include "platform/saves/RecordCodec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/ClassInfo.h"
#include "platform/core/Color.h"
#include "platform/core/JsonText.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace vg::saves {
namespace {

using nlohmann::json;

// Where a value sits in the record ("SaveData.items[2].count"), spelled out only when something fails.
struct Where {
  const Where* parent = nullptr;
  std::string_view name;
  std::size_t index = 0;
  bool isIndex = false;

  Where Field(std::string_view field) const { return {this, field, 0, false}; }
  Where At(std::size_t i) const { return {this, {}, i, true}; }
  std::string Text() const {
    std::string text = parent != nullptr ? parent->Text() : std::string();
    if (isIndex) return text + "[" + std::to_string(index) + "]";
    return text.empty() ? std::string(name) : text + "." + std::string(name);
  }
};

[[noreturn]] void Fail(const Where& where, const std::string& what) {
  throw RecordError(where.Text() + ": " + what);
}

// The float members of the small value types, in their order.
std::array<float*, 2> Members(Vector2& v) { return {&v.x, &v.y}; }
std::array<float*, 3> Members(Vector3& v) { return {&v.x, &v.y, &v.z}; }
std::array<float*, 4> Members(Vector4& v) { return {&v.x, &v.y, &v.z, &v.w}; }
std::array<float*, 4> Members(Quaternion& q) { return {&q.x, &q.y, &q.z, &q.w}; }
std::array<float*, 4> Members(Color& c) { return {&c.r, &c.g, &c.b, &c.a}; }
std::array<float*, 4> Members(Rect& r) { return {&r.x, &r.y, &r.width, &r.height}; }

float DecodeFloat(const json& value, const Where& where) {
  if (!value.is_number_unsigned() || value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
    Fail(where, "not a float bit pattern");
  }
  return std::bit_cast<float>(static_cast<uint32_t>(value.get<uint64_t>()));
}

int64_t DecodeInteger(const json& value, int64_t lowest, int64_t highest, const Where& where) {
  if (!value.is_number_integer()) Fail(where, "not an integer");
  if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(highest)
                                 : value.get<int64_t>() < lowest || value.get<int64_t>() > highest) {
    Fail(where, "out of range");
  }
  return value.get<int64_t>();
}

int DecodeInt(const json& value, const Where& where) {
  return static_cast<int>(
      DecodeInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where));
}

const std::string& Bounded(const std::string& text, const Where& where) {
  if (text.size() > RecordCodec::kLongestText)
    Fail(where, fmt::format("a text of {} bytes, more than the {} a save may hold", text.size(),
                            RecordCodec::kLongestText));
  return text;
}

void WriteBits(std::string& out, float f) {
  fmt::format_to(std::back_inserter(out), "{}", std::bit_cast<uint32_t>(f));
}

template <class V>
void WriteFloats(std::string& out, const void* value) {
  char separator = '[';
  for (const float* f : Members(*const_cast<V*>(static_cast<const V*>(value)))) {
    out += separator;
    WriteBits(out, *f);
    separator = ',';
  }
  out += ']';
}

template <class V>
void DecodeFloats(const json& in, void* value, const Where& where) {
  auto members = Members(*static_cast<V*>(value));
  if (!in.is_array() || in.size() != members.size())
    Fail(where, "not " + std::to_string(members.size()) + " floats");
  for (std::size_t i = 0; i < members.size(); ++i) *members[i] = DecodeFloat(in[i], where);
}

void WriteRecord(std::string& out, const ClassInfo& type, const void* record, const Where& where);

void WriteValue(std::string& out, const TypeDesc& type, const void* value, const Where& where) {
  auto number = [&out](auto n) { fmt::format_to(std::back_inserter(out), "{}", n); };
  switch (type.kind) {
    case TypeKind::Bool:
      out += *static_cast<const bool*>(value) ? "true" : "false";
      return;
    case TypeKind::Int:
      return number(*static_cast<const int*>(value));
    case TypeKind::Int64:
      return number(*static_cast<const std::int64_t*>(value));
    case TypeKind::UInt:
      return number(*static_cast<const unsigned*>(value));
    case TypeKind::Float:
      return WriteBits(out, *static_cast<const float*>(value));
    case TypeKind::String:
      return JsonText::Write(out, Bounded(*static_cast<const std::string*>(value), where));
    case TypeKind::OptString: {
      const auto& text = *static_cast<const std::optional<std::string>*>(value);
      if (text) return JsonText::Write(out, Bounded(*text, where));
      out += "null";
      return;
    }
    case TypeKind::Enum:
      return number(type.enumGet(value));
    case TypeKind::Vector2:
      return WriteFloats<Vector2>(out, value);
    case TypeKind::Vector3:
      return WriteFloats<Vector3>(out, value);
    case TypeKind::Vector4:
      return WriteFloats<Vector4>(out, value);
    case TypeKind::Quaternion:
      return WriteFloats<Quaternion>(out, value);
    case TypeKind::Color:
      return WriteFloats<Color>(out, value);
    case TypeKind::Rect:
      return WriteFloats<Rect>(out, value);
    case TypeKind::LayerMask:
      return number(static_cast<const LayerMask*>(value)->value);
    case TypeKind::List: {
      void* list = const_cast<void*>(value);
      const std::size_t size = type.listSize(value);
      out += '[';
      for (std::size_t i = 0; i < size; ++i) {
        if (i > 0) out += ',';
        WriteValue(out, *type.element, type.listAt(list, i), where.At(i));
      }
      out += ']';
      return;
    }
    case TypeKind::Record:
      return WriteRecord(out, *type.record(), value, where);
    case TypeKind::Ref:
    case TypeKind::AnimationCurve:
    case TypeKind::Gradient:
      break;
  }
  Fail(where, std::string(type.name) + " cannot be kept in a save file");
}

void WriteRecord(std::string& out, const ClassInfo& type, const void* record, const Where& where) {
  char separator = '{';
  for (const FieldInfo& field : type.fields) {
    out += separator;
    JsonText::Write(out, field.name);
    out += ':';
    WriteValue(out, *field.type, field.address(const_cast<void*>(record)), where.Field(field.name));
    separator = ',';
  }
  if (separator == '{') out += '{';
  out += '}';
}

void DecodeRecord(const ClassInfo& type, const json& in, void* record, const Where& where);

void DecodeValue(const TypeDesc& type, const json& in, void* value, const Where& where) {
  switch (type.kind) {
    case TypeKind::Bool:
      if (!in.is_boolean()) Fail(where, "not true or false");
      *static_cast<bool*>(value) = in.get<bool>();
      return;
    case TypeKind::Int:
      *static_cast<int*>(value) = DecodeInt(in, where);
      return;
    case TypeKind::Int64:
      *static_cast<std::int64_t*>(value) = DecodeInteger(in, std::numeric_limits<std::int64_t>::min(),
                                                         std::numeric_limits<std::int64_t>::max(), where);
      return;
    case TypeKind::UInt:
      *static_cast<unsigned*>(value) =
          static_cast<unsigned>(DecodeInteger(in, 0, std::numeric_limits<unsigned>::max(), where));
      return;
    case TypeKind::Float:
      *static_cast<float*>(value) = DecodeFloat(in, where);
      return;
    case TypeKind::String:
      if (!JsonText::Decode(in, *static_cast<std::string*>(value))) Fail(where, "not a text");
      Bounded(*static_cast<std::string*>(value), where);
      return;
    case TypeKind::OptString: {
      auto& text = *static_cast<std::optional<std::string>*>(value);
      if (in.is_null()) {
        text.reset();
      } else if (!JsonText::Decode(in, text.emplace())) {
        Fail(where, "not a text or null");
      } else {
        Bounded(*text, where);
      }
      return;
    }
    case TypeKind::Enum:
      type.enumSet(value, DecodeInt(in, where));
      return;
    case TypeKind::Vector2:
      return DecodeFloats<Vector2>(in, value, where);
    case TypeKind::Vector3:
      return DecodeFloats<Vector3>(in, value, where);
    case TypeKind::Vector4:
      return DecodeFloats<Vector4>(in, value, where);
    case TypeKind::Quaternion:
      return DecodeFloats<Quaternion>(in, value, where);
    case TypeKind::Color:
      return DecodeFloats<Color>(in, value, where);
    case TypeKind::Rect:
      return DecodeFloats<Rect>(in, value, where);
    case TypeKind::LayerMask:
      static_cast<LayerMask*>(value)->value = DecodeInt(in, where);
      return;
    case TypeKind::List:
      if (!in.is_array()) Fail(where, "not a list");
      type.listResize(value, in.size());
      for (std::size_t i = 0; i < in.size(); ++i) {
        DecodeValue(*type.element, in[i], type.listAt(value, i), where.At(i));
      }
      return;
    case TypeKind::Record:
      return DecodeRecord(*type.record(), in, value, where);
    case TypeKind::Ref:
    case TypeKind::AnimationCurve:
    case TypeKind::Gradient:
      break;
  }
  Fail(where, std::string(type.name) + " cannot be kept in a save file");
}

void DecodeRecord(const ClassInfo& type, const json& in, void* record, const Where& where) {
  if (!in.is_object()) Fail(where, "not a record");
  for (const FieldInfo& field : type.fields) {
    const auto it = in.find(field.name);
    if (it != in.end()) DecodeValue(*field.type, *it, field.address(record), where.Field(field.name));
  }
}

}  // namespace

void RecordCodec::Encode(const ClassInfo& type, const void* record, std::string& out) {
  WriteRecord(out, type, record, Where{nullptr, type.name});
}

void RecordCodec::Decode(const ClassInfo& type, const json& json, void* record) {
  DecodeRecord(type, json, record, Where{nullptr, type.name});
}

}  // namespace vg::saves
