/*
 * Keeps the controls of a very tall strip down to those near the view. Maps are stacked with the
 * highest id at the top, and a load window of two view heights lies around the scroll position.
 * Update measures the scroll and, once it has moved by more than half a view, shifts the window,
 * reclaims items outside it and attaches new ones through RefreshAttachItems. Jumps set the scroll
 * value and the window anew and then refresh. Equal LastLoadTop and LastLoadBottom mark a window
 * to be rebuilt from nothing. Initialize has to run first, since it supplies the panels, map tops
 * and view height.
 */
#include "ScrollMapHelper.h"

#include <cstdlib>
#include <ctime>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DeviceAdaptor.h"
#include "LevelScrollMapBinder.h"
#include "PuzzleMapConfig.h"
#include "PuzzleScrollMapImpl.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIPanel.h"
#include "ZoGUIScrollable.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

ZoVector2 RealSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

// The control's place in its parent (the strip for items): top and height in pixels.
void ItemSpan(const ZoGUIControl* item, float& y, float& h) {
    y = item->mRenderPT.ToReal(item->mAcceptPTLS).y;
    h = RealSize(item).y;
}

double Seconds(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

}  // namespace

ZoVector2 ScrollMapHelper::AdaptPos(std::int32_t x, std::int32_t y) {
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (adaptor == nullptr) {
        return ZoVector2(float(x), float(y));
    }
    const AdaptorPoint p = adaptor->GetFullAdaptor2Pos(x, y);
    return ZoVector2(p.x, p.y);
}

ZoVector2 ScrollMapHelper::AdaptSize(std::int32_t w, std::int32_t h) {
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (adaptor == nullptr) {
        return ZoVector2(float(w), float(h));
    }
    const AdaptorPoint s = adaptor->GetFullAdaptor2Size(w, h);
    return ZoVector2(s.x, s.y);
}

ScrollMapHelper::ScrollMapHelper()
    : m_pOwner(nullptr),
      m_pRootPanel(nullptr),
      m_pScrollPanel(nullptr),
      m_pAttachPanel(nullptr),
      m_pGuidePanel(nullptr),
      m_pSmallMapUIs(nullptr),
      m_pLevelPanel(nullptr),
      m_pLockPanel(nullptr),
      m_pCloudPanel(nullptr),
      m_pMapActorPanel(nullptr),
      m_pMapBackPanel(nullptr),
      m_ScrollValue(0.0f),
      m_MapHeight(0.0f),
      m_LoadScope{0, 0, 0, 0, 0, 0},
      m_DrapDetal(0),
      m_CurMainMapID(-1) {}

ScrollMapHelper::~ScrollMapHelper() {
    // Free panels belong to no layer, so nobody else would ever delete them.
    for (auto& entry : m_FreePool) {
        for (ZoGUIPanel* panel : entry.second) {
            // A panel that still has a parent is left to it; deleting it here as well would free
            // it twice.
            if (panel->mParent == nullptr) {
                panel->DeleteThis();
            }
        }
    }
    m_FreePool.clear();
    m_UsedPool.clear();
}

void ScrollMapHelper::Initialize(PuzzleScrollMapImpl* owner, const LevelScrollMapBinder& map,
                                 std::map<int, SmallMapUI>& smallMaps) {
    m_pOwner = owner;
    m_pRootPanel = map.Pan_Map;
    m_pSmallMapUIs = &smallMaps;

    m_pScrollPanel = map.SCP_Map;
    m_pGuidePanel = map.pan_PuzzleGuide;
    m_pAttachPanel = map.AttachPanel;
    m_pLevelPanel = map.Level_Panel;
    m_pLockPanel = map.Lock_Panel;
    m_pCloudPanel = map.Cloud_Panel;
    m_pMapBackPanel = map.Map_Back_Panel;
    m_pMapActorPanel = map.Map_Actor_Panel;

    if (m_pScrollPanel != nullptr) {
        m_pScrollPanel->SetVScrollValue(0);
        m_pScrollPanel->SetVMinScrollValue(0);
    }
    m_DrapDetal = 0;

    const float visible = m_pRootPanel != nullptr ? RealSize(m_pRootPanel).y : 0.0f;
    m_LoadScope.ScrollRendRealH = std::int32_t(visible);
    m_LoadScope.HalfRendH = m_LoadScope.ScrollRendRealH / 2;

    m_TemplatePanels.clear();
    m_MapInfos.clear();
    m_LevelInfos.clear();
    m_RoadInfos.clear();
    m_MapBackInfos.clear();
    m_MapActorInfos.clear();
    m_MapLockInfos.clear();
    m_MapCloudInfos.clear();

    const PuzzleScrollMapConfig* config = ConfigCenter::self ? ConfigCenter::self->GetPuzzleScrollMapConfig() : nullptr;
    const bool loaded = config != nullptr && config->GetMapInfos(m_MapInfos) && config->GetLevelInfos(m_LevelInfos) &&
                        config->GetRoadInfos(m_RoadInfos) && config->GetMapBackInfos(m_MapBackInfos) &&
                        config->GetMapActorInfos(m_MapActorInfos) && config->GetMapLockInfos(m_MapLockInfos) &&
                        config->GetMapCloudInfos(m_MapCloudInfos);
    if (loaded) {
        m_MapTops.clear();
        m_MapHeight = 0.0f;
        // Going through the ids backwards puts the highest map at the strip's top: maps 1, 2 and 3
        // of 1000 pixels each get the tops 2000, 1000 and 0, and m_MapHeight ends at 3000.
        for (auto it = m_MapInfos.rbegin(); it != m_MapInfos.rend(); ++it) {
            m_MapTops[it->first] = m_MapHeight;
            m_MapHeight += AdaptPos(0, it->second.height).y;
        }
        if (m_pGuidePanel != nullptr) {
            const ZoVector2 pos = AdaptPos(0, 200);
            ControlAdaptor::SetRenderPosition(m_pGuidePanel, ZoVector2(pos.x, pos.y + MapTop(1)));
            ControlAdaptor::SetRenderSize(m_pGuidePanel, AdaptSize(640, 1900));
        }
        // The layers take the full strip height and keep their width, so an item's place in its
        // layer is also its place on the strip, which ItemSpan and the window tests rely on.
        ZoGUIControl* strips[] = {m_pAttachPanel, m_pLevelPanel,   m_pLockPanel,
                                  m_pCloudPanel,  m_pMapBackPanel, m_pMapActorPanel};
        for (ZoGUIControl* strip : strips) {
            if (strip != nullptr) {
                ControlAdaptor::SetRenderSize(strip, ZoVector2(RealSize(strip).x, m_MapHeight));
            }
        }
    }
    InitMinScrollValue();
    if (m_pScrollPanel != nullptr) {
        m_pScrollPanel->Refresh();
    }
}

// Finds how far up the view may go. Walking from the top map down, it notes the cap map's height,
// passes it by and lets the next map decide, hence the unconditional break.
void ScrollMapHelper::InitMinScrollValue() {
    long lowest = 0;
    float cap = 0.0f;
    for (auto it = m_MapInfos.rbegin(); it != m_MapInfos.rend(); ++it) {
        const int mapId = it->first;
        if (mapId == kCapMapId) {
            cap = float(std::int32_t(AdaptPos(0, it->second.height).y));
            continue;
        }
        auto levels = m_LevelInfos.find(mapId);
        if (mapId < 1 || levels == m_LevelInfos.end() || levels->second.empty() ||
            levels->second.size() % kStagesPerMap == 0) {
            lowest = 0;
        } else {
            // An unfinished top map: its last stage may come no closer to the top edge than the cap.
            const MapLevelInfo& last = levels->second.rbegin()->second;
            // With a cap of 300, a map top of 300 and the last stage at 400 within that map, the
            // limit is 700 - 300 = 400, which leaves the stage 300 pixels below the view's top
            // edge.
            const float y = float(std::int32_t(AdaptPos(last.x, last.y).y));
            lowest = long(std::int32_t(MapTop(mapId) + y) - std::int32_t(cap));
        }
        break;
    }
    if (m_pScrollPanel != nullptr) {
        m_pScrollPanel->SetVMinScrollValue(lowest);
    }
}

void ScrollMapHelper::Update(float seconds) {
    (void)seconds;
    if (m_pScrollPanel == nullptr) {
        return;
    }
    const float current = float(m_pScrollPanel->mVScrollValue);
    // JumpTo may leave a fraction in m_ScrollValue while the panel gets whole pixels: after a jump
    // to 700.6 the panel's 700 counts as a move here, passes on a delta of 0 and settles
    // m_ScrollValue at 700.
    if (current == m_ScrollValue) {
        return;
    }
    ubxDebug("GetVScrollValue = %f \n", double(current));
    ChangeLoadScope(std::int32_t(current - m_ScrollValue));
    m_ScrollValue = current;
    const int mainMap = GetCurMainMapID();
    if (mainMap != m_CurMainMapID) {
        m_CurMainMapID = mainMap;
        if (m_pOwner != nullptr) {
            m_pOwner->SwipSmallMap(mainMap);
        }
    }
}

void ScrollMapHelper::ChangeLoadScope(int delta) {
    // Small moves add up, so slow dragging and one quick jerk have the same effect. Up to half a
    // view nothing is reloaded: a fresh window reaches half a view past the screen on both sides,
    // so the screen is still covered.
    m_DrapDetal += delta;
    ubxDebug("m_DrapDetal = %d \n", m_DrapDetal);
    const std::int32_t half = m_LoadScope.HalfRendH;
    const std::int32_t moved = std::abs(m_DrapDetal);
    if (moved <= half) {
        return;
    }
    // A view under 2 pixels has no half screen to step by; the window then follows the whole move.
    const std::int32_t step = half > 0 ? (moved / half) * half : moved;
    // The window moves in whole half views and the rest stays pending: with half = 500 and 1200
    // pending, step is 1000, both edges go down by 1000 and 200 is kept. Moving up works the same
    // way from the top edge.
    const std::int32_t height = m_LoadScope.ScrollRendRealH + 2 * half;
    if (m_DrapDetal < 0) {
        m_LoadScope.LoadTop -= step;
        m_DrapDetal += step;
        m_LoadScope.LoadBottom = m_LoadScope.LoadTop + height;
    } else {
        m_LoadScope.LoadBottom += step;
        m_DrapDetal -= step;
        m_LoadScope.LoadTop = m_LoadScope.LoadBottom - height;
    }
    RefreshAttachItems();
}

// Reads m_ScrollValue, so that has to be set first. The equal Last edges make ShouldDelChild drop
// each item it is asked about and ShouldAddChild judge by the new window alone. A view of 1000 at
// 2000 gets the window 1500 to 3500.
void ScrollMapHelper::ResetLoadScope() {
    const std::int32_t value = std::int32_t(m_ScrollValue);
    m_LoadScope.LastLoadTop = value;
    m_LoadScope.LastLoadBottom = value;
    m_LoadScope.LoadTop = std::int32_t(m_ScrollValue - float(m_LoadScope.HalfRendH));
    m_LoadScope.LoadBottom =
        std::int32_t(m_ScrollValue + float(m_LoadScope.ScrollRendRealH) + float(m_LoadScope.HalfRendH));
}

// Moves the scroll and the window but attaches nothing, so a call to RefreshAttachItems has to
// follow, directly or through FollowJump. On a strip of 3000 with a view of 1000, a centred target
// of 2800 becomes 2300 and is then held at 2000, the last full view.
void ScrollMapHelper::JumpTo(float target, bool centre) {
    if (centre) {
        target -= float(m_LoadScope.ScrollRendRealH / 2);
    }
    const float lowest = m_MapHeight - float(m_LoadScope.ScrollRendRealH);
    if (target < 0.0f) {
        target = 0.0f;
    } else if (target > lowest) {
        target = lowest;
    }
    m_ScrollValue = target;
    m_DrapDetal = 0;
    if (m_pScrollPanel != nullptr) {
        m_pScrollPanel->SetVScrollValue(long(std::int32_t(m_ScrollValue)));
    }
    ResetLoadScope();
}

int ScrollMapHelper::InitLoadScope(int mapId, int levelId, bool centre) {
    auto levels = m_LevelInfos.find(mapId);
    if (levels == m_LevelInfos.end()) {
        return 0;
    }
    auto level = levels->second.find(levelId);
    if (level == levels->second.end()) {
        // The map is known but the stage is not: no jump takes place, yet 1 lets ScrollToLevel
        // refresh the items at the present position. An unknown map gives 0 and stops it.
        return 1;
    }
    JumpTo(GetPosInScrollPanel(level->second).y, centre);
    ubxDebug(
        "mapId = %d, levelId = %d, m_MapHeight = %f, m_LoadScope.ScrollRendRealH = %d, m_ScrollValue = %f, "
        "m_LoadScope.LoadBottom = %d,m_LoadScope.LoadTop = %d",
        mapId, levelId, double(m_MapHeight), m_LoadScope.ScrollRendRealH, double(m_ScrollValue), m_LoadScope.LoadBottom,
        m_LoadScope.LoadTop);
    return 1;
}

int ScrollMapHelper::InitLoadScope(int mapId, bool centre) {
    auto locks = m_MapLockInfos.find(mapId);
    if (locks == m_MapLockInfos.end()) {
        return 0;
    }
    if (locks->second.empty()) {
        return 1;
    }
    JumpTo(GetPosInScrollPanel(locks->second.begin()->second).y, centre);
    return 1;
}

int ScrollMapHelper::InitLoadScope(float unused) {
    (void)unused;
    m_DrapDetal = 0;
    if (m_pScrollPanel != nullptr) {
        m_pScrollPanel->SetVScrollValue(long(std::int32_t(m_ScrollValue)));
    }
    ResetLoadScope();
    ubxDebug(
        "m_MapHeight = %f, m_LoadScope.ScrollRendRealH = %d, m_ScrollValue = %f, m_LoadScope.LoadBottom = "
        "%d,m_LoadScope.LoadTop = %d",
        double(m_MapHeight), m_LoadScope.ScrollRendRealH, double(m_ScrollValue), m_LoadScope.LoadBottom,
        m_LoadScope.LoadTop);
    return 1;
}

void ScrollMapHelper::StopScrollMap() {
    if (m_pScrollPanel != nullptr && m_pScrollPanel->mVScrollCtrl != nullptr) {
        m_pScrollPanel->mVScrollCtrl->Clear();
    }
}

void ScrollMapHelper::FollowJump() {
    // Stored here so that the next Update finds the same map and does not report it again. The
    // owner is told even when the jump stays within the map shown before.
    m_CurMainMapID = GetCurMainMapID();
    if (m_pOwner != nullptr) {
        m_pOwner->SwipSmallMap(m_CurMainMapID);
    }
    RefreshAttachItems();
}

void ScrollMapHelper::ScrollToLevel(int mapId, int levelId, bool centre) {
    StopScrollMap();
    if (InitLoadScope(mapId, levelId, centre) == 1) {
        FollowJump();
    }
}

void ScrollMapHelper::ScrollToLock(int mapId, bool centre) {
    StopScrollMap();
    if (InitLoadScope(mapId, centre) == 1) {
        FollowJump();
    }
}

void ScrollMapHelper::BringIntoViewBelow(const ZoGUIControl* item, float margin) {
    if (item == nullptr || m_pScrollPanel == nullptr) return;
    // The item's place on the strip: its own and its holders' places up to the scroll panel.
    float top = 0.0f;
    const ZoGUIControl* control = item;
    for (; control != nullptr && control != m_pScrollPanel; control = control->mParent) {
        top += control->mRenderPT.ToReal(control->mAcceptPTLS).y;
    }
    if (control == nullptr) return;
    // The view moves in one direction here, towards the top: an item at 900 with a margin of 150
    // gives 750, so a view at 1000 goes to 750 and one at 600 stays.
    const float highest = std::max(top - margin, 0.0f);
    if (m_ScrollValue <= highest) return;
    // The top map's cap keeps the view below its last stage; the item may come down past it.
    if (float(m_pScrollPanel->mVMinScrollValue) > highest) m_pScrollPanel->SetVMinScrollValue(long(highest));
    StopScrollMap();
    JumpTo(highest, false);
    // The view moves within the item's map, which stays the map in view: nothing is asked again.
    RefreshAttachItems();
}

void ScrollMapHelper::ScrollToLastPoint() {
    StopScrollMap();
    m_DrapDetal = 0;
    InitLoadScope(0.0f);
    FollowJump();
}

// Picks the map that fills most of the view. Ids ascend from the strip's bottom, so each map's
// lower edge is the upper edge of the one before. With three maps of 1000 and a view from 1400 to
// 2400, map 1 covers 400, map 2 covers 600 and map 3 does not count, so 2 is returned.
int ScrollMapHelper::GetCurMainMapID() const {
    const std::int32_t b = std::int32_t(m_ScrollValue);
    const std::int32_t c = std::int32_t(m_ScrollValue + float(m_LoadScope.ScrollRendRealH));
    int best = -1;
    std::int32_t bestOverlap = -1;
    std::int32_t bottom = std::int32_t(m_MapHeight);
    for (const auto& entry : m_MapInfos) {
        const std::int32_t top = std::int32_t(MapTop(entry.first));
        std::int32_t overlap;
        bool counts = true;
        if (top >= b && top <= c) {
            overlap = (bottom < c ? bottom : c) - top;
        } else if (bottom >= b && bottom <= c) {
            overlap = bottom - b;
        } else if (top <= b && bottom >= c) {
            overlap = c - b;
        } else {
            overlap = 0;
            counts = false;
        }
        // Strictly greater, so on a tie the lower id keeps its place; -1 remains when no map
        // touches the view.
        if (counts && overlap > bestOverlap) {
            bestOverlap = overlap;
            best = entry.first;
        }
        bottom = top;
    }
    return best;
}

void ScrollMapHelper::RefreshAttachItems() {
    std::clock_t start = std::clock();
    // Removal comes first, so that outgoing panels are reclaimed before AddScrollChild needs
    // panels for new items.
    DelScrollChild(m_pAttachPanel);
    ubxDebug("DelScrollChild end %f \n", Seconds(start));

    start = std::clock();
    for (auto it = m_MapInfos.rbegin(); it != m_MapInfos.rend(); ++it) {
        const float top = MapTop(it->first);
        const float bottom = top + MapAdaptedHeight(it->first);
        // Maps run from the strip's top downwards, so one above the window is passed over, while
        // the first one below it ends the search. kMapMargin widens the window on both sides.
        if (bottom < float(m_LoadScope.LoadTop - kMapMargin)) {
            continue;
        }
        if (top > float(m_LoadScope.LoadBottom + kMapMargin)) {
            break;
        }
        AddScrollChild(it->first);
    }
    ubxDebug("AddScrollChild end %f \n", Seconds(start));

    // Recorded after the adding, because ShouldAddChild compares the new window with the old one
    // to tell which items are already attached.
    m_LoadScope.LastLoadTop = m_LoadScope.LoadTop;
    m_LoadScope.LastLoadBottom = m_LoadScope.LoadBottom;

    start = std::clock();
    if (m_pOwner != nullptr) {
        m_pOwner->RefreshStageUI(true, false);
    }
    ubxDebug("RefreshStageUI end %f \n", Seconds(start));
}

ZoVector2 ScrollMapHelper::GetPosInScrollPanel(const MapLevelInfo& info) const {
    const ZoVector2 p = AdaptPos(info.x, info.y);
    return ZoVector2(p.x, p.y + MapTop(info.mapId));
}

ZoVector2 ScrollMapHelper::GetPosInScrollPanel(const MapLockInfo& info) const {
    const ZoVector2 p = AdaptPos(info.x, info.y);
    return ZoVector2(p.x, p.y + MapTop(info.mapId));
}

bool ScrollMapHelper::ShouldDelChild(ZoGUIControl* item) const {
    const LoadScope& s = m_LoadScope;
    if (s.LastLoadTop == s.LastLoadBottom) {
        return true;
    }
    float y, h;
    ItemSpan(item, y, h);
    return y > float(s.LoadBottom) || y + h < float(s.LoadTop);
}

bool ScrollMapHelper::ShouldAddChild(ZoGUIControl* item) const {
    const LoadScope& s = m_LoadScope;
    float y, h;
    ItemSpan(item, y, h);
    if (s.LastLoadTop == s.LastLoadBottom) {
        return y + h >= float(s.LoadTop) && y <= float(s.LoadBottom);
    }
    // Take an old window of 1500 to 3500 and a new one of 2000 to 4000: an item at 3400, 200 high,
    // was in the old one and is not added again; one at 3600 passes on to the last test and is
    // added.
    if (y <= float(s.LastLoadBottom) && y + h >= float(s.LastLoadTop)) {
        // Already attached through the previous window.
        return false;
    }
    if (y + h < float(s.LastLoadTop)) {
        return y + h >= float(s.LoadTop);
    }
    return y <= float(s.LoadBottom);
}

void ScrollMapHelper::DelScrollChild(ZoGUIControl* attachPanel) {
    if (attachPanel == nullptr) {
        return;
    }
    // The child lists are copied, because DelChild changes the originals during the loops.
    const ZoGUIControl::ControlList layers = attachPanel->mChildren;
    for (ZoGUIControl* layer : layers) {
        const ZoGUIControl::ControlList items = layer->mChildren;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            // Only the pool's panels are items; anything else a layout put there stays.
            ZoGUIPanel* item = ZoDynamicCast<ZoGUIPanel>(*it);
            if (item == nullptr || GetItemInfo(item) == nullptr || !ShouldDelChild(item)) {
                continue;
            }
            // Taken out of its layer but still alive, as the next line hands the same panel on for
            // reuse.
            layer->DelChild(item, false);
            ReclaimTemplateItem(item, true);
        }
    }
}

float ScrollMapHelper::MapTop(int mapId) const {
    auto found = m_MapTops.find(mapId);
    return found != m_MapTops.end() ? found->second : 0.0f;
}

float ScrollMapHelper::MapAdaptedHeight(int mapId) const {
    auto found = m_MapInfos.find(mapId);
    return found != m_MapInfos.end() ? AdaptPos(0, found->second.height).y : 0.0f;
}

}  // namespace VeyGame
