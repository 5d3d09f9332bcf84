#include "PnDevice.h"

#include <memory>

#include "PnOxnsExchange.h"
#include "PnStore.h"
#include "PnqDevice.h"
#include "TextCoding.h"

PnDevice* PnDevice::getInstance() {
    static PnDevice* instance = new PnDevice(OqsCopy::kApp);  // lives for the whole run
    return instance;
}

PnqDevice* PnqDevice::getInstance() {
    static PnqDevice* instance = new PnqDevice();  // lives for the whole run
    return instance;
}

PnDevice* PnDevice::For(OqsCopy copy) {
    return copy == OqsCopy::kApp ? getInstance() : static_cast<PnDevice*>(PnqDevice::getInstance());
}

std::optional<std::string> PnDevice::getDeviceToken(const std::optional<std::vector<uint8_t>>& token) {
    if (!token) return std::nullopt;
    const std::string text = TextCoding::Hex(*token);
    PnStore* store = PnStore::For(mCopy);
    const std::optional<std::string> stored = store->getLocalToken();
    if (stored && *stored == text) return text;
    if (stored) {
        auto unregister = std::make_shared<PnOxnsUnregister>(mCopy);
        unregister->connect();
        unregister->send(stored);
    }
    store->saveToken(text);
    return text;
}

std::optional<std::string> PnDevice::getLocalDeviceToken() { return PnStore::For(mCopy)->getLocalToken(); }
