#include "camera/GrabCamera.h"

#include <limits>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"

namespace vg {
namespace {

constexpr int kDepthBits = 16;

WaitForSeconds WaitForRate(int rate) {
  if (rate == 0) return WaitForSeconds{std::numeric_limits<float>::infinity()};
  return WaitForSeconds{1.0f / static_cast<float>(rate)};
}

}  // namespace

void GrabCamera::OnEnable() {
  if (grabObject) grabObject->SetActive(true);
}

void GrabCamera::OnDisable() {
  if (grabObject) grabObject->SetActive(false);
}

void GrabCamera::OnDestroy() { CleanUp(); }

Coroutine GrabCamera::MovingRequests() {
  for (;;) {
    if (!cameraIdle) renderRequested = true;
    co_await movingWait;
  }
}

Coroutine GrabCamera::IdleRequests() {
  for (;;) {
    if (cameraIdle) renderRequested = true;
    co_await idleWait;
  }
}

void GrabCamera::MakeWaits() {
  movingWait = WaitForRate(movingRate);
  idleWait = WaitForRate(idleRate);
}

void GrabCamera::StartRequests(bool moving, bool idle) {
  if (moving && !m_movingRoutine.running()) m_movingRoutine = StartCoroutine(MovingRequests());
  if (idle && !m_idleRoutine.running()) m_idleRoutine = StartCoroutine(IdleRequests());
}

bool GrabCamera::SetUp() {
  // Checked first: the grab object made before the check would be left behind on every try.
  const Ref<Camera> main = Camera::main();
  if (!main) {
    if (!m_warnedNoMainCamera) {
      m_warnedNoMainCamera = true;
      Debug::LogWarning(fmt::format("{}: no main camera to copy; no grab camera made", typeName()), this);
    }
    return false;
  }
  grabObject = GameObject::Create(kGrabObjectName);
  grabCamera = grabObject->AddComponent<Camera>();
  grabCamera->CopyFrom(main);
  grabCamera->SetDepth(grabCamera->depth() + 1.0f);
  grabCamera->SetCullingMask(grabCullingMask);
  grabCamera->SetRenderingPath(grabRenderingPath);
  grabObject->transform().SetParent(Ref<Transform>(&main->transform()), true);

  const int width = Mathf::RoundToInt(static_cast<float>(Screen::width()) * resolutionScale);
  const int height = Mathf::RoundToInt(static_cast<float>(Screen::height()) * resolutionScale);
  renderTexture = Object::New<RenderTexture>(width, height, kDepthBits, textureFormat);
  renderTexture->DiscardContents();
  renderTexture->SetFilterMode(textureFilter);

  grabCamera->SetTargetTexture(renderTexture);
  grabTransform = Ref<Transform>(&grabCamera->transform());
  lastGrabPosition = grabTransform->position();
  Shader::SetGlobalTexture(kGrabTextureName, renderTexture);
  RunTrace::Note("camera", fmt::format("grab texture {} x {} as {}", renderTexture->width(),
                                       renderTexture->height(), kGrabTextureName));
  return true;
}

void GrabCamera::RenderOnRequest(bool consume) {
  if (!grabCamera) return;
  DetectIdle();
  if (renderRequested) {
    if (!grabCamera->enabled()) grabCamera->SetEnabled(true);
    if (consume) renderRequested = false;
  } else if (grabCamera->enabled()) {
    grabCamera->SetEnabled(false);
  }
}

void GrabCamera::DetectIdle() {
  const Vector3 position = grabTransform->position();
  const Quaternion rotation = grabTransform->rotation();
  if (Vector3::Distance(position, lastGrabPosition) <= kStillDistance && rotation == lastGrabRotation) {
    if (++stillFrames >= kIdleFrames) cameraIdle = true;
  } else {
    stillFrames = 0;
    cameraIdle = false;
  }
  lastGrabPosition = position;
  lastGrabRotation = rotation;
}

void GrabCamera::CleanUp() {
  if (grabObject) {
    Object::DestroyImmediate(grabObject);
    grabObject = {};
  }
  if (renderTexture) {
    Object::DestroyImmediate(renderTexture);
    renderTexture = {};
  }
}

}  // namespace vg
