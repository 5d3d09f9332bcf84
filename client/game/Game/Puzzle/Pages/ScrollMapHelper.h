#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "ConfigTableRecords.h"
#include "SmallMapUI.h"
#include "ZoVector2.h"

class ZoGUIControl;
class ZoGUIPanel;
class ZoGUIScrollPanel;

namespace VeyGame {

struct LevelScrollMapBinder;

class PuzzleScrollMapImpl;

// The kind of an item of the scrolling world map.
enum TemplateType : std::int32_t {
    TemplateStage = 0,
    TemplateRoad = 1,
    TemplateLock = 2,
    TemplateCloud = 3,
    TemplateMapActor = 4,
    TemplateMapBack = 5,
};

// Identifies a pooled item; kept in the item panel's owned byte array.
struct TemplateItemInfo {
    std::int32_t mapId;
    std::int32_t itemId;
    std::int32_t templateType;
    char templateName[128];
    // File under "UI/Texture/Menu/" dropped when the item is reclaimed; empty for most items.
    char textureName[65];
    // A cloud's swap state: 1 while its show and hide animations are exchanged; clear when the
    // item is taken from the pool.
    std::uint8_t swapState;
};

// Keeps the scrolling world map's strip of small maps in the GUI tree only around the view: maps
// are stacked with the highest id on top, a load window reaches half a screen above and below
// the visible area and follows the scroll in half-screen steps, and the stages, roads, locks,
// clouds, decoration actors and background pieces of the scroll-map tables are taken from a pool
// of panels while they meet the window. A plain member of the scroll-map page; main thread only.
// Positions are screen pixels inside the strip, y down from its top.
class ScrollMapHelper {
public:
    struct PoolItemKey {
        TemplateType type;
        std::string name;
    };
    struct PoolItemComp {
        bool operator()(const PoolItemKey& a, const PoolItemKey& b) const {
            return a.type != b.type ? a.type < b.type : a.name < b.name;
        }
    };
    using PanelList = std::list<ZoGUIPanel*>;
    using Pool = std::map<PoolItemKey, PanelList, PoolItemComp>;
    template <class Record>
    using ByMap = std::map<std::int32_t, std::map<std::int32_t, Record>>;

    struct LoadScope {
        std::int32_t LoadTop;
        std::int32_t LoadBottom;
        // Equal values: no previous window, the next refresh reloads everything.
        std::int32_t LastLoadTop;
        std::int32_t LastLoadBottom;
        std::int32_t HalfRendH;
        std::int32_t ScrollRendRealH;
    };

    ScrollMapHelper();
    // Destroys the panels still waiting in the free pool; attached ones die with their layers.
    ~ScrollMapHelper();
    ScrollMapHelper(const ScrollMapHelper&) = delete;
    ScrollMapHelper& operator=(const ScrollMapHelper&) = delete;

    // Takes the map's bound controls and stacks the maps of the scroll-map tables. owner, map and
    // smallMaps are the page's and must outlive the helper.
    void Initialize(PuzzleScrollMapImpl* owner, const LevelScrollMapBinder& map, std::map<int, SmallMapUI>& smallMaps);
    // Follows the scroll panel's value; once a frame (the time is not used).
    void Update(float seconds);
    void ScrollToLevel(int mapId, int levelId, bool centre);
    void ScrollToLock(int mapId, bool centre);
    void ScrollToLastPoint();
    // Stops a running scroll motion of the scroll panel.
    void StopScrollMap();
    // Scrolls the view up, when needed, so that item (a control on the map's strip) stands at least
    // margin pixels below the view's top edge; an item off the strip is left alone.
    void BringIntoViewBelow(const ZoGUIControl* item, float margin);
    // The map covering most of the view; -1 without maps.
    int GetCurMainMapID() const;
    void RefreshAttachItems();

    void ChangeLoadScope(int delta);
    int InitLoadScope(int mapId, bool centre);
    int InitLoadScope(int mapId, int levelId, bool centre);
    // Returns to m_ScrollValue; the argument is not used.
    int InitLoadScope(float unused);
    void InitMinScrollValue();
    ZoVector2 GetPosInScrollPanel(const MapLevelInfo& info) const;
    ZoVector2 GetPosInScrollPanel(const MapLockInfo& info) const;
    bool ShouldAddChild(ZoGUIControl* item) const;
    bool ShouldDelChild(ZoGUIControl* item) const;
    void DelScrollChild(ZoGUIControl* attachPanel);

    // ---- Items ----
    // A pooled panel for one record, its record written; never null.
    ZoGUIPanel* GenerateTemplateItem(int mapId, int itemId, TemplateType type, const std::string& templateName);
    // The panel template of that name (null when none), cached.
    ZoGUIPanel* GetTemplatePanel(const std::string& name);
    // Gives item back to the free pool; with clearSmallMap its binding to the page is undone.
    void ReclaimTemplateItem(ZoGUIPanel* item, bool clearSmallMap);
    // Builds every item of the map that the load window calls for.
    void AddScrollChild(int mapId);
    void AttachStageUI(int mapId, int levelId, ZoGUIPanel* item);
    void AttachRoadUI(int mapId, int roadId, ZoGUIPanel* item);
    void AttachRockUI(int mapId, int lockId, ZoGUIPanel* item);
    static void AddBackToUICtrl(ZoGUIControl* ctrl, const std::string& folder, const std::string& file,
                                const std::string& frameName);
    static void AddAnimToUICtrl(ZoGUIControl* ctrl, const std::string& folder, const std::string& file,
                                const std::string& actorName, float scale);
    // The record of a pooled panel; null for a panel without one.
    static const TemplateItemInfo* GetItemInfo(const ZoGUIControl* item);
    static TemplateItemInfo* GetItemRecord(ZoGUIControl* item);

    // The refresh mark kept in a pooled panel's user value.
    static constexpr std::int32_t kMarkFree = 0;
    static constexpr std::int32_t kMarkAttached = 1;
    static constexpr std::int32_t kMarkRefreshed = 2;
    // Maps meet the load window with this margin (pixels, not adapted).
    static constexpr int kMapMargin = 500;
    // The cap map above the world.
    static constexpr int kCapMapId = 1024;
    // A map with a multiple of this many stages is complete.
    static constexpr int kStagesPerMap = 30;

    PuzzleScrollMapImpl* m_pOwner;  // not owned
    ZoGUIPanel* m_pRootPanel;
    ZoGUIScrollPanel* m_pScrollPanel;
    ZoGUIPanel* m_pAttachPanel;
    ZoGUIPanel* m_pGuidePanel;
    std::map<int, SmallMapUI>* m_pSmallMapUIs;  // not owned
    ZoGUIPanel* m_pLevelPanel;
    ZoGUIPanel* m_pLockPanel;
    ZoGUIPanel* m_pCloudPanel;
    ZoGUIPanel* m_pMapActorPanel;
    ZoGUIPanel* m_pMapBackPanel;
    float m_ScrollValue;
    float m_MapHeight;
    LoadScope m_LoadScope;
    std::int32_t m_DrapDetal;
    std::map<std::int32_t, MapInfo> m_MapInfos;
    ByMap<MapLevelInfo> m_LevelInfos;
    ByMap<MapLevelRoadInfo> m_RoadInfos;
    ByMap<MapBackInfo> m_MapBackInfos;
    ByMap<MapActorInfo> m_MapActorInfos;
    ByMap<MapLockInfo> m_MapLockInfos;
    ByMap<MapCloudInfo> m_MapCloudInfos;
    std::map<std::string, ZoGUIPanel*> m_TemplatePanels;
    std::map<int, float> m_MapTops;
    Pool m_FreePool;
    Pool m_UsedPool;
    std::int32_t m_CurMainMapID;

private:
    // A design point or size of the 640-wide world map in screen pixels (width-only scale).
    static ZoVector2 AdaptPos(std::int32_t x, std::int32_t y);
    static ZoVector2 AdaptSize(std::int32_t w, std::int32_t h);
    float MapTop(int mapId) const;
    // Adapted design height of a map (0 for an unknown id).
    float MapAdaptedHeight(int mapId) const;
    // The three steps every scroll-to command ends with.
    void FollowJump();
    // Moves the scroll panel to a clamped target and drops the previous window.
    void JumpTo(float target, bool centre);
    // Sets the window around m_ScrollValue with no previous one.
    void ResetLoadScope();
    SmallMapUI* FindSmallMap(int mapId) const;
    SmallMapUI& SmallMap(int mapId);
    // Positions (and sizes) a new item in the strip of the map at top.
    static void PlaceItem(ZoGUIControl* item, float top, int x, int y);
    static void SizeItem(ZoGUIControl* item, int width, int height);
};

}  // namespace VeyGame
