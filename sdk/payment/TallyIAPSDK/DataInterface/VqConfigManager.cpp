#include "VqConfigManager.h"

#include <cstdio>
#include <memory>

#include "CommonUtility.h"
#include "NamedNotificationCenter.h"
#include "PayTool.h"
#include "PlistJson.h"
#include "VqSingleton.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

VqConfigManager*& Instance() { return VqInstanceSlot<VqConfigManager>(); }

}  // namespace

VqConfigManager* VqConfigManager::sharedInstance() {
    if (!Instance()) Instance() = new VqConfigManager();
    return Instance();
}

void VqConfigManager::releaseInstance() { VqReleaseInstance<VqConfigManager>(); }

VqConfigManager::VqConfigManager() {
    mObserver = NamedNotificationCenter::defaultCenter()->addObserver(kPaymentEndNotification,
                                                                      [this](const NamedNotification&) { save(); });
}

VqConfigManager::~VqConfigManager() {
    NamedNotificationCenter::defaultCenter()->removeObserver(mObserver);
    save();
    if (_cfgFileDict) plist_free(_cfgFileDict);
}

void VqConfigManager::loadByOfferId(const std::string& offerId, const std::string& openId) {
    if (offerId.empty() || openId.empty()) return;
    _offerId = offerId;
    _openId = openId;
    const std::string path = CommonUtility::filePath("Cfg");
    bool damaged = false;
    plist_t root = ReadPlistFile(path, &damaged);
    if (!root && !damaged) return;  // no file yet: the counter keeps its value
    if (_cfgFileDict) plist_free(_cfgFileDict);
    _cfgFileDict = nullptr;
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        if (root) plist_free(root);
        PayTool::singleton()->AppleLog("the report counter file is damaged: it is deleted");
        _logCountIncredment = 0;
        std::remove(path.c_str());
        return;
    }
    _cfgFileDict = root;
    _logCountIncredment = 0;
    plist_t offer = plist_dict_get_item(root, offerId.c_str());
    plist_t user =
        offer && plist_get_node_type(offer) == PLIST_DICT ? plist_dict_get_item(offer, openId.c_str()) : nullptr;
    plist_t count = user && plist_get_node_type(user) == PLIST_DICT ? plist_dict_get_item(user, "logCount") : nullptr;
    if (count && plist_get_node_type(count) == PLIST_UINT) {
        uint64_t value = 0;
        plist_get_uint_val(count, &value);
        _logCountIncredment = value > kLargest ? 0 : uint32_t(value);
    }
}

uint32_t VqConfigManager::logCountIncredment() {
    const uint32_t value = _logCountIncredment;
    _logCountIncredment = value + 1 > kLargest ? 0 : value + 1;
    return value;
}

bool VqConfigManager::save() {
    if (_offerId.empty() || _openId.empty()) return false;
    if (!_cfgFileDict) _cfgFileDict = plist_new_dict();
    plist_t user = PlistChildDict(PlistChildDict(_cfgFileDict, _offerId), _openId);
    plist_dict_set_item(user, "logCount", plist_new_uint(_logCountIncredment));
    return WritePlistFile(CommonUtility::filePath("Cfg"), _cfgFileDict, 0600);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
