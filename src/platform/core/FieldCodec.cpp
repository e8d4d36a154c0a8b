#include "platform/core/FieldCodec.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "platform/core/AnimationCurve.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Color.h"
#include "platform/core/Gradient.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Quoted.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace vg {
namespace {

using nlohmann::json;

bool Fail(std::string& error, std::string_view message) {
  error = fmt::format(": {}", message);
  return false;
}

bool CheckInteger(const json& value, long long lo, long long hi, std::string& error) {
  if (!value.is_number_integer()) return Fail(error, "expected an integer");
  if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
    return Fail(error, fmt::format("must be from {} to {}", lo, hi));
  }
  if (!value.is_number_unsigned()) {
    const long long v = value.get<long long>();
    if (v < lo || v > hi) return Fail(error, fmt::format("must be from {} to {}", lo, hi));
  }
  return true;
}

int FloatCount(TypeKind kind) {
  switch (kind) {
    case TypeKind::Vector2:
      return 2;
    case TypeKind::Vector3:
      return 3;
    default:
      return 4;  // Vector4, Quaternion, Color, Rect
  }
}

// The value types that are a few floats, through their members (never by pointer arithmetic).
void SetFloats(TypeKind kind, const float* f, void* address) {
  switch (kind) {
    case TypeKind::Vector2:
      *static_cast<Vector2*>(address) = Vector2(f[0], f[1]);
      break;
    case TypeKind::Vector3:
      *static_cast<Vector3*>(address) = Vector3(f[0], f[1], f[2]);
      break;
    case TypeKind::Vector4:
      *static_cast<Vector4*>(address) = Vector4(f[0], f[1], f[2], f[3]);
      break;
    case TypeKind::Quaternion:
      *static_cast<Quaternion*>(address) = Quaternion(f[0], f[1], f[2], f[3]);
      break;
    case TypeKind::Color:
      *static_cast<Color*>(address) = Color(f[0], f[1], f[2], f[3]);
      break;
    default:
      *static_cast<Rect*>(address) = Rect(f[0], f[1], f[2], f[3]);
      break;
  }
}

void GetFloats(TypeKind kind, const void* address, float* f) {
  auto four = [f](float a, float b, float c, float d) { f[0] = a, f[1] = b, f[2] = c, f[3] = d; };
  switch (kind) {
    case TypeKind::Vector2: {
      const auto& v = *static_cast<const Vector2*>(address);
      return four(v.x, v.y, 0, 0);
    }
    case TypeKind::Vector3: {
      const auto& v = *static_cast<const Vector3*>(address);
      return four(v.x, v.y, v.z, 0);
    }
    case TypeKind::Vector4: {
      const auto& v = *static_cast<const Vector4*>(address);
      return four(v.x, v.y, v.z, v.w);
    }
    case TypeKind::Quaternion: {
      const auto& q = *static_cast<const Quaternion*>(address);
      return four(q.x, q.y, q.z, q.w);
    }
    case TypeKind::Color: {
      const auto& c = *static_cast<const Color*>(address);
      return four(c.r, c.g, c.b, c.a);
    }
    default: {
      const auto& r = *static_cast<const Rect*>(address);
      return four(r.x, r.y, r.width, r.height);
    }
  }
}

// Arrays of the given number of floats, as in curve and gradient keys.
bool CheckKeys(const json& value, const char* key, int count, std::string& error) {
  const auto found = value.find(key);
  if (found == value.end()) return true;
  if (!found->is_array()) return Fail(error, fmt::format("{} must be an array", key));
  float scratch[5];
  for (std::size_t i = 0; i < found->size(); ++i) {
    if (!FieldCodec::ReadFloats((*found)[i], count, scratch, error)) {
      error = fmt::format(".{}[{}]{}", key, i, error);
      return false;
    }
  }
  return true;
}

bool CheckOnlyKeys(const json& value, std::initializer_list<std::string_view> keys, std::string& error) {
  for (const auto& [key, unused] : value.items()) {
    bool known = false;
    for (std::string_view allowed : keys) known = known || key == allowed;
    if (!known) return Fail(error, fmt::format("unknown key {}", Quoted(key)));
  }
  return true;
}

}  // namespace

bool FieldCodec::IsFloat(const json& value) {
  if (value.is_number()) return true;
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

float FieldCodec::ReadFloat(const json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    return text == "Infinity" ? std::numeric_limits<float>::infinity()
                              : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value.get<double>());
}

json FieldCodec::WriteFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest text of the float, as a double, prints short and reads back to the same float; when the
  // double rounding of a reader would not, the exact value is written instead.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
  *result.ptr = '\0';
  const double shortest = std::strtod(text, nullptr);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

namespace {

bool CheckFloat(const json& value, std::string& error) {
  if (!FieldCodec::IsFloat(value)) return Fail(error, "expected a number");
  // A finite number beyond the float range would silently become infinite.
  if (value.is_number() &&
      std::fabs(value.get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
    return Fail(error, "the number is out of the range of a float");
  }
  return true;
}

}  // namespace

bool FieldCodec::ReadFloats(const json& value, int count, float* out, std::string& error) {
  if (!value.is_array() || value.size() != static_cast<std::size_t>(count)) {
    return Fail(error, fmt::format("expected an array of {} numbers", count));
  }
  for (int i = 0; i < count; ++i) {
    const json& element = value[static_cast<std::size_t>(i)];
    if (!CheckFloat(element, error)) {
      error = fmt::format("[{}]{}", i, error);
      return false;
    }
    out[i] = ReadFloat(element);
  }
  return true;
}

bool FieldCodec::Check(const TypeDesc& type, const json& value, References& refs, std::string& error) {
  switch (type.kind) {
    case TypeKind::Bool:
      return value.is_boolean() || Fail(error, "expected true or false");
    case TypeKind::Int:
    case TypeKind::Enum:
    case TypeKind::LayerMask:
      return CheckInteger(value, INT_MIN, INT_MAX, error);
    case TypeKind::Int64:
      return CheckInteger(value, INT64_MIN, INT64_MAX, error);
    case TypeKind::UInt:
      return CheckInteger(value, 0, UINT_MAX, error);
    case TypeKind::Float:
      return CheckFloat(value, error);
    case TypeKind::String:
      return value.is_string() || Fail(error, "expected a string");
    case TypeKind::OptString:
      return value.is_string() || value.is_null() || Fail(error, "expected a string or null");
    case TypeKind::Vector2:
    case TypeKind::Vector3:
    case TypeKind::Vector4:
    case TypeKind::Quaternion:
    case TypeKind::Color:
    case TypeKind::Rect: {
      float scratch[4];
      return ReadFloats(value, FloatCount(type.kind), scratch, error);
    }
    case TypeKind::AnimationCurve:
      if (!value.is_object()) return Fail(error, "expected an object with \"keys\"");
      return CheckOnlyKeys(value, {"keys"}, error) && CheckKeys(value, "keys", 4, error);
    case TypeKind::Gradient: {
      if (!value.is_object()) return Fail(error, "expected an object with \"colorKeys\" and \"alphaKeys\"");
      if (!CheckOnlyKeys(value, {"mode", "colorKeys", "alphaKeys"}, error)) return false;
      if (const auto mode = value.find("mode"); mode != value.end() && *mode != "Blend" && *mode != "Fixed") {
        return Fail(error, "mode must be \"Blend\" or \"Fixed\"");
      }
      return CheckKeys(value, "colorKeys", 5, error) && CheckKeys(value, "alphaKeys", 2, error);
    }
    case TypeKind::Ref:
      return refs.Check(type, value, error);
    case TypeKind::List:
      if (!value.is_array()) return Fail(error, "expected an array");
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (!Check(*type.element, value[i], refs, error)) {
          error = fmt::format("[{}]{}", i, error);
          return false;
        }
      }
      return true;
    case TypeKind::Record: {
      if (!value.is_object()) return Fail(error, "expected an object");
      const ClassInfo& info = *type.record();
      for (const auto& [key, element] : value.items()) {
        const FieldInfo* field = info.FindField(key);
        if (field == nullptr) return Fail(error, fmt::format("{} has no field {}", info.name, Quoted(key)));
        if (!Check(*field->type, element, refs, error)) {
          error = fmt::format(".{}{}", key, error);
          return false;
        }
      }
      return true;
    }
  }
  return Fail(error, "cannot be read");
}

void FieldCodec::Read(const TypeDesc& type, const json& value, void* address, References& refs) {
  std::string unused;
  switch (type.kind) {
    case TypeKind::Bool:
      *static_cast<bool*>(address) = value.get<bool>();
      break;
    case TypeKind::Int:
      *static_cast<int*>(address) = value.get<int>();
      break;
    case TypeKind::Int64:
      *static_cast<std::int64_t*>(address) = value.get<std::int64_t>();
      break;
    case TypeKind::UInt:
      *static_cast<unsigned*>(address) = value.get<unsigned>();
      break;
    case TypeKind::Enum:
      type.enumSet(address, value.get<int>());
      break;
    case TypeKind::LayerMask:
      static_cast<LayerMask*>(address)->value = value.get<int>();
      break;
    case TypeKind::Float:
      *static_cast<float*>(address) = ReadFloat(value);
      break;
    case TypeKind::String:
      *static_cast<std::string*>(address) = value.get<std::string>();
      break;
    case TypeKind::OptString:
      if (value.is_null()) {
        static_cast<std::optional<std::string>*>(address)->reset();
      } else {
        *static_cast<std::optional<std::string>*>(address) = value.get<std::string>();
      }
      break;
    case TypeKind::Vector2:
    case TypeKind::Vector3:
    case TypeKind::Vector4:
    case TypeKind::Quaternion:
    case TypeKind::Color:
    case TypeKind::Rect: {
      float f[4] = {};
      ReadFloats(value, FloatCount(type.kind), f, unused);
      SetFloats(type.kind, f, address);
      break;
    }
    case TypeKind::AnimationCurve: {
      std::vector<Keyframe> keys;
      if (const auto found = value.find("keys"); found != value.end()) {
        for (const json& key : *found) {
          float f[4];
          ReadFloats(key, 4, f, unused);
          keys.emplace_back(f[0], f[1], f[2], f[3]);
        }
      }
      static_cast<AnimationCurve*>(address)->SetKeys(std::move(keys));
      break;
    }
    case TypeKind::Gradient: {
      auto& gradient = *static_cast<Gradient*>(address);
      std::vector<GradientColorKey> colors;
      std::vector<GradientAlphaKey> alphas;
      if (const auto found = value.find("colorKeys"); found != value.end()) {
        for (const json& key : *found) {
          float f[5];
          ReadFloats(key, 5, f, unused);
          colors.emplace_back(Color(f[0], f[1], f[2], f[3]), f[4]);
        }
      }
      if (const auto found = value.find("alphaKeys"); found != value.end()) {
        for (const json& key : *found) {
          float f[2];
          ReadFloats(key, 2, f, unused);
          alphas.emplace_back(f[0], f[1]);
        }
      }
      gradient.SetKeys(std::move(colors), std::move(alphas));
      const auto mode = value.find("mode");
      gradient.SetMode(mode != value.end() && *mode == "Fixed" ? GradientMode::Fixed : GradientMode::Blend);
      break;
    }
    case TypeKind::Ref:
      type.refSet(address, refs.Resolve(type, value));
      break;
    case TypeKind::List:
      type.listResize(address, value.size());
      for (std::size_t i = 0; i < value.size(); ++i)
        Read(*type.element, value[i], type.listAt(address, i), refs);
      break;
    case TypeKind::Record: {
      const ClassInfo& info = *type.record();
      for (const auto& [key, element] : value.items()) {
        const FieldInfo* field = info.FindField(key);
        Read(*field->type, element, field->address(address), refs);
      }
      break;
    }
  }
}

json FieldCodec::Write(const TypeDesc& type, const void* address, References& refs) {
  auto floats = [](const float* f, int count) {
    json out = json::array();
    for (int i = 0; i < count; ++i) out.push_back(WriteFloat(f[i]));
    return out;
  };
  switch (type.kind) {
    case TypeKind::Bool:
      return *static_cast<const bool*>(address);
    case TypeKind::Int:
      return *static_cast<const int*>(address);
    case TypeKind::Int64:
      return *static_cast<const std::int64_t*>(address);
    case TypeKind::UInt:
      return *static_cast<const unsigned*>(address);
    case TypeKind::Enum:
      return type.enumGet(address);
    case TypeKind::LayerMask:
      return static_cast<const LayerMask*>(address)->value;
    case TypeKind::Float:
      return WriteFloat(*static_cast<const float*>(address));
    case TypeKind::String:
      return *static_cast<const std::string*>(address);
    case TypeKind::OptString: {
      const auto& text = *static_cast<const std::optional<std::string>*>(address);
      return text ? json(*text) : json(nullptr);
    }
    case TypeKind::Vector2:
    case TypeKind::Vector3:
    case TypeKind::Vector4:
    case TypeKind::Quaternion:
    case TypeKind::Color:
    case TypeKind::Rect: {
      float f[4] = {};
      GetFloats(type.kind, address, f);
      return floats(f, FloatCount(type.kind));
    }
    case TypeKind::AnimationCurve: {
      json keys = json::array();
      for (const Keyframe& key : static_cast<const AnimationCurve*>(address)->keys()) {
        const float f[4] = {key.time, key.value, key.inTangent, key.outTangent};
        keys.push_back(floats(f, 4));
      }
      return json{{"keys", std::move(keys)}};
    }
    case TypeKind::Gradient: {
      const auto& gradient = *static_cast<const Gradient*>(address);
      json colors = json::array();
      for (const GradientColorKey& key : gradient.colorKeys()) {
        const float f[5] = {key.color.r, key.color.g, key.color.b, key.color.a, key.time};
        colors.push_back(floats(f, 5));
      }
      json alphas = json::array();
      for (const GradientAlphaKey& key : gradient.alphaKeys()) {
        const float f[2] = {key.alpha, key.time};
        alphas.push_back(floats(f, 2));
      }
      return json{{"mode", gradient.mode() == GradientMode::Fixed ? "Fixed" : "Blend"},
                  {"colorKeys", std::move(colors)},
                  {"alphaKeys", std::move(alphas)}};
    }
    case TypeKind::Ref:
      return refs.Describe(type.refGet(address).get());
    case TypeKind::List: {
      json out = json::array();
      void* list = const_cast<void*>(address);
      const std::size_t count = type.listSize(address);
      for (std::size_t i = 0; i < count; ++i) out.push_back(Write(*type.element, type.listAt(list, i), refs));
      return out;
    }
    case TypeKind::Record: {
      json out = json::object();
      void* record = const_cast<void*>(address);
      for (const FieldInfo& field : type.record()->fields) {
        out[field.name] = Write(*field.type, field.address(record), refs);
      }
      return out;
    }
  }
  return nullptr;
}

}  // namespace vg
