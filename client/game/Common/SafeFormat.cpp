/*
 * Checks a printf-style template piece by piece against typed values, so that snprintf gets a
 * conversion that fits its argument. SafeFormat scans the text, copies plain characters, and for
 * each conversion steps over flags, width and precision, lets KindOf name the kind it needs and
 * compares that with the next value. FormatOne then prints that single piece. The first mismatch
 * stops the scan with a refusal reason, and the template itself becomes the output.
 */
#include "SafeFormat.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "ubxDebug.h"

namespace VeyGame {

FormatArg FormatArg::Integer(std::int64_t value) { return FormatArg{Kind::Integer, value, 0.0, std::string()}; }

FormatArg FormatArg::Floating(double value) { return FormatArg{Kind::Floating, 0, value, std::string()}; }

FormatArg FormatArg::Text(std::string value) { return FormatArg{Kind::Text, 0, 0.0, std::move(value)}; }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips at most two digits; false when a third follows (widths that large are not data's business).
bool SkipNumber(const std::string& t, std::size_t* i) {
    int digits = 0;
    while (*i < t.size() && IsDigit(t[*i])) {
        ++*i;
        ++digits;
    }
    return digits <= 2;
}

bool KindOf(char conversion, FormatArg::Kind* kind) {
    if (std::strchr("diuxX", conversion) != nullptr) {
        *kind = FormatArg::Kind::Integer;
    } else if (std::strchr("fFeEgG", conversion) != nullptr) {
        *kind = FormatArg::Kind::Floating;
    } else if (conversion == 's') {
        *kind = FormatArg::Kind::Text;
    } else {
        return false;
    }
    return true;
}

// Formats one value with a checked conversion such as "%-5.2f".
std::string FormatOne(const std::string& conversionText, const FormatArg& arg) {
    std::string full = conversionText;
    const char conversion = full.back();
    if (arg.kind == FormatArg::Kind::Integer) {
        // The value is passed as a long long, so the conversion must say so: %5d becomes %5lld.
        full.insert(full.size() - 1, "ll");
    }
    const auto print = [&](char* buffer, std::size_t size) {
        switch (arg.kind) {
            case FormatArg::Kind::Integer:
                if (conversion == 'd' || conversion == 'i') {
                    return std::snprintf(buffer, size, full.c_str(), static_cast<long long>(arg.integer));
                }
                // The hex and unsigned forms read the same bits unsigned, so -1 under %x prints
                // sixteen f digits.
                return std::snprintf(buffer, size, full.c_str(), static_cast<unsigned long long>(arg.integer));
            case FormatArg::Kind::Floating:
                return std::snprintf(buffer, size, full.c_str(), arg.floating);
            case FormatArg::Kind::Text:
                break;
        }
        return std::snprintf(buffer, size, full.c_str(), arg.text.c_str());
    };
    char small[128];
    const int needed = print(small, sizeof small);
    if (needed < 0) {
        return std::string();
    }
    // snprintf returns the full length without the terminator: 127 characters still fit the 128
    // bytes, 128 need the second pass.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(needed));
    }
    std::string large(static_cast<std::size_t>(needed) + 1, '\0');
    print(&large[0], large.size());
    // Drops the terminator that the extra byte was for.
    large.resize(static_cast<std::size_t>(needed));
    return large;
}

}  // namespace

bool SafeFormat(const std::string& templ, const std::vector<FormatArg>& args, std::string* out) {
    std::string result;
    std::size_t next = 0;
    std::size_t i = 0;
    const char* refusal = nullptr;
    while (i < templ.size() && refusal == nullptr) {
        if (templ[i] != '%') {
            result += templ[i++];
            continue;
        }
        const std::size_t start = i++;
        if (i < templ.size() && templ[i] == '%') {
            result += '%';
            ++i;
            continue;
        }
        // A '*' width or a length letter such as 'l' is not stepped over, so KindOf meets it and
        // the template is refused; no value is ever taken as a width.
        while (i < templ.size() && std::strchr("-+ #0", templ[i]) != nullptr) {
            ++i;
        }
        if (!SkipNumber(templ, &i)) {
            refusal = "width too large";
            break;
        }
        if (i < templ.size() && templ[i] == '.') {
            ++i;
            if (!SkipNumber(templ, &i)) {
                refusal = "precision too large";
                break;
            }
        }
        FormatArg::Kind kind;
        if (i >= templ.size() || !KindOf(templ[i], &kind)) {
            refusal = "unsupported conversion";
            break;
        }
        if (next >= args.size()) {
            refusal = "more conversions than values";
            break;
        }
        if (args[next].kind != kind) {
            refusal = "conversion does not match its value";
            break;
        }
        // In "HP %03d" start is 3 and i is 6, so the piece is the four characters %03d, and the
        // value 7 comes out as 007.
        result += FormatOne(templ.substr(start, i + 1 - start), args[next]);
        ++next;
        ++i;
    }
    if (refusal != nullptr) {
        ubxLog("SafeFormat: template \"%s\" refused: %s", templ.c_str(), refusal);
        *out = templ;
        return false;
    }
    *out = std::move(result);
    return true;
}

std::string SafeFormat(const std::string& templ, const std::vector<FormatArg>& args) {
    std::string out;
    // The answer can be dropped because out is filled in both cases.
    SafeFormat(templ, args, &out);
    return out;
}

}  // namespace VeyGame
