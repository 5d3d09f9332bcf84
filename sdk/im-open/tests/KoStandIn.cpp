/*
 * Plays the IM app by registering on the URL opener and later reading the opener's record, rather
 * than storing URLs itself. Each query filters that record anew from the point of installation and
 * decodes the last match back into an object or a single value.
 */
#include "KoStandIn.h"

#include <cstdlib>
#include <vector>

#include "KoApiMessageAndUrlConverter.h"
#include "KoApiObject.h"
#include "KoApiURLCoding.h"
#include "UrlOpener.h"

namespace {

// The IM app's URLs are those of its schemes, which all begin with "rvo".
bool ForImApp(const std::string& url) { return UrlOpener::SchemeOf(url).compare(0, 3, "rvo") == 0; }

}  // namespace

KoStandIn::KoStandIn(bool supportsApi) : mFirst(UrlOpener::Get()->openedURLs().size()) {
    std::vector<std::string> schemes{"rvo"};
    if (supportsApi) schemes.push_back("rvoapi");
    UrlOpener::Get()->registerApp(kBundleId, schemes, [](const std::string&, const std::string&) { return true; });
}

KoStandIn::~KoStandIn() { UrlOpener::Get()->unregisterApp(kBundleId); }

std::vector<std::string> KoStandIn::Received() const {
    const std::vector<std::string>& opened = UrlOpener::Get()->openedURLs();
    std::vector<std::string> received;
    // A reset of the opener's record starts it again.
    for (size_t i = opened.size() >= mFirst ? mFirst : 0; i < opened.size(); ++i) {
        // The record also holds pages opened for other apps, which must not count as messages.
        if (ForImApp(opened[i])) received.push_back(opened[i]);
    }
    return received;
}

std::shared_ptr<KoApiObject> KoStandIn::lastMessage() const {
    const std::vector<std::string> received = Received();
    if (received.empty()) return nullptr;
    const std::string& url = received.back();
    if (url.empty()) return nullptr;
    auto decoder = KoApiURLDecoder::decoderWithUrl(url);
    if (!decoder) return nullptr;
    std::shared_ptr<KoApiObject> object = KoApiMessageAndUrlConverter::getObjectByUrl(*decoder);
    // A URL without cflag gives 0, since the lookup yields an empty string. The unsigned parse
    // keeps the full 64 bits, so -2 sent as 18446744073709551614 comes back as the same bits.
    if (object) object->cflag = std::strtoull(decoder->queryItem["cflag"].c_str(), nullptr, 10);
    return object;
}

std::string KoStandIn::lastQueryValue(const std::string& name) const {
    const std::vector<std::string> received = Received();
    if (received.empty()) return std::string();
    auto decoder = KoApiURLDecoder::decoderWithUrl(received.back());
    return decoder ? decoder->queryItem[name] : std::string();
}

size_t KoStandIn::sentCount() const { return Received().size(); }
