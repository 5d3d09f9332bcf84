#pragma once

#include <map>
#include <string>

// URL and escaping helpers of the IM SDK.
class URLTools {
public:
    using Params = std::map<std::string, std::string>;

    // base, then "?" before the first parameter and "&" before each further one, each as name, "="
    // and the value percent-escaped as UTF-8 (only letters, digits, "-", ".", "_", "~", "@" and "'"
    // stay); names are written as they are. Empty without a base.
    static std::string GetURLWithParam(const std::string& base, const Params& params);
    // Every byte but letters, digits, "-", ".", "_", "~" and the characters of kept as "%XX".
    static std::string Escape(const std::string& text, const char* kept = "");
    // The name and value pairs after the first separator: split at "&", each piece at "=", only
    // pieces of exactly two parts with a non-empty name count, both percent-unescaped; a later name
    // replaces an earlier one. Empty when the separator does not occur.
    static Params dictionaryByParseUrlFromSeparator(const std::string& text, const std::string& separator);
};

// The string helpers the SDK's URL code uses.
namespace URLExtend {

// Whitespace and line breaks removed at both ends.
std::string trim(const std::string& text);
// Percent-unescaped, then escaped again with every reserved character escaped.
std::string stringByEncodeUrl(const std::string& text);
URLTools::Params dictionaryByParseUrlFromSeparator(const std::string& text, const std::string& separator);

}  // namespace URLExtend
