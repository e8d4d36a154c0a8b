#include "NoteMessage.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/Quoted.h"

namespace vg::app {

void NoteMessage::Reflect(ClassBuilder<NoteMessage>& c) {
  c.Method(kNote, &NoteMessage::Note);
  c.Method(kNoteNumber, &NoteMessage::NoteNumber);
  c.Method(kNoteWhole, &NoteMessage::NoteWhole);
  c.Method(kNoteText, &NoteMessage::NoteText);
}

void NoteMessage::Received(std::string_view what) {
  RunTrace::Note("received", fmt::format("{}: {}", PlainOrQuoted(gameObject().name()), what));
}

void NoteMessage::Note() { Received(kNote); }
void NoteMessage::NoteNumber(float value) { Received(fmt::format("{} {}", kNoteNumber, value)); }
void NoteMessage::NoteWhole(int value) { Received(fmt::format("{} {}", kNoteWhole, value)); }
void NoteMessage::NoteText(std::string text) { Received(fmt::format("{} {}", kNoteText, Quoted(text))); }

}  // namespace vg::app
