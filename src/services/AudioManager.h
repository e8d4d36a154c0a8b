#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg::ui {
class UISlider;
}

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class AudioSource;

// The sound service, one per scene. One-shot sounds play on the first idle source of a fixed pool and
// looping sounds on a second pool, so nothing is created while the game runs; a full pool drops the
// request. It also plays the scene's music and ambience and applies the three volume preferences.
// Other components start its fades by name, so the routine names below are part of its interface.
class AudioManager : public MonoBehaviour, public Singleton<AudioManager> {
 public:
  static void Reflect(ClassBuilder<AudioManager>& c);
  void Awake() override;
  void Start() override;

  static constexpr int kGroupCount = 7;
  // PlayRandomFromGroup with the current group plays groups 0 to kCurrentGroupCount - 1 only.
  static constexpr int kCurrentGroupCount = 6;

  static constexpr float kDefaultMusicVolume = 0.5f;
  static constexpr float kDefaultEffectsVolume = 0.4f;
  static constexpr float kDefaultAmbienceVolume = 0.2f;

  // The scenes' music, each the name of a clip that LoadSceneClips loads for its scene.
  static constexpr std::string_view kTitleMusic = "TitleTheme";
  static constexpr std::string_view kOpeningMusicAfterDialogue = "Wanderer";
  static constexpr std::string_view kOpeningMusicFirstVisit = "OpeningStory";
  static constexpr std::string_view kWoodsMusic = "WoodsPath";  // scenes 3 and 18, and their restarts
  static constexpr std::string_view kRiverMusic = "RiverCaves";
  static constexpr std::string_view kRuinsMusic = "Ruins";
  static constexpr std::string_view kMarshMusic = "Marsh";
  static constexpr std::string_view kDarkwoodMusic = "Darkwood";
  static constexpr std::string_view kLanternMusic = "Lanterns";
  static constexpr std::string_view kStoryReelMusic = "StoryReel";
  static constexpr std::string_view kBellsMusic = "Bells";

  // The channels of SetVolume.
  static constexpr std::string_view kMasterChannel = "Master";
  static constexpr std::string_view kMusicChannel = "Music";
  static constexpr std::string_view kEffectsChannel = "Effects";
  static constexpr std::string_view kAmbienceChannel = "Ambience";

  // Settings of the scene.
  Ref<AudioSource> ambienceSource;
  Ref<AudioSource> musicSource;
  Ref<Component> sfxRoot;   // its object carries the one-shot pool
  Ref<Component> loopRoot;  // its object carries the loop pool
  // Built on creation from the two roots' sources, in component order.
  std::vector<Ref<AudioSource>> loopSources;
  std::vector<Ref<AudioSource>> sfxSources;
  // Music, effects and ambience; the options menu fills them from the preferences and stores them back.
  std::vector<Ref<ui::UISlider>> volumeSliders;
  std::array<ClipList, kGroupCount> clipGroups;
  int currentGroup = 0;  // set by the scene set-up, the player, the hub director and the checkpoints
  Ref<AudioClip> levelEndClip;
  ClipList menuClips;
  ClipList ambienceClips;
  // The scene's music, loaded on creation; a resource that is missing or not a clip leaves an empty entry.
  ClipList sceneClips;
  // Set while the player is in a zone with music of its own: the scene set-up then starts no music in
  // scenes 3, 4 and 8.
  bool sceneMusicSuppressed = false;

  void PlaySfx(const Ref<AudioClip>& clip);
  // Stops the first one-shot source holding the clip.
  void StopSfx(const Ref<AudioClip>& clip);
  void StopAllSfx();
  // Starts the clip on an idle loop source (twice started, it runs twice), or stops the first one
  // holding it and clears that source's clip.
  void SetLoop(bool play, const Ref<AudioClip>& clip);
  // Stops every playing loop source; their clips stay.
  void StopAllLoops();
  void PlayRandomFromGroup(bool useCurrentGroup, int group);
  // 0 to n - 1 from the engine's generator; 0 when n is 0.
  static int RandomIndex(int n);

  // Switches the music to the scene clip of that name and plays it from the start at the music volume;
  // with no such clip the previous one plays again.
  void PlayMusic(std::string_view clipName);
  // Sets a channel's source volumes for now; the preferences stay as they are.
  void SetVolume(std::string_view channel, float value);
  // The loop pool only (the pause silences it and restores it).
  void SetLoopVolumes(float volume);

  // Started by name. 0 fades the music out over 3 seconds and stops it; 1 the ambience, which goes on
  // playing silently.
  Coroutine FadeRoutine(int which);
  Coroutine FadeInAmbience(int index);
  // Reached by these names, the ones Reflect registers.
  static constexpr char kFadeRoutine[] = "FadeRoutine";
  static constexpr char kFadeInAmbience[] = "FadeInAmbience";
  Coroutine ChangeAmbience(int index);
  // Starts FadeInAmbience by name with that ambience clip.
  void StartAmbience(int index);
  // Fades the music out over a second, switches to the scene clip of that name and fades it in over
  // another; with no such clip the previous one comes back. Started by name, as the music zones do.
  Coroutine CrossfadeMusic(std::string clipName);
  static constexpr char kCrossfadeMusic[] = "CrossfadeMusic";

 private:
  static constexpr float kFadeOutSeconds = 3.0f;
  static constexpr float kFadeInSeconds = 1.0f;
  static constexpr float kCrossfadeHalfSeconds = 1.0f;

  void WarnOfMissingSettings() const;
  void BuildPools();
  void LoadSceneClips(int buildIndex);
  void HearFromPlayer();
  void ApplyVolumePreferences();
  void StartSceneAudio(int buildIndex);
  void StopMusic();
  // The last scene clip of that name goes on the music source; none leaves it as it is.
  void AssignSceneClip(std::string_view clipName);
  void SetPoolVolumes(float volume);
};

}  // namespace vg
