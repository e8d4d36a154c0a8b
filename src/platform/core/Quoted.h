#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vg {

// A text taken from a file or the command line, made safe to put in a message: in double quotes, with
// quotes, backslashes, control characters and bytes that are not UTF-8 written as escapes (\n, \t, \",
// \\, \xNN), so a name can never break a log line in two or fake another one. The C1 controls
// (U+0080-U+009F), U+2028, U+2029 and the bidi controls (U+202A-U+202E, U+2066-U+2069) are written as
// \xNN per byte too, as they can break or disguise a line in a viewer. A text longer than
// `longest` bytes is cut there (at a character boundary) and marked with "..." and its full length.
inline constexpr std::size_t kQuotedLongest = 80;
std::string Quoted(std::string_view text, std::size_t longest = kQuotedLongest);
// A plain name (letters, digits, '_', '-' and '.', at most kQuotedLongest bytes) as it is, anything
// else Quoted: for names that messages show bare, as in "Gadget.label".
std::string PlainOrQuoted(std::string_view name);
// A file path as it is when Quoted would change none of it (printable text, no quotes or backslashes)
// and it is at most 4096 bytes, else Quoted and cut at 4096 bytes: a path named in a content file must
// not break a message either.
std::string PathForMessage(std::string_view path);

}  // namespace vg
