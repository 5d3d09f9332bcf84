#pragma once

#include "KestrelWindow.h"
#include "PanelType.h"

namespace VeyGame {

class MarketingCenter;
struct ClientActivityContent;
struct ClientActivityHeadKey;

// The activity-centre page. The registry builds no page of this type yet, so the model's calls
// find none; the operations it offers the model do nothing so far.
class MarketingCenterImpl : public KestrelWindow {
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
