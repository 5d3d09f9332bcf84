/*
 * Calls for tabs, sub-panels, rewards and the default page return without touching their
 * arguments, while the task update and the refresh-button switch are recorded by name, the latter
 * together with its flag.
 */
#include "MarketingCenterImpl.h"

namespace VeyGame {

const ZoRTTI MarketingCenterImpl::sRTTI("MarketingCenterImpl", &MarketingCenterUIDesign::sRTTI);

void MarketingCenterImpl::ResetControllerHead(MarketingCenter*) {}

void MarketingCenterImpl::RefreshSubPanel(const ClientActivityHeadKey&, const ClientActivityContent&) {}

void MarketingCenterImpl::ReceiveReward(const ClientActivityHeadKey&, unsigned short) {}

void MarketingCenterImpl::DisplayDefaultPage(MarketingCenter*) {}

void MarketingCenterImpl::UpdateTaskContent() { RecordCall("UpdateTaskContent"); }

void MarketingCenterImpl::EnableRefreshButton(bool enable) { RecordCall("EnableRefreshButton", enable); }

}  // namespace VeyGame
