#include "platform/ui/LocalizationTable.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Quoted.h"

namespace vg::ui {
namespace {

// Splits the next record off the text; false at a quoted field left open (the record is not taken).
bool NextRecord(std::string_view& text, std::vector<std::string>& fields, int& line) {
  fields.clear();
  fields.emplace_back();
  std::size_t i = 0;
  bool quoted = false;
  bool fieldStart = true;
  while (i < text.size()) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        fields.back() += '"';
        i += 2;
        continue;
      }
      if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        fields.back() += c;
      }
      ++i;
      continue;
    }
    if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
      ++i;
      continue;
    }
    if (c == ',') {
      fields.emplace_back();
      fieldStart = true;
      ++i;
      continue;
    }
    if (c == '\n' || c == '\r') {
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
      text.remove_prefix(i);
      return true;
    }
    fields.back() += c;
    fieldStart = false;
    ++i;
  }
  text = {};
  ++line;
  return !quoted;
}

}  // namespace

bool LocalizationTable::Parse(std::string_view text, std::string_view source) {
  std::vector<std::string> fields;
  int line = 0;
  bool clean = true;
  // A leading byte-order mark is not part of the first column's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!NextRecord(text, fields, line) || fields.size() < 2) {
    Debug::LogError(
        fmt::format("Localization: {}: the first line must name the key column and the languages", source));
    return false;
  }
  std::vector<int> columnOf;  // table column of each file column (-1: skipped)
  columnOf.push_back(-1);
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string& name = fields[i];
    if (name.empty() || LanguageIndex(name) >= 0) {
      Debug::LogWarning(fmt::format("Localization: {}: column {} ({}) skipped: {}", source, i + 1,
                                    Quoted(name),
                                    name.empty() ? "no language name" : "a second column of that language"));
      columnOf.push_back(-1);
      clean = false;
      continue;
    }
    columnOf.push_back(static_cast<int>(m_languages.size()));
    m_languages.push_back(name);
  }
  while (!text.empty()) {
    const int startLine = line + 1;
    if (!NextRecord(text, fields, line)) {
      Debug::LogError(
          fmt::format("Localization: {}: line {}: a quoted field is never closed; the rest is not read",
                      source, startLine));
      return false;
    }
    if (fields.size() == 1 && fields[0].empty()) continue;  // blank line
    const std::string& key = fields[0];
    if (key.empty()) {
      Debug::LogWarning(
          fmt::format("Localization: {}: line {}: a row without a key is skipped", source, startLine));
      clean = false;
      continue;
    }
    if (fields.size() > columnOf.size()) {
      Debug::LogWarning(fmt::format("Localization: {}: line {}: {} has more fields than languages", source,
                                    startLine, Quoted(key)));
      clean = false;
    }
    auto [entry, added] = m_entries.try_emplace(key);
    if (!added) {
      Debug::LogWarning(fmt::format("Localization: {}: line {}: {} is there already; the first one is kept",
                                    source, startLine, Quoted(key)));
      clean = false;
      continue;
    }
    entry->second.resize(m_languages.size());
    for (std::size_t i = 1; i < fields.size() && i < columnOf.size(); ++i) {
      if (columnOf[i] >= 0) entry->second[static_cast<std::size_t>(columnOf[i])] = std::move(fields[i]);
    }
  }
  return clean;
}

int LocalizationTable::LanguageIndex(std::string_view language) const {
  for (std::size_t i = 0; i < m_languages.size(); ++i) {
    if (m_languages[i] == language) return static_cast<int>(i);
  }
  return -1;
}

const std::string* LocalizationTable::Find(std::string_view key, int languageIndex) const {
  if (languageIndex < 0) return nullptr;
  const auto it = m_entries.find(key);
  if (it == m_entries.end() || static_cast<std::size_t>(languageIndex) >= it->second.size()) return nullptr;
  return &it->second[static_cast<std::size_t>(languageIndex)];
}

}  // namespace vg::ui
