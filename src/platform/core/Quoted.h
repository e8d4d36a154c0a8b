#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vg {

// A text taken from a file or the command line, made safe to put in a message: in double quotes, with
// quotes, backslashes, control characters and bytes that are not UTF-8 written as escapes (\n, \t, \",
// \\, \xNN), so a name can never break a log line in two or fake another one. A text longer than
// `longest` bytes is cut there (at a character boundary) and marked with "..." and its full length.
inline constexpr std::size_t kQuotedLongest = 80;
std::string Quoted(std::string_view text, std::size_t longest = kQuotedLongest);
// A plain name (letters, digits, '_', '-' and '.', at most kQuotedLongest bytes) as it is, anything
// else Quoted: for names that messages show bare, as in "Gadget.label".
std::string PlainOrQuoted(std::string_view name);

}  // namespace vg
