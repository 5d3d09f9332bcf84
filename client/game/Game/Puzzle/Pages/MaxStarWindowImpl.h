#pragma once

#include "ControllerLinks.h"
#include "MaxStarWindowDesign.h"

class ZoGUIButton;

namespace VeyGame {

class MaxStarHelperController;

// The collect-stars page (page type 176): the stages of one small map, or of all twelve ordinary maps,
// that the player passed with one or two stars; a picked stage opens its level-start card. The level
// mode's window stack opens and leaves it.
class MaxStarWindowImpl : public MaxStarWindowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"MaxStarWindowImpl", &VeyWindow::sRTTI};

    ~MaxStarWindowImpl() override;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Refills the list (negative ids keep it as it is).
    void RefreshMaxStarWindow(int activityId, int smallMapId);
    // The list, owned by the page; null before the layout has loaded.
    MaxStarHelperController* GetHelper() const { return mHelper; }

protected:
    // The stage list's controller.
    void OnBound() override;

private:
    MaxStarHelperController* mHelper = nullptr;
};

}  // namespace VeyGame
