#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/PropertyValues.h"
#include "platform/render/Shader.h"

namespace vg {

class AssetKinds;
class ComputeShader;

// What a CPU kernel sees of one dispatch: the shader's values, the kernel's bound buffers and textures,
// and the thread-group counts.
struct ComputeDispatch {
  const ComputeShader& shader;
  int kernel;
  const PropertyValues& values;    // SetFloat, SetInt, SetVector, SetFloats, SetMatrix
  const PropertyValues& bindings;  // the kernel's SetBuffer and SetTexture
  int groupsX, groupsY, groupsZ;

  // A bound buffer, or null when none is bound under that name.
  ComputeBuffer* Buffer(std::string_view name) const;
};

using CpuKernel = std::function<void(const ComputeDispatch&)>;

// A compute program with named kernels. Headless, a dispatch is recorded and runs the CPU kernel
// registered under the kernel's name, if any; kernels without one compute nothing.
class ComputeShader final : public Object {
 public:
  explicit ComputeShader(std::vector<std::string> kernels = {});

  const std::vector<std::string>& kernelNames() const { return m_kernels; }
  // The kernel's index, or -1 (an error) when the shader has none of that name.
  int FindKernel(std::string_view name) const;
  bool HasKernel(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { m_values.SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { m_values.SetInt(name, value); }
  void SetBool(std::string_view name, bool value) { m_values.SetInt(name, value ? 1 : 0); }
  void SetVector(std::string_view name, const Vector4& value) { m_values.SetVector(name, value); }
  void SetMatrix(std::string_view name, const Matrix4x4& value) { m_values.SetMatrix(name, value); }
  void SetFloats(std::string_view name, std::span<const float> values) { m_values.SetFloats(name, values); }
  void SetFloatArray(std::string_view name, std::span<const float> values) { SetFloats(name, values); }
  // Bound per kernel; a kernel index outside the shader binds nothing and warns.
  bool SetBuffer(int kernel, std::string_view name, const Ref<ComputeBuffer>& buffer);
  bool SetTexture(int kernel, std::string_view name, const Ref<Texture>& texture);

  // The same by property id (Shader::PropertyToID); an id it never gave sets nothing and warns.
  void SetFloat(int id, float value) {
    if (const std::string* name = NameOf(id)) SetFloat(*name, value);
  }
  void SetInt(int id, int value) {
    if (const std::string* name = NameOf(id)) SetInt(*name, value);
  }
  void SetBool(int id, bool value) {
    if (const std::string* name = NameOf(id)) SetBool(*name, value);
  }
  void SetVector(int id, const Vector4& value) {
    if (const std::string* name = NameOf(id)) SetVector(*name, value);
  }
  void SetMatrix(int id, const Matrix4x4& value) {
    if (const std::string* name = NameOf(id)) SetMatrix(*name, value);
  }
  void SetFloats(int id, std::span<const float> values) {
    if (const std::string* name = NameOf(id)) SetFloats(*name, values);
  }
  void SetFloatArray(int id, std::span<const float> values) { SetFloats(id, values); }
  bool SetBuffer(int kernel, int id, const Ref<ComputeBuffer>& buffer) {
    const std::string* name = NameOf(id);
    return name != nullptr && SetBuffer(kernel, *name, buffer);
  }
  bool SetTexture(int kernel, int id, const Ref<Texture>& texture) {
    const std::string* name = NameOf(id);
    return name != nullptr && SetTexture(kernel, *name, texture);
  }

  const PropertyValues& values() const { return m_values; }
  // The kernel's buffers and textures; an empty set for an index outside the shader.
  const PropertyValues& bindings(int kernel) const;

  // Records the dispatch and runs the kernel's CPU implementation. A kernel index outside the shader or
  // a group count below 1 dispatches nothing and warns.
  bool Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

  // CPU implementations by kernel name, for every shader with a kernel of that name. Registering a name
  // again replaces it; a new Engine clears them.
  static void RegisterCpuKernel(std::string kernelName, CpuKernel kernel);
  static void ClearCpuKernels();

 protected:
  Object* CloneAsset() const override;

 private:
  bool CheckKernel(int kernel, const char* operation) const;
  const std::string* NameOf(int id) const { return Shader::PropertyName(id, "ComputeShader", this); }

  std::vector<std::string> m_kernels;
  PropertyValues m_values;
  std::vector<PropertyValues> m_bindings;
};

// The asset table's "ComputeShader" entries: {"kernels": [names]}.
void RegisterComputeShaderAssetKind(AssetKinds& kinds);

}  // namespace vg
