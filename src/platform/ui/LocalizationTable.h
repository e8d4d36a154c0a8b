#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vg::ui {

// The interface texts: comma-separated values, the first row naming the columns (the key column, then
// one column per language), then one row per key. A field in double quotes may hold commas, line
// breaks and doubled quotes (""). Lines may end in CR LF.
class LocalizationTable {
 public:
  // Reads the text; source names it in log lines. What is malformed is logged (one line each) and what
  // was read before the damage is kept: false when the text was damaged.
  bool Parse(std::string_view text, std::string_view source);

  const std::vector<std::string>& languages() const { return m_languages; }
  int LanguageIndex(std::string_view language) const;
  // The key's text in the language's column; null when the key is missing.
  const std::string* Find(std::string_view key, int languageIndex) const;
  std::size_t size() const { return m_entries.size(); }

 private:
  std::vector<std::string> m_languages;
  // Looked up by string_view without making a key string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>> m_entries;
};

}  // namespace vg::ui
