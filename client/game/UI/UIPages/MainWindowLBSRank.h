#pragma once

#include "MainWindowLBSRankUI.h"
#include "PageCallLog.h"
#include "PanelType.h"

namespace VeyGame {

class MainWindowComp;

// The nearby players' rank page (page type 31). So far it keeps its controller and the state the
// lobby reads, and records the orders it gets; its list comes with its layout.
class MainWindowLBSRank : public MainWindowLBSRankUI, public PageCallLog {
public:
    inline static const ZoRTTI sRTTI{"MainWindowLBSRank", &MainWindowLBSRankUI::sRTTI};
    static constexpr PanelType kPanelType = 31;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The lobby's controller; not owned, null when none.
    void SetComponent(MainWindowComp* component) { mComponent = component; }
    MainWindowComp* GetComponent() const { return mComponent; }

    void ShowAnim() { RecordCall("ShowAnim"); }
    void CloseLBSRankList() { RecordCall("CloseLBSRankList"); }
    void ClearRankList() { RecordCall("ClearRankList"); }
    void AddRankList(unsigned from, unsigned to) { RecordCall("AddRankList", from, to); }
    void ShowLoading() { RecordCall("ShowLoading"); }
    void HideLoading() { RecordCall("HideLoading"); }
    void SetCanTouch() { RecordCall("SetCanTouch"); }
    void SetMailSenderCount(int count) { RecordCall("SetMailSenderCount", count); }

    // The list of the last rank reply is in.
    bool mListLoaded = false;

private:
    MainWindowComp* mComponent = nullptr;
};

}  // namespace VeyGame
