#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector4.h"

namespace vg {

class Texture;

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
};

// A GPU program known by name. Headless there is no code: a shader is its name, its property list and
// its render queue. The known shaders are a table (a few built-in ones; content and tests declare
// more); Find gives none for a name that is not in it.
class Shader final : public Object {
 public:
  static constexpr int kDefaultQueue = 2000;

  static Ref<Shader> Find(std::string_view name);
  // Adds a shader to the table, or replaces the one of that name (existing materials see the new one).
  static Ref<Shader> Declare(std::string name, std::vector<ShaderProperty> properties,
                             int renderQueue = kDefaultQueue);

  int renderQueue() const { return m_renderQueue; }
  const std::vector<ShaderProperty>& properties() const { return m_properties; }
  int GetPropertyCount() const { return static_cast<int>(m_properties.size()); }
  // -1 when the shader has no such property.
  int FindPropertyIndex(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return FindPropertyIndex(name) >= 0; }
  bool isSupported() const { return m_supported; }
  void SetIsSupported(bool supported) { m_supported = supported; }
  int maximumLOD() const { return m_maximumLOD; }
  void SetMaximumLOD(int lod) { m_maximumLOD = lod; }

  // One id per text for the whole process, so ids kept in statics stay valid across engines.
  static int PropertyToID(std::string_view name);
  // The text of an id; empty for an id PropertyToID never gave.
  static const std::string& IdToName(int id);
  // The text of an id a value is to be stored under; null, with a warning naming `what` and `owner`, for
  // an id PropertyToID never gave (the value would otherwise land under a nameless property).
  static const std::string* PropertyName(int id, std::string_view what = "Shader",
                                         const Object* owner = nullptr);

  // Values every material sees; tests read them back. Unset values read as 0, clear or none.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  static float GetGlobalFloat(std::string_view name);
  static void SetGlobalInt(std::string_view name, int value) {
    SetGlobalFloat(name, static_cast<float>(value));
  }
  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  static Vector4 GetGlobalVector(std::string_view name);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalColor(int id, const Color& value);
  static Color GetGlobalColor(std::string_view name);
  static void SetGlobalTexture(std::string_view name, const Ref<Texture>& value);
  static void SetGlobalTexture(int id, const Ref<Texture>& value);
  static Ref<Texture> GetGlobalTexture(std::string_view name);
  static int globalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);

  Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue);

 private:
  std::vector<ShaderProperty> m_properties;
  int m_renderQueue = kDefaultQueue;
  bool m_supported = true;
  int m_maximumLOD = -1;
};

}  // namespace vg
