#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Light;
class ParticleSystem;

// The per-scene lighting. Before the first frame it records the main light and sets the scene's camera
// clear flags, fog, ambient light, main light and particles by the scene's build index; afterwards it is
// the lighting state others read and change (the dark flag, the ambient colour the scene wants, the
// weather particles) and it runs the three light routines others start by name.
//
// Other parts of the game name some members differently; these are the same members:
//   sceneLight          mainLight, sunLight
//   darkness            darkState, darkMode
//   ambientColor        ambientColour
//   daylight            weatherActive
//   followParticles     the world zones' weatherParticles (not this class's weatherParticles)
//   weatherParticles    sceneParticles
//   RedLightTransition  LightRoutine
class SceneLightingManager : public MonoBehaviour, public Singleton<SceneLightingManager> {
 public:
  // The lit ambient light, (96, 96, 96) in 8 bits: scene 10 lit, scene 11, and the lights-out
  // episode's lights coming back.
  static constexpr Color kAmbientGrey{0.3764706f, 0.3764706f, 0.3764706f, 1.0f};

  static void Reflect(ClassBuilder<SceneLightingManager>& c);
  void Awake() override;
  void Start() override;

  Ref<Light> sceneLight;  // setting: the scene's main (sun) light
  // The main light as the scene had it at start (scene 8 records the intensity again once its day or
  // night is chosen).
  float baseIntensity = 0.0f;
  Color baseLightColor = Color::clear();
  bool darkness = false;                // the scene is in its dark, lights-out state
  bool extraFlag = false;               // setting; nothing reads it
  Ref<ParticleSystem> followParticles;  // setting: scene 8's particles, carried by the player
  bool daylight = false;                // scene 8: day, else night
  int transitionFarClip = 100;          // the camera's far plane while the red light is on
  // 1 when the camera had no solid background as the red light came on (Skybox goes back), else 0
  // (savedBackground goes back).
  int savedClearMode = 0;
  Color savedBackground = Color::black();  // the camera's solid background at start
  // The ambient light the scene wants; whoever changes it applies it to the render settings.
  Color ambientColor = Color::black();
  Ref<ParticleSystem> weatherParticles;  // setting: shown only at the top graphics quality

  // Records the main light and sets the scene's own lighting; runs once, before the first frame.
  void ApplySceneLighting();

  // Two-sided shadows for every active renderer under the rooms' roots, or none; renderers of inactive
  // rooms and objects keep their mode, so a room switched on later keeps what it had.
  void SetShadowCasting(bool on);

  // The weather particles follow the saved graphics quality: they play at the top level and stop at
  // any other; without a saved quality they stay as the scene has them.
  void ApplyQualityToWeather();
  // Whether the saved graphics quality is the top level (false while none is saved).
  static bool TopQualitySaved();

  // The three light routines share one timing: a blend over one second of scaled time whose first
  // step is at 0; the step at or past 1 sets the end values exactly.
  // The main light down to 0 or back up to its recorded intensity.
  Coroutine FadeLight(bool fadeOut);
  static constexpr char kFadeLight[] = "FadeLight";
  // The main light to full red and the camera to a dark red background, or back. The player's
  // equipment stops the running one by name before starting it again.
  Coroutine RedLightTransition(bool on);
  static constexpr char kRedLightTransition[] = "RedLightTransition";
  // The main light back to its recorded intensity and colour; then the last boss hears of it.
  Coroutine RestoreLight();
  static constexpr char kRestoreLight[] = "RestoreLight";

 private:
  // The shared timing: what the first step does before its blend, then the blend for t from 0, growing
  // by the scaled frame time on each later step, one step a frame while t is below 1; the first step at
  // or past 1 sets the end values and ends. A member routine (not a free one): some compilers' fuzzing
  // builds cannot build free-standing routines with debug information.
  Coroutine BlendOverOneSecond(std::function<void()> begin, std::function<void(float)> blend,
                               std::function<void()> end);
  void LightScene8();
  void LightScene10();
  // What the red light goes back to: dark, the recorded intensity, or scene 8's night light.
  float RedLightOffIntensity() const;

  bool m_redLightOn = false;  // from the red light's first step until its off transition ends
};

}  // namespace vg
