#include "levels/cutscenes/CutsceneC.h"

#include <iterator>

#include <fmt/format.h>

#include "levels/cutscenes/CutsceneStaging.h"
#include "levels/cutscenes/Performer.h"
#include "levels/cutscenes/RedSetFlourish.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "player/PlayerAnimation.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr Color Bytes(float r, float g, float b, float a = 255.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

constexpr Vector3 kCameraHome{-1.0f, 1.0f, -5.0f};
constexpr float kOpenFov = 60.0f;
constexpr float kClosedFov = 1.0f;

// How each slide's picture animates, and how long it stays.
struct Slide {
  float speed;  // 0: the animator's speed is left alone
  int state;    // 0: no state set
  float hold;
};
constexpr Slide kSlideShow[] = {
    {.speed = 0.5f, .state = 0, .hold = 2.0f},  {.speed = 0.0f, .state = 4, .hold = 2.0f},
    {.speed = 0.75f, .state = 6, .hold = 2.0f}, {.speed = 0.0f, .state = 1, .hold = 2.0f},
    {.speed = 0.0f, .state = 3, .hold = 2.0f},  {.speed = 0.0f, .state = 4, .hold = 1.0f},
    {.speed = 0.0f, .state = 12, .hold = 2.0f},
};
static_assert(std::size(kSlideShow) == CutsceneC::kSlides);
// Slide 5 runs on through these states before its hold.
struct Beat {
  float after;
  int state;
};
constexpr Beat kSlide5Beats[] = {{.after = 1.0f, .state = 5}, {.after = 0.5f, .state = 6}, {.after = 0.5f, .state = 12}};

}  // namespace

void CutsceneC::Reflect(ClassBuilder<CutsceneC>& c) {
  c.Field("slidePictures", &CutsceneC::slidePictures);
  c.Field("slideBackdrops", &CutsceneC::slideBackdrops);
  c.Field("titleObject", &CutsceneC::titleObject);
  c.Field("captionLabel", &CutsceneC::captionLabel);
  c.Field("setPieces", &CutsceneC::setPieces);
  c.Field("setBehaviour", &CutsceneC::setBehaviour);
  c.Field("lights", &CutsceneC::lights);
  c.Field("mover", &CutsceneC::mover);
  c.Field("riders", &CutsceneC::riders);
  c.Field("moving", &CutsceneC::moving);
  c.Field("effectObjects", &CutsceneC::effectObjects);
  c.Field("finaleActor", &CutsceneC::finaleActor);
  c.Field("performers", &CutsceneC::performers);
  c.Field("sceneClip", &CutsceneC::sceneClip);
  c.Coroutine(kLeaveSkySet, &CutsceneC::LeaveSkySet);
  c.Coroutine(kEnterDarkSet, &CutsceneC::EnterDarkSet);
  c.Coroutine(kEndSequence, &CutsceneC::EndSequence);
  c.Coroutine(kSwapCaption, &CutsceneC::SwapCaption);
  c.Coroutine(kLeaveDarkSet, &CutsceneC::LeaveDarkSet);
  c.Coroutine(kOpeningSequence, &CutsceneC::OpeningSequence);
  c.Method(kCloseSequence, &CutsceneC::CloseSequence);
  RegisterInstance(c);
}

void CutsceneC::Awake() { BecomeInstance(); }

void CutsceneC::Start() {
  // Halved from whatever it is: a second start of the scene halves it again.
  Physics::SetGravity(Physics::gravity() / 2.0f);
  captionLabel->SetText(kNeutralText);
  for (const auto* list : {&slidePictures, &slideBackdrops, &setPieces, &effectObjects}) {
    for (const Ref<GameObject>& object : *list) object->SetActive(false);
  }
  At(lights, 0)->SetEnabled(true);
  At(lights, 1)->SetEnabled(false);
  mover->gameObject().SetActive(false);
  finaleActor->gameObject().SetActive(false);
  RenderSettings::SetFog(false);
  StartCoroutine(kOpeningSequence);
}

void CutsceneC::Update() {
  if (!moving) return;
  mover->Translate(Vector3::forward() * (kMoverSpeed * Time::deltaTime()));
}

void CutsceneC::CloseSequence() {
  HudMenuManager::instance->ShowPanel(kSkipPanel, false, 1);
  const Ref<AudioManager> audio = AudioManager::instance;
  audio->StartCoroutine(AudioManager::kFadeRoutine, Value{0});
  At(audio->sfxSources, 0)->Stop();
  StartCoroutine(EndSequence());
}

Coroutine CutsceneC::FadeCaption(bool fadeIn, std::optional<std::string> text, float duration, float delay) {
  return m_fader.Fade(captionLabel, fadeIn, std::move(text), duration, delay);
}

Coroutine CutsceneC::OpeningSequence() {
  RunTrace::Note("cutscene", kOpeningSequence);
  SetCameraEffects(false, false);
  CaptionIn(kOpeningKey, 2.0f, 1.0f);
  titleObject->SetActive(true);
  const Ref<Animator> title = titleObject->GetComponent<Animator>();
  title->SetEnabled(false);
  co_await Zoom(kClosedFov, kOpenFov, 5.0f);
  At(HudMenuManager::instance->panels, kSkipPanel)->SetActive(true);
  title->SetEnabled(true);
  CaptionOut(2.0f, 0.0f);
  co_await Zoom(kOpenFov, kClosedFov, 2.0f);
  titleObject->SetActive(false);
  StartCoroutine(SlideShow());
}

Coroutine CutsceneC::SlideShow() {
  for (int k = 0; k < kSlides; ++k) {
    const Slide& slide = kSlideShow[k];
    if (k == 0) SetCameraEffects(true, true);
    if (k == 6) SetCameraEffects(std::nullopt, false);
    ShowSlide(k);
    const Ref<Animator> picture = At(slidePictures, k)->GetComponent<Animator>();
    if (slide.speed > 0.0f) picture->SetSpeed(slide.speed);
    if (slide.state != 0) picture->SetInteger(PlayerAnimation::kStateParameter, slide.state);
    if (k == 5) {
      for (const Beat& beat : kSlide5Beats) {
        co_await Hold(beat.after);
        picture->SetInteger(PlayerAnimation::kStateParameter, beat.state);
      }
    }
    co_await Hold(slide.hold);
    CaptionOut(1.0f, 0.0f);
    if (k == kSlides - 1) FadeScreen(Color::black(), 1.0f);
    co_await Zoom(kOpenFov, kClosedFov, 1.0f);
  }
  // Open again for the sky set, after the last slide's close.
  Camera::main()->SetFieldOfView(kOpenFov);
  At(slidePictures, kSlides - 1)->SetActive(false);
  At(slideBackdrops, kSlides - 1)->SetActive(false);
  ApplySkySet();
}

void CutsceneC::ShowSlide(int k) {
  RunTrace::Note("cutscene", fmt::format("slide {}", k));
  Camera::main()->transform().SetPosition(kCameraHome);
  CaptionIn(kSlideKeys[k], 1.0f, 0.0f);
  if (k > 0) {
    At(slidePictures, k - 1)->SetActive(false);
    At(slideBackdrops, k - 1)->SetActive(false);
  }
  At(slidePictures, k)->SetActive(true);
  At(slideBackdrops, k)->SetActive(true);
  Camera::main()->SetFieldOfView(kOpenFov);
}

void CutsceneC::ApplySkySet() {
  RunTrace::Note("cutscene", "sky set");
  Beautify::instance()->SetEnabled(false);
  SetCameraEffects(std::nullopt, true);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(10.0f);
  RenderSettings::SetFogEndDistance(50.0f);
  RenderSettings::SetFogColor(Bytes(88, 162, 214));
  FadeScreen(Color::clear(), 2.0f);
  Camera::main()->SetBackgroundColor(Bytes(148, 218, 255, 5));
  Perform(0);
  CaptionIn(kSkyKey, 2.0f, 1.0f);
  At(setPieces, 0)->SetActive(true);
  setBehaviour->SetEnabled(true);
}

Coroutine CutsceneC::LeaveSkySet() {
  RunTrace::Note("cutscene", kLeaveSkySet);
  CaptionOut(2.0f, 0.0f);
  co_await Hold(1.0f);
  Camera::main()->SetBackgroundColor(Color::black());
  At(setPieces, 0)->transform().GetChild(0)->gameObject().SetActive(false);
}

Coroutine CutsceneC::SwapCaption(std::string key) {
  RunTrace::Note("cutscene", fmt::format("{} {}", kSwapCaption, key));
  CaptionOut(1.0f, 0.0f);
  co_await Hold(1.0f);
  CaptionIn(key, 2.0f, 0.0f);
}

Coroutine CutsceneC::EnterDarkSet() {
  RunTrace::Note("cutscene", kEnterDarkSet);
  FadeScreen(Color::black(), 1.0f);
  CaptionIn(kDarkKey, 2.0f, 1.0f);
  co_await WaitForSeconds{1.0f};
  At(setPieces, 0)->SetActive(false);
  ApplyDarkSet();
}

void CutsceneC::ApplyDarkSet() {
  RunTrace::Note("cutscene", "dark set");
  setBehaviour->SetEnabled(false);
  mover->gameObject().SetActive(true);
  FadeScreen(Color::clear(), 2.0f);
  Camera::main()->SetBackgroundColor(Color::black());
  const Ref<Light> key = At(lights, 0);
  key->SetColor(Bytes(76, 62, 12));
  key->SetIntensity(0.5f);
  key->SetEnabled(true);
  At(lights, 1)->SetEnabled(true);
  RenderSettings::SetSkybox({});
  RenderSettings::SetAmbientLight(Bytes(25, 25, 25));
  RenderSettings::SetFogColor(Color::black());
  // Negative on purpose: the fog starts behind the camera.
  RenderSettings::SetFogStartDistance(-10.0f);
  RenderSettings::SetFogEndDistance(50.0f);
  RenderSettings::SetFog(true);
  At(effectObjects, 0)->SetActive(true);
  SetAnimState(mover, 1);
  for (const Ref<Transform>& rider : riders) SetAnimState(rider, 2);
  moving = true;
  Perform(1);
  At(setPieces, 1)->SetActive(true);
}

Coroutine CutsceneC::LeaveDarkSet() {
  RunTrace::Note("cutscene", kLeaveDarkSet);
  CaptionOut(1.0f, 2.0f);
  Camera::main()->transform().SetParent({}, true);
  co_await WaitForSeconds{3.0f};
  CaptionIn(kDarkClosingKey, 1.0f, 0.0f);
  co_await WaitForSeconds{7.0f};
  CaptionOut(2.0f, 0.0f);
  co_await Hold(2.0f);
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.0f};
  mover->gameObject().SetActive(false);
  At(setPieces, 1)->SetActive(false);
  StartCoroutine(RedSetSequence());
}

Coroutine CutsceneC::RedSetSequence() {
  RunTrace::Note("cutscene", "red set");
  At(lights, 0)->SetEnabled(false);
  At(lights, 1)->SetEnabled(false);
  RenderSettings::SetAmbientLight(Bytes(22, 5, 5));
  RenderSettings::SetFogMode(FogMode::Exponential);
  RenderSettings::SetFogColor(Bytes(146, 0, 0));
  RenderSettings::SetFog(true);
  FadeScreen(Color::clear(), 2.0f);
  finaleActor->gameObject().SetActive(true);
  const Ref<GameObject> sparks = At(effectObjects, 1);
  sparks->SetActive(true);
  finaleActor->gameObject().GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, 14);
  At(setPieces, 2)->SetActive(true);
  CaptionIn(kRedKey, 2.0f, 0.0f);
  const Ref<Camera> camera = Camera::main();
  camera->SetBackgroundColor(Bytes(186, 0, 0));
  Transform& view = camera->transform();
  view.SetPosition(Vector3(1001.4f, 0.8f, -103.0f));
  view.LookAt(finaleActor->position() + Vector3(0.0f, 3.0f, 0.0f));
  view.SetParent({}, true);
  Perform(2);
  co_await WaitForSeconds{6.0f};
  CaptionOut(1.0f, 0.0f);
  co_await WaitForSeconds{1.0f};
  for (const Ref<ParticleSystem>& system : sparks->GetComponentsInChildren<ParticleSystem>()) system->Stop();
  GetComponent<RedSetFlourish>()->StartCoroutine(RedSetFlourish::kFlourishRoutine);
  CaptionIn(kRedSecondKey, 1.0f, 0.0f);
  co_await WaitForSeconds{6.0f};
  sparks->SetActive(false);
  CaptionOut(1.0f, 0.0f);
  FadeScreen(Color::black(), 2.0f);
  co_await WaitForSeconds{2.0f};
  At(setPieces, 2)->SetActive(false);
  finaleActor->gameObject().SetActive(false);
  ApplyVioletSet();
}

void CutsceneC::ApplyVioletSet() {
  RunTrace::Note("cutscene", "violet set");
  RenderSettings::SetFogColor(Bytes(53, 37, 116));
  RenderSettings::SetAmbientLight(Bytes(41, 41, 41));
  const Ref<Light> key = At(lights, 0);
  key->transform().SetEulerAngles(Vector3(38.0f, 19.0f, 169.0f));
  key->SetColor(Bytes(93, 138, 201));
  key->SetIntensity(1.4f);
  key->SetEnabled(true);
  At(setPieces, 3)->SetActive(true);
  for (const Ref<GameObject>& effect : effectObjects) effect->SetActive(false);
  Perform(3);
  FadeScreen(Color::clear(), 2.0f);
  CaptionIn(kVioletKey, 2.0f, 1.0f);
}

Coroutine CutsceneC::EndSequence() {
  RunTrace::Note("cutscene", kEndSequence);
  CaptionOut(1.0f, 0.0f);
  FadeScreen(Color::black(), 8.0f);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, Value{0});
  co_await WaitForSeconds{3.0f};
  // Without a session (the scene started on its own) nothing is saved and nothing loads.
  const Ref<PersistentSession> session = PersistentSession::instance;
  if (!session) co_return;
  SaveData& record = SaveManager::current;
  record.storyProgress = kEndProgress;
  constexpr int kNextScene = GameScenes::kFirstStage;
  // The stage loads either way; a save that was refused or not written is told as an error, never as saved.
  if (SaveManager::SaveCheckpoint(0, Vector3(record.checkpointX, record.checkpointY, record.checkpointZ),
                                  kNextScene, kNextRoom, true, false)) {
    RunTrace::Note("cutscene", fmt::format("progress {} saved, loading scene {}", kEndProgress, kNextScene));
  } else {
    Debug::LogError(fmt::format("CutsceneC.EndSequence: progress {} not saved (the save was refused or its "
                                "file not written), loading scene {} anyway",
                                kEndProgress, kNextScene));
  }
  session->loadMode = PersistentSession::kLoadTarget;
  session->targetScene = kNextScene;
  session->entryRoom = kNextRoom;
  session->entryType = kNextEntryType;
  SceneManager::LoadScene(GameScenes::kLoading);
}

Coroutine CutsceneC::Hold(float seconds) {
  for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::deltaTime()) co_await NextFrame{};
}

Coroutine CutsceneC::Zoom(float from, float to, float seconds) {
  const Ref<Camera> camera = Camera::main();
  for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::deltaTime()) {
    camera->SetFieldOfView(Mathf::Lerp(from, to, elapsed / seconds));
    co_await NextFrame{};
  }
  camera->SetFieldOfView(to);
}

void CutsceneC::CaptionOut(float duration, float delay) {
  StartCoroutine(FadeCaption(false, std::nullopt, duration, delay));
}

void CutsceneC::CaptionIn(std::string_view key, float duration, float delay) {
  StartCoroutine(FadeCaption(true, ui::Localization::Get(key), duration, delay));
}

void CutsceneC::SetCameraEffects(std::optional<bool> a, std::optional<bool> b) {
  const Ref<Camera> camera = Camera::main();
  if (a) camera->GetComponent<CameraEffectA>()->SetEnabled(*a);
  if (b) camera->GetComponent<CameraEffectB>()->SetEnabled(*b);
}

void CutsceneC::Perform(int which) { At(performers, which)->Perform(); }

void CutsceneC::SetAnimState(const Ref<Transform>& carrier, int state) {
  vg::SetAnimState(carrier->GetChild(0)->gameObject(), state);
}

}  // namespace vg
