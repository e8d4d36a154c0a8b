#pragma once

#include <string>

namespace vg {

template <class T>
class ClassBuilder;

// The progress record: everything that survives a checkpoint, a slot load or a restart of the game.
// The live one is SaveManager::current; every subsystem reads and writes its fields directly and reads
// them through SaveManager::current on each use, since loading a file or starting a new game replaces
// the whole record.
//
// A field's number (its place in the record, counted from 1, as the comments give it) is its identity:
// the save files name fields by their text, the preference import walks them by number, and other
// subsystems know some of them by other names:
//   10       hubIntroState        hubIntroSeen
//   11       openingDialogueDone  scene2IntroSeen, openingConversationDone
//   12       cutsceneValue        menuStateValue, selectorChoice
//   13       cutsceneFlag1        menuStateFlag, selectorOption1Unlocked
//   15       eventFlag1           storyFlagA, outfit1Unlocked
//   16       eventFlag2           hubEventFlag, outfit2Unlocked
//   17       stageClearCount      clearCount, statCounterA
//   18       stageClearCountCopy  dialogueClearCount, totalClears
//   19-23    hubStageCount1-5     hubStageClears, tallyA
//   24-29    sideStageCount1-6    sideStageClears, tallyB
//   30-49    hubStageItemFound    hubPickupTaken[0-19]
//   50-109   sideStageItemFound   stagePickupTaken[0-59]
//   110      pickupCount          statCounterB
//   113-116  eventFlag3-6         scene5/6/24ItemTaken, finaleStepA/B, performanceItemTaken, finaleStepD
//   117      dialogueFlag1        equipmentHandedOver, firstEquipmentReceived
//   119      respawnFlag          encounterDone
//   120-125  bossStageCleared1-6  bossStageCleared[0-5]
//   126      menuFlag             riddleAnswered
//   128      dialogueFlag2        thresholdTalksUnlocked
//   129-134  hubIntroFlag1-6      npcDone[0-5], thresholdTalkDone1-6
//   135-140  dialogueFlag3-8      sideStageCompleted[0-5]
//   141      eventFlag7           scene10ItemTaken
//   142      stageCompleted2      scene2Exited, firstHubReturnDone
//   143-148  stageCompleted3-12   hubProgress0-5 (143 travelUnlocked, 148 hostBranchFlag, flag148)
//   149      stageCompleted14     scene14Exited
//   150      dialogueProgress     growProgress, hubProgress
//   157      worldVariantA        scene8Daylight, ambienceBright, progressMarkA
//   158-161  dialogueFlag9, eventFlag8-10   scene8RescueDone, storyFlagsB, eventFlagA-D, flag159-161
//   166      worldVariantB        scene10Darkness, scene10Dark, progressMarkB
//   167      dialogueFlag10       stage3EventDone, hubEventDone
//   168      weatherTriggered     lightSwitchUsed
//   172      cutsceneFlag2        scene10EventDone
//   173      hubStageState        textKeyNumber, hostDialogueIndex
//   175      switchLightFlag      flag175
//   179      parallaxChoice       parallaxShown, parallaxEnabled
struct SaveData {
  static void Reflect(ClassBuilder<SaveData>& c);

  static constexpr int kFieldCount = 187;

  // Fills a fresh record from the preferences where an older version kept slot `slot` (one key per
  // field) and writes it to that slot's file; the live record is left alone. A flag is set by its key's
  // presence. A slot that already has a file keeps it. False when the file could not be written.
  static bool ImportSlot(int slot);
  // Imports slots 0 to the stored slot count (at most SaveManager::kMostSlots), once per installation
  // (a run in which a slot could not be written does not count).
  static void ImportAllSlotsOnce();
  // The preference key of field `number` for slot `slot` in the import.
  static std::string ImportKey(int number, int slot);

  int currentItem = 0;               // 1: item type 0-4 selected at the checkpoint
  int equipmentCount = 0;            // 2
  bool ownsEquipment1 = false;       // 3
  bool ownsEquipment2 = false;       // 4
  bool ownsEquipment3 = false;       // 5
  bool equipmentFlag5 = false;       // 6: also grants ownsEquipment4
  bool ownsEquipment4 = false;       // 7
  int checkpointScene = 0;           // 8: build index
  int checkpointRoom = 0;            // 9: used only when below 100
  int hubIntroState = 0;             // 10
  bool openingDialogueDone = false;  // 11
  int cutsceneValue = 0;             // 12
  bool cutsceneFlag1 = false;        // 13
  int outfitIndex = 0;               // 14: 0, 1 or 2
  bool eventFlag1 = false;           // 15
  bool eventFlag2 = false;           // 16
  int stageClearCount = 0;           // 17
  int stageClearCountCopy = 0;       // 18
  // 19-23: items found in hub stages 0-4 (0 to 4 each).
  int hubStageCount1 = 0, hubStageCount2 = 0, hubStageCount3 = 0, hubStageCount4 = 0, hubStageCount5 = 0;
  // 24-29: objects found in the stages of scenes 3, 4, 6, 8, 10 and 12 (0 to 10 each).
  int sideStageCount1 = 0, sideStageCount2 = 0, sideStageCount3 = 0, sideStageCount4 = 0, sideStageCount5 = 0,
      sideStageCount6 = 0;
  // 30-49: item k (1-4) of hub stage s (0-4) is hubStageItemFound(4s + k).
  bool hubStageItemFound1 = false, hubStageItemFound2 = false, hubStageItemFound3 = false,
       hubStageItemFound4 = false, hubStageItemFound5 = false, hubStageItemFound6 = false,
       hubStageItemFound7 = false, hubStageItemFound8 = false, hubStageItemFound9 = false,
       hubStageItemFound10 = false, hubStageItemFound11 = false, hubStageItemFound12 = false,
       hubStageItemFound13 = false, hubStageItemFound14 = false, hubStageItemFound15 = false,
       hubStageItemFound16 = false, hubStageItemFound17 = false, hubStageItemFound18 = false,
       hubStageItemFound19 = false, hubStageItemFound20 = false;
  // 50-109: ten per side stage: 1-10 scene 3, 11-20 scene 4, 21-30 scene 6, 31-40 scene 8,
  // 41-50 scene 10, 51-60 scene 12.
  bool sideStageItemFound1 = false, sideStageItemFound2 = false, sideStageItemFound3 = false,
       sideStageItemFound4 = false, sideStageItemFound5 = false, sideStageItemFound6 = false,
       sideStageItemFound7 = false, sideStageItemFound8 = false, sideStageItemFound9 = false,
       sideStageItemFound10 = false, sideStageItemFound11 = false, sideStageItemFound12 = false,
       sideStageItemFound13 = false, sideStageItemFound14 = false, sideStageItemFound15 = false,
       sideStageItemFound16 = false, sideStageItemFound17 = false, sideStageItemFound18 = false,
       sideStageItemFound19 = false, sideStageItemFound20 = false, sideStageItemFound21 = false,
       sideStageItemFound22 = false, sideStageItemFound23 = false, sideStageItemFound24 = false,
       sideStageItemFound25 = false, sideStageItemFound26 = false, sideStageItemFound27 = false,
       sideStageItemFound28 = false, sideStageItemFound29 = false, sideStageItemFound30 = false,
       sideStageItemFound31 = false, sideStageItemFound32 = false, sideStageItemFound33 = false,
       sideStageItemFound34 = false, sideStageItemFound35 = false, sideStageItemFound36 = false,
       sideStageItemFound37 = false, sideStageItemFound38 = false, sideStageItemFound39 = false,
       sideStageItemFound40 = false, sideStageItemFound41 = false, sideStageItemFound42 = false,
       sideStageItemFound43 = false, sideStageItemFound44 = false, sideStageItemFound45 = false,
       sideStageItemFound46 = false, sideStageItemFound47 = false, sideStageItemFound48 = false,
       sideStageItemFound49 = false, sideStageItemFound50 = false, sideStageItemFound51 = false,
       sideStageItemFound52 = false, sideStageItemFound53 = false, sideStageItemFound54 = false,
       sideStageItemFound55 = false, sideStageItemFound56 = false, sideStageItemFound57 = false,
       sideStageItemFound58 = false, sideStageItemFound59 = false, sideStageItemFound60 = false;
  int pickupCount = 0;             // 110
  bool liftPuzzleSolved = false;   // 111
  int menuSaveMarker = 0;          // 112: 1 when the last save came from the menus
  bool eventFlag3 = false;         // 113
  bool eventFlag4 = false;         // 114
  bool eventFlag5 = false;         // 115
  bool eventFlag6 = false;         // 116
  bool dialogueFlag1 = false;      // 117
  int storyProgress = 0;           // 118: 0 to 27
  bool respawnFlag = false;        // 119
  bool bossStageCleared1 = false;  // 120: scene 5
  bool bossStageCleared2 = false;  // 121: scene 7
  bool bossStageCleared3 = false;  // 122: scene 9
  bool bossStageCleared4 = false;  // 123: scene 11
  bool bossStageCleared5 = false;  // 124: scene 13
  bool bossStageCleared6 = false;  // 125: scene 15
  bool menuFlag = false;           // 126
  int companionStage = 0;          // 127
  bool dialogueFlag2 = false;      // 128
  // 129-134
  bool hubIntroFlag1 = false, hubIntroFlag2 = false, hubIntroFlag3 = false, hubIntroFlag4 = false,
       hubIntroFlag5 = false, hubIntroFlag6 = false;
  // 135-140
  bool dialogueFlag3 = false, dialogueFlag4 = false, dialogueFlag5 = false, dialogueFlag6 = false,
       dialogueFlag7 = false, dialogueFlag8 = false;
  bool eventFlag7 = false;  // 141
  // 142-149: the stage of that scene is completed.
  bool stageCompleted2 = false, stageCompleted3 = false, stageCompleted4 = false, stageCompleted6 = false,
       stageCompleted8 = false, stageCompleted10 = false, stageCompleted12 = false, stageCompleted14 = false;
  int dialogueProgress = 0;  // 150
  // 151-155
  int killCount1 = 0, killCount2 = 0, killCount3 = 0, killCount4 = 0, killCount5 = 0;
  int registryCounter = 0;     // 156
  int worldVariantA = 0;       // 157
  bool dialogueFlag9 = false;  // 158
  // 159-161
  bool eventFlag8 = false, eventFlag9 = false, eventFlag10 = false;
  // 162-165
  int killCount6 = 0, killCount7 = 0, killCount8 = 0, killCount9 = 0;
  int worldVariantB = 0;          // 166: not 0 while scene 12 is dark
  bool dialogueFlag10 = false;    // 167
  bool weatherTriggered = false;  // 168
  // 169-171
  int killCount10 = 0, killCount11 = 0, killCount12 = 0;
  bool cutsceneFlag2 = false;    // 172
  int hubStageState = 0;         // 173
  bool finaleReached = false;    // 174
  bool switchLightFlag = false;  // 175
  // 176-178
  int killCount13 = 0, killCount14 = 0, killCount15 = 0;
  int parallaxChoice = 1;  // 179: 0 or 1
  // 180-182: always written together.
  float checkpointX = 0.0f, checkpointY = 0.0f, checkpointZ = 0.0f;
  float health = 3.0f;       // 183
  float maxHealth = 3.0f;    // 184
  float energy = 100.0f;     // 185
  float maxEnergy = 100.0f;  // 186
  std::string slotLabel;     // 187: the date and time of the last checkpoint save
};

}  // namespace vg
