#include "URLTools.h"

#include <cctype>
#include <cstring>

#include "TextCoding.h"

std::string URLTools::Escape(const std::string& text, const char* kept) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || (c != 0 && std::strchr(kept, c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string URLTools::GetURLWithParam(const std::string& base, const Params& params) {
    if (base.empty()) return std::string();
    std::string url = base;
    bool first = true;
    for (const auto& param : params) {
        url += first ? "?" : "&";
        first = false;
        url += param.first + "=" + Escape(param.second, "@'");
    }
    return url;
}

URLTools::Params URLTools::dictionaryByParseUrlFromSeparator(const std::string& text, const std::string& separator) {
    Params params;
    const std::string::size_type at = separator.empty() ? std::string::npos : text.find(separator);
    if (at == std::string::npos) return params;
    const std::string query = text.substr(at + separator.size());
    std::string::size_type start = 0;
    while (start <= query.size()) {
        std::string::size_type end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(start, end - start);
        const std::string::size_type equals = piece.find('=');
        if (equals != std::string::npos && equals > 0 && piece.find('=', equals + 1) == std::string::npos) {
            params[TextCoding::PercentDecode(piece.substr(0, equals))] =
                TextCoding::PercentDecode(piece.substr(equals + 1));
        }
        start = end + 1;
    }
    return params;
}

namespace URLExtend {

std::string trim(const std::string& text) {
    const char* kSpace = " \t\r\n\v\f";
    const std::string::size_type start = text.find_first_not_of(kSpace);
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(kSpace) - start + 1);
}

std::string stringByEncodeUrl(const std::string& text) {
    return TextCoding::PercentEncode(TextCoding::PercentDecode(text));
}

URLTools::Params dictionaryByParseUrlFromSeparator(const std::string& text, const std::string& separator) {
    return URLTools::dictionaryByParseUrlFromSeparator(text, separator);
}

}  // namespace URLExtend
