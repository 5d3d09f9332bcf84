#pragma once

#include "ControllerLinks.h"
#include "MarketingCenterUIDesign.h"
#include "PanelType.h"

namespace VeyGame {

class MarketingCenter;
struct ClientActivityContent;
struct ClientActivityHeadKey;

// The activity-centre page (page type 174). So far the operations it offers the model do
// nothing, and it keeps the controllers it reports to and records their orders.
class MarketingCenterImpl : public MarketingCenterUIDesign, public ControllerLinks {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = 174;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Rebuilds the tabs from the model's heads; center is not owned.
    virtual void ResetControllerHead(MarketingCenter* center);
    virtual void RefreshSubPanel(const ClientActivityHeadKey& key, const ClientActivityContent& content);
    virtual void ReceiveReward(const ClientActivityHeadKey& key, unsigned short index);
    virtual void DisplayDefaultPage(MarketingCenter* center);
    virtual void UpdateTaskContent();
    virtual void EnableRefreshButton(bool enable);
};

}  // namespace VeyGame
