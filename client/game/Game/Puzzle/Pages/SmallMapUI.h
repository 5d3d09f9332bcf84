#pragma once

#include <map>

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {

// The controls of one stage point attached to the scrolling world map; all of them are owned by
// the stage panel, which the map's item pool owns. Null when missing or of another class.
struct StageUI {
    ZoGUIPanel* m_pStagePanel = nullptr;
    ZoGUIButton* m_btn_giveheart = nullptr;
    ZoGUIPictureCondition* m_PicCon_giveheart = nullptr;
    ZoGUIRemotePicture* m_pic_User = nullptr;
    ZoGUIPicture* m_pic_Defaule = nullptr;
    ZoGUIPictureCondition* m_picc_AvatarBG = nullptr;
    ZoGUIButton* m_btn_puzzleft = nullptr;
    ZoGUILabel* m_label_passnum = nullptr;
    ZoGUILabel* m_label_notpassnum = nullptr;
    ZoGUILabel* m_label_selfnownum = nullptr;
    ZoGUIPictureCondition* m_picc_passstar = nullptr;
    ZoGUIPictureCondition* m_picc_starBG = nullptr;
    ZoGUIPanel* m_pan_pMapAvatar = nullptr;
    ZoGUILabel* m_lab_AniMyShine = nullptr;
};

// The controls of one small map on the scrolling world map: its lock (one set per map), its
// cloud, its attached stages by level id and its attached roads by road id. Not owning.
struct SmallMapUI {
    ZoGUIPanel* m_pLockPanel = nullptr;
    ZoGUIButton* m_btn_puzzleft = nullptr;
    ZoGUIPicture* m_pic_AllPassTips = nullptr;
    ZoGUILabel* m_lab_lock = nullptr;
    ZoGUIPanel* m_pan_pMapAvatar = nullptr;
    ZoGUIButton* m_btn_giveheart = nullptr;
    ZoGUIPictureCondition* m_PicCon_giveheart = nullptr;
    ZoGUIRemotePicture* m_pic_User = nullptr;
    ZoGUIPicture* m_pic_Defaule = nullptr;
    ZoGUIPictureCondition* m_picc_AvatarBG = nullptr;
    ZoGUIPanel* m_pCloudPanel = nullptr;
    std::map<int, StageUI> m_StageUIs;
    std::map<int, ZoGUIPanel*> m_RoadPanels;
};

}  // namespace VeyGame
