#pragma once

#include <map>
#include <memory>
#include <string>

// Writes the URLs of the IM-app exchange: scheme "://" host path, then "?" and name=value pairs
// joined by "&" when there are entries. Names and values go in as they are (Base64 values keep
// "+", "/" and "="), so callers pass only values a URL can carry.
class KoApiURLEncoder {
public:
    using Query = std::map<std::string, std::string>;
    // Empty without a scheme, or when the result holds a character no URL may hold (a space, a
    // control or non-ASCII byte, or one of "<>\"\\^`{|}").
    static std::string urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path,
                                     const Query& queryItem);
};

// A URL split as the system splits it. The query is split at "&" and each piece at its first "=";
// pieces without "=" are skipped, nothing is percent-decoded, and a later name replaces an earlier one.
class KoApiURLDecoder {
public:
    // Null for an empty URL.
    static std::unique_ptr<KoApiURLDecoder> decoderWithUrl(const std::string& url);

    std::string scheme;
    std::string host;
    std::string path;
    std::map<std::string, std::string> queryItem;
};
