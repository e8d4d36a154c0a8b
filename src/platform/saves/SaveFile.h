#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vg::saves {

// One save file: a header line, then the record as compact JSON (RecordCodec):
//
//   VGSAVE 1 <payload length> <CRC-32 of the payload, 8 hex digits> <record type>\n
//   {"checkpointScene":2,"health":1077936128,...}
//
// "1" is the format version. The length and checksum make a file that was cut short, or changed by
// anything but the game, load as a failure instead of as wrong progress.
class SaveFile {
 public:
  static constexpr int kVersion = 1;

  static std::string Compose(std::string_view recordType, std::string_view payload);
  // Checks the header and the checksum and gives the payload. An empty recordType accepts any record.
  static bool Open(std::string_view bytes, std::string_view recordType, std::string_view& payload,
                   std::string& error);
  static uint32_t Crc32(std::string_view bytes);
};

}  // namespace vg::saves
