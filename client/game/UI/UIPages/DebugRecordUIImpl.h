#pragma once

#include <cstdint>

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIPanel;

namespace VeyGame {

// The timed round's developer replay control page (page type 3), shown after a replay was chosen on
// the archive page: the replay's controls, or for a board the way back alone, each leading back to the
// archive page.
class DebugRecordUIImpl : public VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_Debug_Options.zoLayout";

    DebugRecordUIImpl();
    ~DebugRecordUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    static ZoGUIWindow* Create();

    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The button sound; both back buttons return to the archive page.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // A replay (any kind but saved and predetermined boards) shows the video options, a board the
    // picture options.
    void SetRecordType(std::int32_t type);

    std::int32_t mRecordType = 0;
    ZoGUIPanel* pan_VideoOptions = nullptr;
    ZoGUIButton* btn_VideoStart = nullptr;
    ZoGUIButton* btn_VideoPause = nullptr;
    ZoGUIButton* btn_VideoPreFrame = nullptr;
    ZoGUIButton* btn_VideoNexFrame = nullptr;
    ZoGUIButton* btn_VideoBack = nullptr;
    ZoGUIPanel* pan_PicOptions = nullptr;
    ZoGUIButton* btn_PicBack = nullptr;
};

}  // namespace VeyGame
