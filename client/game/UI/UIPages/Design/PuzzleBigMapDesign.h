#pragma once

#include "VeyWindow.h"
#include "ZoGUIActorKeyData.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRemotePicture;
class ZoGUIScrollPanel;

// The layout binder of the level mode's world overview (page type 169): the scroll panel, the
// normal-mode button, the backgrounds, twelve small-map entries and the guide panel.
class PuzzleBigMapDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelBigMaps.zoLayout";
    static constexpr int kMapCount = 12;

    // One small map's controls; the three pictures lie in its avatar panel.
    struct MapEntry {
        ZoGUIPicture* lock = nullptr;
        ZoGUIPicture* cloud = nullptr;
        ZoGUIRemotePicture* userPicture = nullptr;
        ZoGUIPicture* defaultPicture = nullptr;
        ZoGUIPicture* ownBackground = nullptr;
        ZoGUIButton* enterButton = nullptr;
        ZoGUILabel* animLabel = nullptr;
        ZoGUIPanel* avatarPanel = nullptr;
        ZoGUILabel* starCount = nullptr;
    };

    PuzzleBigMapDesign() = default;
    ~PuzzleBigMapDesign() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page object.
    static ZoGUIWindow* Create();

    // The window base's binding, then every control by name (null when missing or of another
    // class); the avatar panels lose their show and hide keys (the last panel's are kept) and
    // their scale.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIScrollPanel* SCP_Bigmap = nullptr;
    ZoGUIButton* btn_NormalMode = nullptr;
    ZoGUIPicture* pic_BigMapBG = nullptr;
    ZoGUIPicture* pic_BlackBG = nullptr;
    MapEntry mMaps[kMapCount];
    ZoGUIActorKeyData mShowKeys;
    ZoGUIActorKeyData mHideKeys;
    ZoGUIActorKeyData mEmptyKeys;
    ZoGUIPicture* pic_Passuntouch = nullptr;
    ZoGUIPanel* pan_PuzzleGuide = nullptr;
};
