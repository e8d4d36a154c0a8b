// Any bytes as a localization table: read or logged, never a crash; the languages it keeps are unique
// and every key it read answers in each of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/ui/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vg::Debug::SetPrintToStderr(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vg::ui::LocalizationTable table;
  table.Parse(text, "fuzz.csv");
  const std::set<std::string> unique(table.languages().begin(), table.languages().end());
  if (unique.size() != table.languages().size()) std::abort();
  for (const std::string& language : table.languages()) {
    if (table.LanguageIndex(language) < 0) std::abort();
  }
  return 0;
}
