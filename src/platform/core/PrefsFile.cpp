#include "platform/core/PrefsFile.h"

#include <bit>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Quoted.h"

namespace vg {
namespace {

constexpr const char* kFormat = "vellumgate-preferences";
constexpr int kVersion = 1;

bool ParseEntry(const nlohmann::json& entry, PrefMap& values, std::string& error) {
  if (!entry.is_object() || entry.size() != 2 || !entry.contains("key")) {
    error = "an entry is not a key with one value";
    return false;
  }
  std::string key;
  if (!JsonText::Decode(entry["key"], key)) {
    error = "an entry's key is not a text";
    return false;
  }
  PrefValue value;
  if (const auto it = entry.find("int"); it != entry.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int>::min() ||
        it->get<int64_t>() > std::numeric_limits<int>::max() ||
        (it->is_number_unsigned() && it->get<uint64_t>() > std::numeric_limits<int>::max())) {
      error = "the value of " + Quoted(key) + " is not a 32-bit integer";
      return false;
    }
    value = static_cast<int>(it->get<int64_t>());
  } else if (const auto bits = entry.find("float"); bits != entry.end()) {
    if (!bits->is_number_unsigned() || bits->get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
      error = "the value of " + Quoted(key) + " is not a float bit pattern";
      return false;
    }
    value = std::bit_cast<float>(static_cast<uint32_t>(bits->get<uint64_t>()));
  } else if (const auto text = entry.find("string"); text != entry.end()) {
    std::string s;
    if (!JsonText::Decode(*text, s)) {
      error = "the value of " + Quoted(key) + " is not a text";
      return false;
    }
    value = std::move(s);
  } else {
    error = "the entry " + Quoted(key) + " has no int, float or string";
    return false;
  }
  if (!values.emplace(std::move(key), std::move(value)).second) {
    error = "a key appears twice";
    return false;
  }
  return true;
}

}  // namespace

std::string PrefsFile::Serialize(const PrefMap& values) {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& [key, value] : values) {
    nlohmann::json entry{{"key", JsonText::Encode(key)}};
    if (const int* i = std::get_if<int>(&value)) {
      entry["int"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      entry["float"] = std::bit_cast<uint32_t>(*f);
    } else {
      entry["string"] = JsonText::Encode(std::get<std::string>(value));
    }
    entries.push_back(std::move(entry));
  }
  const nlohmann::json file{{"format", kFormat}, {"version", kVersion}, {"values", std::move(entries)}};
  return file.dump(1) + "\n";
}

bool PrefsFile::Parse(std::string_view bytes, PrefMap& values, std::string& error) {
  values.clear();
  const nlohmann::json file = nlohmann::json::parse(bytes, nullptr, false);
  if (file.is_discarded()) {
    error = "not JSON";
    return false;
  }
  if (!file.is_object() || !file.contains("format") || file["format"] != kFormat) {
    error = "not a preferences file";
    return false;
  }
  if (!file.contains("version") || file["version"] != kVersion) {
    error = "an unknown format version";
    return false;
  }
  if (!file.contains("values") || !file["values"].is_array()) {
    error = "no list of values";
    return false;
  }
  for (const nlohmann::json& entry : file["values"]) {
    if (!ParseEntry(entry, values, error)) {
      values.clear();
      return false;
    }
  }
  return true;
}

}  // namespace vg
