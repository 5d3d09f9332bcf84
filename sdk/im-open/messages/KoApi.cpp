#include "KoApi.h"

#include "UrlOpener.h"

namespace {

int32_t gSendCode = 0;
std::vector<std::shared_ptr<SendMessageToKoReq>> gSent;

}  // namespace

bool KoApi::isKoInstalled() { return UrlOpener::Get()->canOpenURL(kKoScheme); }

bool KoApi::isKoSupportApi() { return UrlOpener::Get()->canOpenURL(kKoApiScheme); }

bool KoApiInterface::handleOpenURL(const std::string& url, KoApiInterfaceDelegate* delegate) {
    (void)url;
    (void)delegate;
    return false;
}

int32_t KoApiInterface::sendReq(const std::shared_ptr<KoApiReq>& request) {
    auto send = std::dynamic_pointer_cast<SendMessageToKoReq>(request);
    if (!send) return -1;
    gSent.push_back(send);
    return gSendCode;
}

void KoApiInterface::SetSendCodeForTests(int32_t code) { gSendCode = code; }

std::vector<std::shared_ptr<SendMessageToKoReq>> KoApiInterface::SentRequests() { return gSent; }

void KoApiInterface::ResetForTests() {
    gSendCode = 0;
    gSent.clear();
}
