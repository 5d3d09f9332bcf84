// The hub's activity-box, activity-centre, notice, rating and recall calls, kept for their callers
// (the activity service does the work), and the registration of the feature services'
// notifications.
#include "GameNetHandlerActivity.h"

#include "Services/NearbyService.h"
#include "Services/PetService.h"
#include "Services/ShopService.h"

namespace VeyGame {

// Each request call passes its arguments straight to the activity service and returns that
// service's result, so the hub adds no check, state or failure handling here. The service is made
// with the hub and owned by it, which is why the pointer is used without a test. Registration at
// the end reaches four services through their own pointers, and needs their full headers because
// the core header only declares the classes.
std::uint32_t GameNetHandler::ReqReceiveActiveBox(int boxId) { return mActivities->ReqReceiveActiveBox(boxId); }

std::uint32_t GameNetHandler::ReqMarketCenterActivityValid(const ClientActivityHeadKey* key, bool flag) {
    return mActivities->ReqMarketCenterActivityValid(key, flag);
}

// The key pointer goes on unchecked, null included. stepIndex holds 0 to 65535, so a wider value
// is cut before it gets here: 65536 arrives as step 0.
std::uint32_t GameNetHandler::ReqMarketCenterGetReward(const ClientActivityHeadKey* key, std::uint16_t stepIndex) {
    return mActivities->ReqMarketCenterGetReward(key, stepIndex);
}

std::uint32_t GameNetHandler::ReqMarketCenterCheckAllHead() { return mActivities->ReqMarketCenterCheckAllHead(); }

std::uint32_t GameNetHandler::ReqNotice(int noticeKind) { return mActivities->ReqNotice(noticeKind); }

std::uint32_t GameNetHandler::ReqNoticeHaveOpened(const std::vector<PkgCS::NoticeTag>& tags) {
    return mActivities->ReqNoticeHaveOpened(tags);
}

std::uint32_t GameNetHandler::ReqRate() { return mActivities->ReqRate(); }

std::uint32_t GameNetHandler::ReqRateReward() { return mActivities->ReqRateReward(); }

std::uint32_t GameNetHandler::ReqCallBackFriend(const std::string& friendOpenId, const std::string& message) {
    return mActivities->ReqCallBackFriend(friendOpenId, message);
}

// Runs through the hub's service pointers without a test, so the services must exist before this
// is called.
void GameNetHandler::AddFeatureNotifications() {
    mNearby->AddNotifications();
    mPets->AddNotifications();
    mActivities->AddNotifications();
    mShop->AddNotifications();
}

}  // namespace VeyGame
