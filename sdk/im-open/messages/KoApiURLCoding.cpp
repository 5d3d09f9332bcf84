/*
 * Builds and splits URLs by plain string work, without escaping in either direction. The encoder
 * joins the parts and then checks the finished text; the decoder cuts off fragment, scheme, query
 * and host in that order and leaves the rest as the path.
 */
#include "KoApiURLCoding.h"

#include <cstring>

std::string KoApiURLEncoder::urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path,
                                           const Query& queryItem) {
    if (scheme.empty()) return std::string();
    std::string url = scheme + "://" + host + path;
    bool first = true;
    for (const auto& item : queryItem) {
        url += first ? "?" : "&";
        first = false;
        url += item.first + "=" + item.second;
    }
    // One forbidden byte empties the whole result. "%" passes, so values that are already
    // percent-encoded go through.
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F || std::strchr("<>\"\\^`{|}", c)) return std::string();
    }
    return url;
}

std::unique_ptr<KoApiURLDecoder> KoApiURLDecoder::decoderWithUrl(const std::string& url) {
    if (url.empty()) return nullptr;
    std::unique_ptr<KoApiURLDecoder> decoder(new KoApiURLDecoder());
    std::string rest = url.substr(0, url.find('#'));
    const std::string::size_type colon = rest.find(':');
    // A colon after the first "/" or "?" belongs to the path or query, so "/a?t=1:2" has no
    // scheme.
    const std::string::size_type firstSpecial = rest.find_first_of("/?");
    if (colon != std::string::npos && (firstSpecial == std::string::npos || colon < firstSpecial)) {
        decoder->scheme = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    std::string query;
    const std::string::size_type question = rest.find('?');
    if (question != std::string::npos) {
        query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    if (rest.compare(0, 2, "//") == 0) {
        const std::string::size_type slash = rest.find('/', 2);
        decoder->host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash);
    }
    decoder->path = rest;
    std::string::size_type start = 0;
    // For "a=1&" the second round starts at 4, the query's length, where substr still yields an
    // empty piece; it has no "=" and is skipped, and start 5 ends the loop.
    while (!query.empty() && start <= query.size()) {
        std::string::size_type end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(start, end - start);
        const std::string::size_type equals = piece.find('=');
        if (equals != std::string::npos) decoder->queryItem[piece.substr(0, equals)] = piece.substr(equals + 1);
        start = end + 1;
    }
    return decoder;
}
