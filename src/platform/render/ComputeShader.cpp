#include "platform/render/ComputeShader.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/AssetKinds.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/render/ComputeBuffer.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/Texture.h"

namespace vg {
namespace {

std::map<std::string, CpuKernel, std::less<>>& CpuKernels() {
  static std::map<std::string, CpuKernel, std::less<>> kernels;
  return kernels;
}

}  // namespace

ComputeBuffer* ComputeDispatch::Buffer(std::string_view name) const { return bindings.GetBuffer(name).get(); }

ComputeShader::ComputeShader(std::vector<std::string> kernels)
    : m_kernels(std::move(kernels)), m_bindings(m_kernels.size()) {}

int ComputeShader::FindKernel(std::string_view name) const {
  for (std::size_t i = 0; i < m_kernels.size(); ++i) {
    if (m_kernels[i] == name) return static_cast<int>(i);
  }
  Debug::LogError(fmt::format("ComputeShader '{}': no kernel '{}'", this->name(), name), this);
  return -1;
}

bool ComputeShader::HasKernel(std::string_view name) const {
  for (const std::string& kernel : m_kernels) {
    if (kernel == name) return true;
  }
  return false;
}

bool ComputeShader::CheckKernel(int kernel, const char* operation) const {
  if (kernel >= 0 && static_cast<std::size_t>(kernel) < m_kernels.size()) return true;
  Debug::LogWarning(fmt::format("ComputeShader '{}'.{}: kernel index {} is outside 0-{}", name(), operation,
                                kernel, static_cast<int>(m_kernels.size()) - 1),
                    this);
  return false;
}

bool ComputeShader::SetBuffer(int kernel, std::string_view name, const Ref<ComputeBuffer>& buffer) {
  if (!CheckKernel(kernel, "SetBuffer")) return false;
  m_bindings[static_cast<std::size_t>(kernel)].SetBuffer(name, buffer);
  return true;
}

bool ComputeShader::SetTexture(int kernel, std::string_view name, const Ref<Texture>& texture) {
  if (!CheckKernel(kernel, "SetTexture")) return false;
  m_bindings[static_cast<std::size_t>(kernel)].SetTexture(name, texture);
  return true;
}

const PropertyValues& ComputeShader::bindings(int kernel) const {
  static const PropertyValues kNone;
  if (kernel < 0 || static_cast<std::size_t>(kernel) >= m_bindings.size()) return kNone;
  return m_bindings[static_cast<std::size_t>(kernel)];
}

bool ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
  if (!CheckKernel(kernel, "Dispatch")) return false;
  if (groupsX < 1 || groupsY < 1 || groupsZ < 1) {
    Debug::LogWarning(fmt::format("ComputeShader '{}'.Dispatch: thread groups {} x {} x {} (each at least 1)",
                                  name(), groupsX, groupsY, groupsZ),
                      this);
    return false;
  }
  RenderRecord& record = RenderRecorder::Add(RenderCommand::Dispatch);
  record.shader = Ref<ComputeShader>(this);
  record.kernel = kernel;
  record.groupsX = groupsX;
  record.groupsY = groupsY;
  record.groupsZ = groupsZ;

  const std::string& kernelName = m_kernels[static_cast<std::size_t>(kernel)];
  const auto& kernels = CpuKernels();
  const auto it = kernels.find(kernelName);
  if (it == kernels.end()) return true;
  const ComputeDispatch dispatch{*this,   kernel,  m_values, m_bindings[static_cast<std::size_t>(kernel)],
                                 groupsX, groupsY, groupsZ};
  return Guarded(this, kernelName, [&] { it->second(dispatch); });
}

void ComputeShader::RegisterCpuKernel(std::string kernelName, CpuKernel kernel) {
  CpuKernels()[std::move(kernelName)] = std::move(kernel);
}

void ComputeShader::ClearCpuKernels() { CpuKernels().clear(); }

Object* ComputeShader::CloneAsset() const { return new ComputeShader(m_kernels); }

void RegisterComputeShaderAssetKind(AssetKinds& kinds) {
  kinds.Register("ComputeShader", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"kernels"}, error)) return {};
    std::vector<std::string> kernels;
    if (const auto list = source.entry.find("kernels"); list != source.entry.end()) {
      if (!list->is_array()) {
        error = "kernels must be a list of names";
        return {};
      }
      for (const auto& kernel : *list) {
        if (!kernel.is_string()) {
          error = "kernels must be a list of names";
          return {};
        }
        kernels.push_back(kernel.get<std::string>());
      }
    }
    return Object::New<ComputeShader>(std::move(kernels));
  });
}

}  // namespace vg
