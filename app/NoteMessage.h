#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Receives the messages a rail's event keys send and notes each with its argument in the trace
// ("received MillWheel: NoteNumber 1.5"). Stands in for the scene objects the rails will drive.
class NoteMessage : public MonoBehaviour {
 public:
  static constexpr char kNote[] = "Note";
  static constexpr char kNoteNumber[] = "NoteNumber";
  static constexpr char kNoteWhole[] = "NoteWhole";
  static constexpr char kNoteText[] = "NoteText";

  static void Reflect(ClassBuilder<NoteMessage>& c);

  void Note();
  void NoteNumber(float value);
  void NoteWhole(int value);
  void NoteText(std::string text);

 private:
  void Received(std::string_view what);
};

}  // namespace vg::app
