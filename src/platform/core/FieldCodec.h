#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/core/TypeDesc.h"

namespace vg {

class Object;

// How reflected field values look in scene and prefab files:
//   bool, string: JSON booleans and strings; a nullable string is a string or null
//   int, int64, unsigned, enum (its underlying value), LayerMask (its mask): JSON integers in range
//   float: a JSON number, or "NaN", "Infinity", "-Infinity"; written as the shortest text that reads
//          back to the same float
//   Vector2/3/4, Quaternion (x, y, z, w), Color (r, g, b, a), Rect (x, y, width, height): arrays of floats
//   AnimationCurve: {"keys": [[time, value, inTangent, outTangent], ...]}
//   Gradient: {"mode": "Blend" | "Fixed", "colorKeys": [[r, g, b, a, time], ...], "alphaKeys": [[alpha,
//   time], ...]} a list: an array; a record: an object of its fields (missing ones keep their defaults) a
//   reference: what References reads and writes
class FieldCodec {
 public:
  class References {
   public:
    virtual ~References() = default;
    virtual bool Check(const TypeDesc& refType, const nlohmann::json& value, std::string& error) = 0;
    // Only called on checked values.
    virtual Ref<Object> Resolve(const TypeDesc& refType, const nlohmann::json& value) = 0;
    virtual nlohmann::json Describe(const Object* object) = 0;
  };

  // On failure the error is the path inside the value, then ": " and the problem ("[2].speed: expected
  // a number").
  static bool Check(const TypeDesc& type, const nlohmann::json& value, References& refs, std::string& error);
  // Sets the value at address from a checked JSON value.
  static void Read(const TypeDesc& type, const nlohmann::json& value, void* address, References& refs);
  static nlohmann::json Write(const TypeDesc& type, const void* address, References& refs);

  // Floats on their own (transforms use them too).
  static bool IsFloat(const nlohmann::json& value);
  static float ReadFloat(const nlohmann::json& value);
  static nlohmann::json WriteFloat(float value);
  // An array of count floats into out.
  static bool ReadFloats(const nlohmann::json& value, int count, float* out, std::string& error);
};

}  // namespace vg
