// The item side of the scrolling world map: the panel pool, building each kind of item and
// binding the attached ones to the page's small-map records.

#include <algorithm>
#include <cstring>
#include <utility>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "NewGUIActorRef.h"
#include "PuzzleScrollMapImpl.h"
#include "ScrollMapHelper.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// This is the folder half of the texture lookup in ReclaimTemplateItem. The file half is the
// textureName that AddScrollChild stored in the item's record, so both places must agree on what
// the name is relative to.
constexpr const char* kMenuTextureFolder = "UI/Texture/Menu/";
// The decoration actor whose texture is dropped with it.
constexpr int kTextureActorId = 1;
// With five characters kept, an actor named "map01_tree" gives "map01.png". A shorter name such as
// "sky" gives "sky.png", because substr stops at the end of the string.
constexpr size_t kTexturePrefix = 5;

// Copies a record's text into a fixed array, cut to fit and always terminated.
template <size_t N>
void CopyText(char (&out)[N], const char* text) {
    // strncpy writes no terminator when the text has N - 1 characters or more, so the last byte is
    // set separately. For the 65-byte textureName, at most 64 characters survive.
    std::strncpy(out, text, N - 1);
    out[N - 1] = '\0';
}

// A table text that may lack its terminator: at most the array's length.
template <size_t N>
std::string RecordText(const char (&text)[N]) {
    // strnlen stops at N, so an array filled to its last byte yields a string of N characters and
    // nothing past the array is read.
    return std::string(text, strnlen(text, N));
}

void SetDrawFrame(ZoGUIControl* control, bool on) {
    // The control is redrawn only on a real change, so setting the same value again costs nothing.
    if (control->mDrawFrame != on) {
        control->mDrawFrame = on;
        control->Redraw();
    }
}

// The two lists run in parallel: the alpha is from at frame 0 and to at frame 8. AddScrollChild
// uses (0, 1) as a road's show animation and (1, 0) as its hide animation.
ZoGUIActorKeyData RoadFade(float from, float to) {
    ZoGUIActorKeyData keys;
    keys.mFrame = {0, 8};
    keys.mAlpha = {from, to};
    return keys;
}

// AddAnimToUICtrl empties the list before adding, so for a panel it has filled the front entry is
// the animation of the current record. The result is null when the list is empty, for instance
// when no actor file was found for a new panel, so callers test it.
ZoGUIActorRef* FirstAnim(ZoGUIControl* control) {
    return control->mFireAnimList.empty() ? nullptr : control->mFireAnimList.front();
}

// The lock's controls below its avatar panel and beside it.
void BindLock(SmallMapUI& map, ZoGUIPanel* lock) {
    // AttachRockUI calls this with the new item, and ReclaimTemplateItem calls it with null to
    // undo the binding. Both go through the same assignments, so a control added here is rewritten
    // in both cases and needs no second list to be kept in step.
    map.m_pLockPanel = lock;
    map.m_btn_puzzleft = FindControl<ZoGUIButton>(lock, "btn_puzzleft");
    map.m_pic_AllPassTips = FindControl<ZoGUIPicture>(lock, "pic_AllPassTips");
    map.m_lab_lock = FindControl<ZoGUILabel>(lock, "lab_lock");
    map.m_pan_pMapAvatar = FindControl<ZoGUIPanel>(lock, "pan_pMapAvatar");
    // The remaining controls are looked up under the avatar panel rather than the lock itself, so
    // this pointer has to be found first.
    ZoGUIPanel* avatar = map.m_pan_pMapAvatar;
    map.m_btn_giveheart = FindControl<ZoGUIButton>(avatar, "btn_giveheart");
    map.m_PicCon_giveheart = FindControl<ZoGUIPictureCondition>(avatar, "PicCon_giveheart");
    map.m_pic_User = FindControl<ZoGUIRemotePicture>(avatar, "pic_User");
    map.m_pic_Defaule = FindControl<ZoGUIPicture>(avatar, "pic_Defaule");
    map.m_picc_AvatarBG = FindControl<ZoGUIPictureCondition>(avatar, "picc_AvatarBG");
}

}  // namespace

// The array counts as a record only when its size matches exactly; a panel carrying other extra
// data, or none, gives null. The result points into the panel's own array, so it shows later
// writes to the record and must not be used after that array is replaced.
const TemplateItemInfo* ScrollMapHelper::GetItemInfo(const ZoGUIControl* item) {
    if (item == nullptr || item->mExtraData == nullptr || item->mExtraSize != sizeof(TemplateItemInfo)) {
        return nullptr;
    }
    return reinterpret_cast<const TemplateItemInfo*>(item->mExtraData);
}

// Dropping const is sound here because the caller passed a non-const control and the bytes behind
// mExtraData are not const themselves.
TemplateItemInfo* ScrollMapHelper::GetItemRecord(ZoGUIControl* item) {
    return const_cast<TemplateItemInfo*>(GetItemInfo(item));
}

// The outcome is cached even when it is null, so a name without a panel template is looked up once
// and then answered from the map. A template loaded later under such a name would not be picked up
// by this helper.
ZoGUIPanel* ScrollMapHelper::GetTemplatePanel(const std::string& name) {
    auto found = m_TemplatePanels.find(name);
    if (found == m_TemplatePanels.end()) {
        ZoGUIPanel* panel = ZoDynamicCast<ZoGUIPanel>(ZoGUIPanel::sGetTemplate(name));
        found = m_TemplatePanels.emplace(name, panel).first;
    }
    return found->second;
}

// The panel comes from the front of the free list for this type and template name, or is created
// when that list is empty, and ends up in the used list under the same key. Because the name is
// part of the key, a stage cloned from one template is not handed out for another. Only the record
// is rewritten: position, size, pictures and refresh mark still come from the last use, and
// AddScrollChild has to set what its kind needs.
ZoGUIPanel* ScrollMapHelper::GenerateTemplateItem(int mapId, int itemId, TemplateType type,
                                                  const std::string& templateName) {
    const PoolItemKey key{type, templateName};
    PanelList& freeList = m_FreePool[key];
    PanelList& usedList = m_UsedPool[key];
    if (freeList.empty()) {
        ZoGUIPanel* panel = new ZoGUIPanel();
        panel->SetAcceptSZLS(true);
        if (!templateName.empty()) {
            // A missing template leaves an empty panel.
            panel->CloneFrom(GetTemplatePanel(templateName));
        }
        freeList.push_back(panel);
    }
    ZoGUIPanel* panel = freeList.front();
    // Value initialization zeroes the whole record, so textureName is empty and swapState is 0
    // whatever the panel was used for before.
    TemplateItemInfo info{};
    info.mapId = mapId;
    info.itemId = itemId;
    info.templateType = type;
    CopyText(info.templateName, templateName.c_str());
    // A panel from the pool normally keeps its array and is only overwritten. A new one has no
    // record of this size yet, so the old array, if there is one, is freed and a fitting one
    // allocated; delete[] accepts null.
    if (panel->mExtraData == nullptr || panel->mExtraSize != sizeof(TemplateItemInfo)) {
        delete[] panel->mExtraData;
        panel->mExtraData = new unsigned char[sizeof(TemplateItemInfo)];
        panel->mExtraSize = sizeof(TemplateItemInfo);
    }
    std::memcpy(panel->mExtraData, &info, sizeof info);
    freeList.pop_front();
    usedList.push_back(panel);
    return panel;
}

// This undoes an item's use in order: swapped animations first, then the page's binding and
// texture, then the record, and last the move from the used to the free list. The panel's parent
// is not touched, so an attached item has to be taken off its layer by the caller.
void ScrollMapHelper::ReclaimTemplateItem(ZoGUIPanel* item, bool clearSmallMap) {
    const TemplateItemInfo* stored = GetItemInfo(item);
    if (stored == nullptr) {
        ubxLog("ScrollMapHelper: a panel without an item record cannot go back to the pool");
        return;
    }
    // A copy is needed because the record is overwritten further down, while its type and template
    // name are still required afterwards to find the pool lists.
    const TemplateItemInfo info = *stored;
    if (info.swapState != 0) {
        // A cloud goes back with its own animations, so the next map's cloud starts unswapped.
        std::swap(item->mAnimData[ZoGUIControl::kAnimShow], item->mAnimData[ZoGUIControl::kAnimHide]);
    }
    // AddScrollChild passes false for an item the window turned down. Such an item was never bound
    // and has no texture name yet, so the small-map records must stay as they are.
    if (clearSmallMap) {
        // FindSmallMap is used instead of SmallMap because the latter would create an empty entry
        // for a map the page does not know.
        SmallMapUI* map = FindSmallMap(info.mapId);
        if (map != nullptr) {
            switch (info.templateType) {
                case TemplateStage:
                    map->m_StageUIs.erase(info.itemId);
                    break;
                case TemplateRoad:
                    map->m_RoadPanels.erase(info.itemId);
                    break;
                case TemplateLock:
                    BindLock(*map, nullptr);
                    break;
                case TemplateCloud:
                    map->m_pCloudPanel = nullptr;
                    break;
                case TemplateMapActor:
                    // The name is set only for the actor with id kTextureActorId, so other
                    // decorations skip the lookup.
                    if (info.textureName[0] != '\0' && Zo2DSTextureCache::sInstance != nullptr) {
                        const std::uint32_t index = Zo2DSTextureCache::sInstance->GetTextureID(
                            kMenuTextureFolder, RecordText(info.textureName), false, false);
                        if (index != ZoTexturePalette::kInvalidIndex) {
                            Zo2DSTextureCache::sInstance->DelTexture(index, true);
                        }
                    }
                    break;
                default:
                    break;
            }
        }
    }
    // Ids and type of -1 mark the record as belonging to no item, so a waiting panel cannot be
    // mistaken for the stage or road it last showed.
    TemplateItemInfo reset{};
    reset.mapId = -1;
    reset.itemId = -1;
    reset.templateType = -1;
    std::memcpy(item->mExtraData, &reset, sizeof reset);

    const PoolItemKey key{TemplateType(info.templateType), RecordText(info.templateName)};
    PanelList& usedList = m_UsedPool[key];
    auto found = std::find(usedList.begin(), usedList.end(), item);
    if (found != usedList.end()) {
        usedList.erase(found);
    }
    // The mark is cleared before the panel waits in the free list; AddScrollChild sets it to
    // kMarkAttached again when the item is accepted.
    item->mUserValue = kMarkFree;
    m_FreePool[key].push_back(item);
}

// Only the design point is scaled; top is already in screen pixels and is added afterwards. With a
// scale of 2, the point (100, 50) on a map whose top is 300 lands at (200, 400).
void ScrollMapHelper::PlaceItem(ZoGUIControl* item, float top, int x, int y) {
    const ZoVector2 p = AdaptPos(x, y);
    ControlAdaptor::SetRenderPosition(item, ZoVector2(p.x, p.y + top));
}

void ScrollMapHelper::SizeItem(ZoGUIControl* item, int width, int height) {
    ControlAdaptor::SetRenderSize(item, AdaptSize(width, height));
}

// Each kind goes through the same steps: take a panel, place it, size it if the table holds a
// size, ask the window, and only then attach and bind it. Placing and sizing must come before the
// question, since ShouldAddChild gets nothing but the control. Stages, locks and clouds are not
// sized here because their panels are cloned from templates.
void ScrollMapHelper::AddScrollChild(int mapId) {
    if (m_pOwner != nullptr) {
        m_pOwner->ReqMapStageBestReank(mapId);
    }
    const float top = MapTop(mapId);
    // Builds one item; false (and the item back in the pool) when the window does not want it.
    auto wanted = [this](ZoGUIPanel* item) {
        // A refused panel returns to the pool at once, so the next record of the same type and
        // template can use it instead of allocating another.
        if (!ShouldAddChild(item)) {
            ReclaimTemplateItem(item, false);
            return false;
        }
        item->mUserValue = kMarkAttached;
        return true;
    };
    auto append = [](ZoGUIPanel* layer, ZoGUIPanel* item) {
        if (layer != nullptr) {
            layer->AddChild(item, true);
        }
    };

    // The tables are searched with find because indexing would insert an empty entry for each map
    // that has no records of a kind.
    auto levels = m_LevelInfos.find(mapId);
    if (levels != m_LevelInfos.end()) {
        for (const auto& entry : levels->second) {
            const MapLevelInfo& r = entry.second;
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.levelId, TemplateStage, RecordText(r.templateName));
            PlaceItem(item, top, r.x, r.y);
            if (wanted(item)) {
                append(m_pLevelPanel, item);
                AttachStageUI(mapId, r.levelId, item);
            }
        }
    }

    auto roads = m_RoadInfos.find(mapId);
    if (roads != m_RoadInfos.end()) {
        for (const auto& entry : roads->second) {
            const MapLevelRoadInfo& r = entry.second;
            // Roads have no template, so they all share the list under the empty name. A panel
            // taken from it may have shown another road, which is why size, fades and flags are
            // set on every use.
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.roadId, TemplateRoad, std::string());
            PlaceItem(item, top, r.x, r.y);
            SizeItem(item, r.width, r.height);
            // Roads take no touches and their animation may reach past them; a road drawn in for
            // the pass animation fades in and reports its end.
            item->mAcceptHits = false;
            item->mAnimData[ZoGUIControl::kAnimShow] = RoadFade(0.0f, 1.0f);
            item->mAnimData[ZoGUIControl::kAnimHide] = RoadFade(1.0f, 0.0f);
            item->mFireAnimClip = false;
            if (!wanted(item)) {
                continue;
            }
            AddBackToUICtrl(item, RecordText(r.pictureFolder), RecordText(r.pictureFile), RecordText(r.pictureFrame));
            // The scale is the ratio of adapted to design width: a road 200 wide that adapts to
            // 400 gives 2.0. A width of 0 falls back to 1.0 to avoid dividing by zero.
            const float scale = r.width != 0 ? AdaptSize(r.width, r.height).x / float(r.width) : 1.0f;
            AddAnimToUICtrl(item, RecordText(r.actorFolder), RecordText(r.actorFile), RecordText(r.actorName), scale);
            append(m_pLevelPanel, item);
            ubxDebug("AddRoadChild = %d \n", r.roadId);
            AttachRoadUI(mapId, r.roadId, item);
        }
    }

    auto actors = m_MapActorInfos.find(mapId);
    if (actors != m_MapActorInfos.end()) {
        for (const auto& entry : actors->second) {
            const MapActorInfo& r = entry.second;
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.actorId, TemplateMapActor, std::string());
            PlaceItem(item, top, r.x, r.y);
            SizeItem(item, r.width, r.height);
            if (!wanted(item)) {
                continue;
            }
            if (r.actorId == kTextureActorId) {
                // The map's texture is named after the first five characters of this actor, or all
                // of a shorter name.
                const std::string name = RecordText(r.actorName).substr(0, kTexturePrefix) + ".png";
                // The cast needs no null test because GenerateTemplateItem has just given this
                // panel an array of exactly this size. The name is stored only after the window
                // accepted the item.
                TemplateItemInfo* info = reinterpret_cast<TemplateItemInfo*>(item->mExtraData);
                CopyText(info->textureName, name.c_str());
            }
            const float scale = r.width != 0 ? AdaptSize(r.width, r.height).x / float(r.width) : 1.0f;
            AddAnimToUICtrl(item, RecordText(r.actorFolder), RecordText(r.actorFile), RecordText(r.actorName), scale);
            // AddAnimToUICtrl leaves an animation stopped, so a decoration has to be started here.
            // Roads stay stopped until the page wants them.
            if (ZoGUIActorRef* anim = FirstAnim(item)) {
                anim->mPlay = true;
            }
            item->SetAcceptSZLS(false);
            SetDrawFrame(item, false);
            append(m_pMapActorPanel, item);
            item->Hide(true);
            item->SetShowAnimPlay();
            ubxDebug("AddMapActorChild %d_%d\n", r.mapId, r.actorId);
        }
    }

    auto backs = m_MapBackInfos.find(mapId);
    if (backs != m_MapBackInfos.end()) {
        for (const auto& entry : backs->second) {
            const MapBackInfo& r = entry.second;
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.backId, TemplateMapBack, std::string());
            PlaceItem(item, top, r.x, r.y);
            SizeItem(item, r.width, r.height);
            if (!wanted(item)) {
                continue;
            }
            AddBackToUICtrl(item, RecordText(r.pictureFolder), RecordText(r.pictureFile), RecordText(r.pictureFrame));
            append(m_pMapBackPanel, item);
            ubxDebug("AddMapBackChild %d_%d \n", r.mapId, r.backId);
        }
    }

    auto locks = m_MapLockInfos.find(mapId);
    if (locks != m_MapLockInfos.end()) {
        for (const auto& entry : locks->second) {
            const MapLockInfo& r = entry.second;
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.lockId, TemplateLock, RecordText(r.templateName));
            PlaceItem(item, top, r.x, r.y);
            if (wanted(item)) {
                append(m_pLockPanel, item);
                // Records are visited in ascending id order, so when locks 3 and 7 of one map are
                // both accepted, the page ends up bound to the controls of lock 7.
                AttachRockUI(r.mapId, r.lockId, item);
            }
        }
    }

    auto clouds = m_MapCloudInfos.find(mapId);
    if (clouds != m_MapCloudInfos.end()) {
        for (const auto& entry : clouds->second) {
            const MapCloudInfo& r = entry.second;
            ZoGUIPanel* item = GenerateTemplateItem(r.mapId, r.cloudId, TemplateCloud, RecordText(r.templateName));
            PlaceItem(item, top, r.x, r.y);
            if (wanted(item)) {
                append(m_pCloudPanel, item);
                // The page keeps a single cloud pointer per map, so the last accepted cloud is the
                // one it sees.
                SmallMap(r.mapId).m_pCloudPanel = item;
            }
        }
    }
}

void ScrollMapHelper::AttachStageUI(int mapId, int levelId, ZoGUIPanel* item) {
    if (item == nullptr) {
        return;
    }
    // Indexing creates the stage's entry on first use and otherwise returns the old one, whose
    // pointers are all replaced below. ReclaimTemplateItem erases the whole entry, so the page
    // must not keep a reference to it across a reclaim.
    StageUI& stage = SmallMap(mapId).m_StageUIs[levelId];
    stage.m_pStagePanel = item;
    stage.m_btn_giveheart = FindControl<ZoGUIButton>(item, "btn_giveheart");
    stage.m_PicCon_giveheart = FindControl<ZoGUIPictureCondition>(item, "PicCon_giveheart");
    stage.m_pic_User = FindControl<ZoGUIRemotePicture>(item, "pic_User");
    stage.m_pic_Defaule = FindControl<ZoGUIPicture>(item, "pic_Defaule");
    stage.m_picc_AvatarBG = FindControl<ZoGUIPictureCondition>(item, "picc_AvatarBG");
    stage.m_btn_puzzleft = FindControl<ZoGUIButton>(item, "btn_puzzleft");
    stage.m_label_passnum = FindControl<ZoGUILabel>(item, "label_passnum");
    stage.m_label_notpassnum = FindControl<ZoGUILabel>(item, "label_notpassnum");
    stage.m_label_selfnownum = FindControl<ZoGUILabel>(item, "label_selfnownum");
    stage.m_picc_passstar = FindControl<ZoGUIPictureCondition>(item, "picc_passstar");
    stage.m_picc_starBG = FindControl<ZoGUIPictureCondition>(item, "picc_starBG");
    stage.m_pan_pMapAvatar = FindControl<ZoGUIPanel>(item, "pan_pMapAvatar");
    stage.m_lab_AniMyShine = FindControl<ZoGUILabel>(item, "lab_AniMyShine");
}

void ScrollMapHelper::AttachRoadUI(int mapId, int roadId, ZoGUIPanel* item) {
    if (item == nullptr) {
        return;
    }
    SmallMap(mapId).m_RoadPanels[roadId] = item;
    // The page starts a road's animation when it wants it.
    if (ZoGUIActorRef* anim = FirstAnim(item)) {
        anim->mPlay = false;
    }
    // Roads show their background picture, whereas AddScrollChild turns frame drawing off for
    // decoration actors.
    SetDrawFrame(item, true);
}

void ScrollMapHelper::AttachRockUI(int mapId, int lockId, ZoGUIPanel* item) {
    (void)lockId;  // one set of lock controls per map: a later lock replaces the former
    if (item == nullptr) {
        return;
    }
    BindLock(SmallMap(mapId), item);
}

// Folder and file are resolved to a file index, and the frame name to an id within that file. Each
// early return comes before the first change, so a missing manager or file leaves the control as
// it was.
void ScrollMapHelper::AddBackToUICtrl(ZoGUIControl* ctrl, const std::string& folder, const std::string& file,
                                      const std::string& frameName) {
    Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
    if (ctrl == nullptr || files == nullptr) {
        return;
    }
    const std::uint32_t index = files->GetFileID(folder, file, true);
    if (index == Zo2DSAssetFileMgr::kInvalidIndex) {
        return;
    }
    Zo2DSFrameFile* frames = files->GetFile(index);
    if (frames == nullptr) {
        return;
    }
    const ZoGUIFrameRef frame(index, std::uint32_t(frames->GetAssetID(frameName)));
    // A pooled panel may still hold the frame of its last record; without this the pictures would
    // pile up on each reuse.
    ctrl->DelBackFrameAll();
    ctrl->AddBackFrame(ZoGUIFrameRefWrap(frame, ZoColor(1.0f, 1.0f, 1.0f, 1.0f)));
    SetDrawFrame(ctrl, true);
}

void ScrollMapHelper::AddAnimToUICtrl(ZoGUIControl* ctrl, const std::string& folder, const std::string& file,
                                      const std::string& actorName, float scale) {
    Zo2DSActorFileMgr* files = Zo2DSActorFileMgr::sInstance;
    if (ctrl == nullptr || files == nullptr) {
        return;
    }
    const std::uint32_t index = files->GetFileID(folder, file, true);
    if (index == Zo2DSAssetFileMgr::kInvalidIndex) {
        return;
    }
    Zo2DSActorFile* actors = files->GetFile(index);
    if (actors == nullptr) {
        return;
    }
    // The object is created after the last early return, so no failure path has to free it.
    NewGUIActorRef* anim = new NewGUIActorRef(index, std::uint32_t(actors->GetAssetID(actorName)));
    anim->mPlay = false;
    ctrl->DelFireAnimList();
    const float fx = ZoConfig::mGUIDesktop.x / ZoConfig::mOriDesktop.x;
    const float fy = ZoConfig::mGUIDesktop.y / ZoConfig::mOriDesktop.y;
    // The smaller of the two desktop ratios is divided out of the requested scale. With a GUI
    // desktop 2 times as wide and 1.5 times as high as the original, fit is 1.5 and a scale of 3
    // becomes 2. If fit is not positive, the scale is used unchanged instead of being divided by
    // zero.
    const float fit = std::min(fx, fy);
    const float k = fit > 0.0f ? scale / fit : scale;
    anim->LocalScale.x *= k;
    anim->LocalScale.y *= k;
    // The scale was written straight into the fields, so the change has to be flagged by hand.
    anim->mLocalChanged = true;
    ctrl->AddFireAnim(anim);
}

// This lookup never inserts: null means either that the page's map is not set or that it has no
// entry for the id.
SmallMapUI* ScrollMapHelper::FindSmallMap(int mapId) const {
    if (m_pSmallMapUIs == nullptr) {
        return nullptr;
    }
    auto found = m_pSmallMapUIs->find(mapId);
    return found != m_pSmallMapUIs->end() ? &found->second : nullptr;
}

SmallMapUI& ScrollMapHelper::SmallMap(int mapId) {
    // This stand-by record lets callers bind without a null test when the page's map is not set.
    // It is shared by all ids and cleared on every such call, so nothing written to it can be read
    // back through a later call.
    static SmallMapUI sUnbound;
    if (m_pSmallMapUIs == nullptr) {
        sUnbound = SmallMapUI();
        return sUnbound;
    }
    // An unknown id gets a new, empty entry in the page's own map. References to std::map elements
    // stay valid while other maps are added, so callers may hold the result until this entry is
    // erased.
    return (*m_pSmallMapUIs)[mapId];
}

}  // namespace VeyGame
