#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vg {
struct ClassInfo;
}

namespace vg::saves {

// One save file: a header line, then the record as compact JSON (RecordCodec):
//
//   VGSAVE 1 <payload length> <CRC-32 of the payload, 8 hex digits> <record type>\n
//   {"checkpointScene":2,"health":1077936128,...}
//
// "1" is the format version. The length and checksum make a file that was cut short, or changed by
// anything but the game, load as a failure instead of as wrong progress. A file larger than 4 MiB
// (FileLimits::kSaveFile) is refused unread, and each text in the record holds at most
// RecordCodec::kLongestText bytes.
class SaveFile {
 public:
  static constexpr int kVersion = 1;

  static std::string Compose(std::string_view recordType, std::string_view payload);
  // Checks the header and the checksum and gives the payload. An empty recordType accepts any record.
  static bool Open(std::string_view bytes, std::string_view recordType, std::string_view& payload,
                   std::string& error);
  static uint32_t Crc32(std::string_view bytes);

  // A whole file for a record, and a record from a whole file (false, with the reason, for a damaged
  // file or one that holds another record type; the record may then be half filled). Encode throws
  // RecordError for a record a save cannot hold.
  static std::string Encode(const ClassInfo& type, const void* record);
  static bool Decode(std::string_view bytes, const ClassInfo& type, void* record, std::string& error);
};

}  // namespace vg::saves
