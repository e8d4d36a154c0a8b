// The audio manager's scene set-up: the music it loads for each scene and what it starts there.

#include <span>

#include "levels/cutscenes/CutsceneC.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Checked.h"
#include "platform/core/Core.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

using ResourceList = std::span<const std::string_view>;

// Resources shared by several scenes.
constexpr std::string_view kWanderer = "music/Wanderer";
constexpr std::string_view kWoodsPath = "music/WoodsPath";
constexpr std::string_view kTension = "music/Tension";
constexpr std::string_view kBells = "music/Bells";

constexpr std::string_view kTitle[] = {"music/TitleTheme"};
constexpr std::string_view kHub[] = {"music/HubDawn", "music/HubDay", "music/HubDusk", "music/HubNight",
                                     "music/HubStorm"};
constexpr std::string_view kOpening[] = {"music/OpeningStory", kWanderer};
constexpr std::string_view kWoods[] = {"music/WoodsDeep", kWoodsPath, kTension, kWanderer};
constexpr std::string_view kRiver[] = {"music/RiverCaves", kTension};
constexpr std::string_view kStillwater[] = {"music/Stillwater"};
constexpr std::string_view kRuins[] = {"music/Ruins"};
constexpr std::string_view kLament[] = {"music/Lament", "music/Echoes"};
constexpr std::string_view kMarsh[] = {"music/Marsh", "music/MarshNight", kBells};
constexpr std::string_view kBellTower[] = {kBells};
constexpr std::string_view kDarkwood[] = {"music/Darkwood"};
constexpr std::string_view kHollow[] = {"music/Hollow"};
constexpr std::string_view kLanterns[] = {"music/Lanterns"};
constexpr std::string_view kVigil[] = {"music/Vigil"};
constexpr std::string_view kSummit[] = {"music/Ascent", "music/Summit", "music/Storm", "music/Farewell",
                                        "music/Dawnlight"};
constexpr std::string_view kStoryReel[] = {"music/StoryReel"};
constexpr std::string_view kWoodsReturn[] = {kWoodsPath};
constexpr std::string_view kEpilogue[] = {"music/Credits", "music/Epilogue"};

// By build index; scenes 14 and 17 load nothing.
constexpr ResourceList kSceneResources[] = {
    kTitle,       kHub,        kOpening, kWoods,     kRiver,    kStillwater, kRuins,   kLament,    kMarsh,
    kBellTower,   kDarkwood,   kHollow,  kLanterns,  kVigil,    {},          kSummit,  kStoryReel, {},
    kWoodsReturn, kStillwater, kRuins,   kBellTower, kDarkwood, kLanterns,   kEpilogue};
static_assert(std::size(kSceneResources) == 25);

}  // namespace

void AudioManager::LoadSceneClips(int buildIndex) {
  if (!InRange(kSceneResources, buildIndex)) return;
  for (std::string_view resource : kSceneResources[buildIndex]) {
    sceneClips.push_back(Resources::Load<AudioClip>(resource));
  }
  if (buildIndex == 4) HearFromPlayer();
}

// Scene 4 is heard from the player rather than from the camera rig.
void AudioManager::HearFromPlayer() {
  if (Ref<AudioListener> own = GetComponent<AudioListener>()) own->SetEnabled(false);
  if (Ref<GameObject> player = GameObject::FindWithTag(kPlayerTag)) {
    player->AddComponent<AudioListener>();
  } else {
    Debug::LogWarning("AudioManager: no player to hear the scene from", this);
  }
}

void AudioManager::Start() {
  ApplyVolumePreferences();
  StartSceneAudio(SceneManager::GetActiveScene().buildIndex);
}

void AudioManager::ApplyVolumePreferences() {
  if (!SaveManager::HasPref(PreferenceKeys::kMusicVolume)) {
    SaveManager::SetPref(PreferenceKeys::kMusicVolume, kDefaultMusicVolume, PreferenceKeys::kFloatTag);
  }
  if (SaveManager::HasPref(PreferenceKeys::kEffectsVolume)) {
    SetPoolVolumes(SaveManager::GetPrefFloat(PreferenceKeys::kEffectsVolume));
  } else {
    SaveManager::SetPref(PreferenceKeys::kEffectsVolume, kDefaultEffectsVolume, PreferenceKeys::kFloatTag);
    SetPoolVolumes(kDefaultEffectsVolume);
  }
  if (SaveManager::HasPref(PreferenceKeys::kAmbienceVolume)) {
    ambienceSource->SetVolume(SaveManager::GetPrefFloat(PreferenceKeys::kAmbienceVolume));
  } else {
    ambienceSource->SetVolume(kDefaultAmbienceVolume);
    SaveManager::SetPref(PreferenceKeys::kAmbienceVolume, kDefaultAmbienceVolume, PreferenceKeys::kFloatTag);
  }
}

void AudioManager::StartSceneAudio(int buildIndex) {
  const SaveData& record = SaveManager::current;
  const Ref<PersistentSession>& session = PersistentSession::instance;
  switch (buildIndex) {
    case GameScenes::kTitle:
      musicSource->SetLoop(true);
      PlayMusic(kTitleMusic);
      break;
    case GameScenes::kOpening:
      if (record.openingDialogueDone) {
        musicSource->SetLoop(true);
        PlayMusic(kOpeningMusicAfterDialogue);
      } else {
        PlayMusic(kOpeningMusicFirstVisit);
        musicSource->SetLoop(false);
      }
      currentGroup = 2;
      break;
    case GameScenes::kFirstStage:
      StartAmbience(0);
      if (!sceneMusicSuppressed) PlayMusic(kWoodsMusic);
      currentGroup = 1;
      break;
    case 4:
      if (!sceneMusicSuppressed) PlayMusic(kRiverMusic);
      if (const GameFlowManager& flow = *GameFlowManager::instance; flow.currentRoom > 2) {
        currentGroup = 2;
        StartAmbience(1);
      } else {
        currentGroup = 1;
        const bool atLevelStart = session && flow.EntryType(*session, buildIndex) == 0;
        StartAmbience(atLevelStart || record.checkpointY > 0.0f ? 0 : 1);
      }
      break;
    case 5:
    case 19:
      StartAmbience(1);
      StopMusic();
      break;
    case 6:
    case 20:
      StartAmbience(2);
      PlayMusic(kRuinsMusic);
      break;
    case 7:
    case 13:
    case GameScenes::kPerformance:
      StopMusic();
      break;
    case 8:
      StartAmbience(record.worldVariantA != 0 ? 3 : 1);
      if (!sceneMusicSuppressed) PlayMusic(kMarshMusic);
      break;
    case 9:
    case GameScenes::kFinale:
      StartAmbience(3);
      StopMusic();
      break;
    case 10:
    case 22:
      PlayMusic(kDarkwoodMusic);
      StartAmbience(4);
      break;
    case 11:
      StartAmbience(4);
      StopMusic();
      break;
    case 12:
    case GameScenes::kLastEnding:
      PlayMusic(kLanternMusic);
      break;
    case GameScenes::kLastBossArena:
      StopMusic();
      if (!(session && session->checkpointLoad)) StartAmbience(5);
      break;
    case GameScenes::kStoryReel:
      musicSource->SetLoop(false);
      PlayMusic(kStoryReelMusic);
      PlaySfx(CutsceneC::instance->sceneClip);
      break;
    case GameScenes::kFirstEnding:
      PlayMusic(kWoodsMusic);
      StartAmbience(0);
      break;
    case 21:
      PlayMusic(kBellsMusic);
      break;
    default:  // 1, 17 and the scenes past the game's own
      break;
  }
}

void AudioManager::StartAmbience(int index) { StartCoroutine(kFadeInAmbience, index); }

void AudioManager::StopMusic() {
  musicSource->SetClip({});
  musicSource->Stop();
}

}  // namespace vg
