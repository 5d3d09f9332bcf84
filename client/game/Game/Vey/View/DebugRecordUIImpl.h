#pragma once

#include <cstdint>

#include "PageDesign.h"
#include "VeyUI_Debug_OptionsBinder.h"

class ZoGUIButton;
class ZoGUIPanel;

namespace VeyGame {

// The timed round's developer replay control page (page type 3), shown after a replay was chosen on
// the archive page: the replay's controls, or for a board the way back alone, each leading back to the
// archive page.
class DebugRecordUIImpl : public BoundPage<VeyUI_Debug_OptionsBinder, DebugRecordUIImpl> {
public:
    static const ZoRTTI sRTTI;

    DebugRecordUIImpl();
    ~DebugRecordUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The button sound; both back buttons return to the archive page.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // A replay (any kind but saved and predetermined boards) shows the video options, a board the
    // picture options.
    void SetRecordType(std::int32_t type);

    std::int32_t mRecordType = 0;
};

}  // namespace VeyGame
