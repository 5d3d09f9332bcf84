#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// Replaces every occurrence of pattern in text, scanning forwards past each inserted replacement.
// Returns the number of replacements; an empty pattern changes nothing and gives 0.
int replace_string(std::string& text, const std::string& pattern, const std::string& replacement);
// value in decimal with a comma between groups of groupSize digits from the right; a minus sign
// stays outside the groups (-123456 gives -123,456). A group size below 1 groups nothing.
std::string addSplit(std::int64_t value, int groupSize);
// Removes leading and trailing blanks, tabs, line feeds and carriage returns.
void TrimString(std::string& text);

}  // namespace VeyGame
