#include "platform/saves/SaveFile.h"

#include <array>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/ClassInfo.h"
#include "platform/core/Quoted.h"
#include "platform/saves/RecordCodec.h"

namespace vg::saves {
namespace {

constexpr std::string_view kMagic = "VGSAVE";
constexpr std::size_t kLongestHeader = 512;

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

// Splits off the text up to the next space.
std::string_view NextWord(std::string_view& line) {
  const std::size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  return word;
}

template <class N>
bool ParseNumber(std::string_view word, N& value, int base = 10) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return ec == std::errc() && end == word.data() + word.size() && !word.empty();
}

}  // namespace

uint32_t SaveFile::Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string SaveFile::Compose(std::string_view recordType, std::string_view payload) {
  std::string out =
      fmt::format("{} {} {} {:08x} {}\n", kMagic, kVersion, payload.size(), Crc32(payload), recordType);
  out += payload;
  return out;
}

bool SaveFile::Open(std::string_view bytes, std::string_view recordType, std::string_view& payload,
                    std::string& error) {
  const std::size_t newline = bytes.substr(0, kLongestHeader).find('\n');
  if (newline == std::string_view::npos) {
    error = "not a save file";
    return false;
  }
  std::string_view header = bytes.substr(0, newline);
  int version = 0;
  std::size_t length = 0;
  uint32_t crc = 0;
  if (NextWord(header) != kMagic) {
    error = "not a save file";
    return false;
  }
  if (!ParseNumber(NextWord(header), version) || version != kVersion) {
    error = "an unknown format version";
    return false;
  }
  const std::string_view lengthWord = NextWord(header);
  const std::string_view crcWord = NextWord(header);
  if (!ParseNumber(lengthWord, length) || crcWord.size() != 8 || !ParseNumber(crcWord, crc, 16)) {
    error = "a damaged header";
    return false;
  }
  if (!recordType.empty() && header != recordType) {
    error = fmt::format("it holds a {}, not a {}", PlainOrQuoted(header), recordType);
    return false;
  }
  payload = bytes.substr(newline + 1);
  if (payload.size() != length) {
    error =
        fmt::format("it holds {} bytes of the {} it should (cut short or extended)", payload.size(), length);
    return false;
  }
  if (Crc32(payload) != crc) {
    error = "its checksum does not match (damaged)";
    return false;
  }
  return true;
}

std::string SaveFile::Encode(const ClassInfo& type, const void* record) {
  std::string payload;
  payload.reserve(4096);
  RecordCodec::Encode(type, record, payload);
  return Compose(type.name, payload);
}

bool SaveFile::Decode(std::string_view bytes, const ClassInfo& type, void* record, std::string& error) {
  std::string_view payload;
  if (!Open(bytes, type.name, payload, error)) return false;
  const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
  if (json.is_discarded()) {
    error = "not JSON";
    return false;
  }
  try {
    RecordCodec::Decode(type, json, record);
  } catch (const RecordError& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace vg::saves
