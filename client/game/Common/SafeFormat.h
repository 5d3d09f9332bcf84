#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

// One value offered to a printf-style template that came from data (tables, layouts, translations).
struct FormatArg {
    enum class Kind { Integer, Floating, Text };

    static FormatArg Integer(std::int64_t value);
    static FormatArg Floating(double value);
    static FormatArg Text(std::string value);

    Kind kind;
    std::int64_t integer;
    double floating;
    std::string text;
};

// Fills a template with the given values in order. Accepted conversions: %d %i %u %x %X for
// integers, %f %F %e %E %g %G for floating values, %s for texts, each with the flags "-+ #0", a
// width and a precision of at most two digits, and "%%". The template may use fewer values than
// offered, never more, and each conversion must match its value's kind. On success out holds the
// result and the answer is true; otherwise out holds the template as it stands, a line is logged
// and the answer is false.
bool SafeFormat(const std::string& templ, const std::vector<FormatArg>& args, std::string* out);
// The result of the above, or the template itself when it is refused.
std::string SafeFormat(const std::string& templ, const std::vector<FormatArg>& args);

}  // namespace VeyGame
