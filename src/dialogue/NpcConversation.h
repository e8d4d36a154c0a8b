#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The talk zone at a character. For now its conversation key and its switch; the talking itself comes
// with the dialogue.
//
// Other parts of the game call it TalkKeyHolder, with talkKey for key.
class NpcConversation : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NpcConversation>& c);

  std::string key;           // setting: the conversation's first subtitle key
  bool talkEnabled = false;  // setting: the zone reacts to the player only while set
};

}  // namespace vg
