// The scrolling world map's helper on the sample page "LevelScrollMap" and the table fixtures of
// tests/fixtures, on a 640 x 960 screen where design pixels are screen pixels. The "world" set
// stacks three maps of 2000 pixels: map 3 at 0, map 2 at 2000, map 1 at 4000 (strip of 6000).

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "GameUITestSupport.h"
#include "LevelScrollMapBinder.h"
#include "PuzzleMapConfig.h"
#include "PuzzleScrollMapImpl.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIScrollable.h"

using VeyGame::PuzzleScrollMapImpl;
using VeyGame::ScrollMapHelper;
using VeyGame::SmallMapUI;
using VeyGame::TemplateItemInfo;

namespace {

constexpr const char* kLayout = "UI/Layout/LevelMode/LevelScrollMap.zoLayout";

// The page with the three calls the helper makes into it recorded, in order.
class RecordingScrollMap : public PuzzleScrollMapImpl {
public:
    void SwipSmallMap(int mapId) override {
        mSwipCalls.push_back(mapId);
        PuzzleScrollMapImpl::SwipSmallMap(mapId);
    }
    void RefreshStageUI(bool onlyNew, bool skip) override {
        mRefreshCalls.push_back({onlyNew, skip});
        PuzzleScrollMapImpl::RefreshStageUI(onlyNew, skip);
    }
    void ReqMapStageBestReank(int mapId) override { mRankRequests.push_back(mapId); }

    std::vector<int> mSwipCalls;
    std::vector<std::pair<bool, bool>> mRefreshCalls;
    std::vector<int> mRankRequests;
};

ZoGUIWindow* MakePage() { return new RecordingScrollMap(); }

RecordingScrollMap* AsRecording(ZoGUIWindow* window) {
    return ZoDynamicCast<PuzzleScrollMapImpl>(window) != nullptr ? static_cast<RecordingScrollMap*>(window) : nullptr;
}

// (kind, map id, own id) of an attached item.
using ItemKey = std::tuple<int, int, int>;

// A fire animation that counts its deletions.
struct CountedAnim : public ZoGUIActorRef {
    explicit CountedAnim(int* deleted) : mDeleted(deleted) {}
    ~CountedAnim() override { ++*mDeleted; }
    int* mDeleted;
};

template <class Scene>
class ScrollMapScene : public Scene {
protected:
    // The map's stage, lock and cloud templates come from the sample set's template lists.
    void SetUp() override {
        Scene::SetUp();
        ZoConfig::mGUITemplatePath = "./";
        ZoGUILib::AllTempLoad();
    }
    void TearDown() override {
        ClosePage();
        VeyGame::GameNetHandler::Release();
        Scene::TearDown();
    }

    static void LoadTables(const std::string& set) {
        const std::string dir = std::string(GAMEUI_FIXTURES_DIR) + "/" + set + "/GenedBin/client/";
        auto path = [&](const char* file) { return dir + file; };
        VeyGame::PuzzleScrollMapConfig* config = VeyGame::ConfigCenter::self->GetPuzzleScrollMapConfig();
        ASSERT_NE(nullptr, config);
        config->LoadCfg(path("SmallMapInfo.bin").c_str(), path("MapLevelInfo.bin").c_str(),
                        path("MapLevelRoadInfo.bin").c_str(), path("MapBackInfo.bin").c_str(),
                        path("MapActorInfo.bin").c_str(), path("MapLockInfo.bin").c_str(),
                        path("MapCloudInfo.bin").c_str());
    }

    // Loads the tables of set, then the page, whose loading initialises the helper.
    void OpenPage(const std::string& set) {
        ClosePage();
        LoadTables(set);
        mPage = AsRecording(ZoGUIDesktop::sInstance->AddWindowFromFile(kLayout, &MakePage));
        ASSERT_NE(nullptr, mPage);
        mPage->Show(false);
    }
    void ClosePage() {
        if (mPage != nullptr) {
            ZoGUIDesktop::sInstance->DelChild(mPage, true);
            mPage = nullptr;
        }
    }

    ScrollMapHelper& Helper() { return mPage->GetScrollMapHelper(); }
    ZoGUIScrollPanel* Scroll() { return Helper().m_pScrollPanel; }
    SmallMapUI& Map(int id) { return mPage->GetSmallMapUIs()[id]; }

    // Moves the scroll panel as a drag would and lets the page follow in one frame.
    void ScrollTo(long value) {
        Scroll()->SetVScrollValue(value);
        Helper().Update(Scene::kStep);
    }

    std::set<ItemKey> Attached() {
        std::set<ItemKey> items;
        for (ZoGUIControl* layer : Helper().m_pAttachPanel->mChildren) {
            for (ZoGUIControl* item : layer->mChildren) {
                const TemplateItemInfo* info = ScrollMapHelper::GetItemInfo(item);
                EXPECT_NE(nullptr, info);
                if (info != nullptr) {
                    items.insert({info->templateType, info->mapId, info->itemId});
                }
            }
        }
        return items;
    }
    size_t PoolSize(VeyGame::TemplateType type, const std::string& name) {
        const ScrollMapHelper::PoolItemKey key{type, name};
        return Helper().m_FreePool[key].size() + Helper().m_UsedPool[key].size();
    }

    RecordingScrollMap* mPage = nullptr;
};

using ScrollMapTest = ScrollMapScene<PhoneScene>;
using SmallScreenScrollMapTest = ScrollMapScene<GameUIScene<320, 480>>;

TEST_F(ScrollMapTest, StacksTheMapsWithTheHighestIdOnTop) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    ASSERT_NE(nullptr, h.m_pScrollPanel);
    ASSERT_NE(nullptr, h.m_pLevelPanel);
    ASSERT_NE(nullptr, h.m_pMapBackPanel);
    EXPECT_EQ((std::map<int, float>{{1, 4000.0f}, {2, 2000.0f}, {3, 0.0f}}), h.m_MapTops);
    EXPECT_FLOAT_EQ(6000.0f, h.m_MapHeight);
    EXPECT_EQ(960, h.m_LoadScope.ScrollRendRealH);
    EXPECT_EQ(480, h.m_LoadScope.HalfRendH);
    for (ZoGUIControl* strip :
         {static_cast<ZoGUIControl*>(h.m_pAttachPanel), static_cast<ZoGUIControl*>(h.m_pLevelPanel),
          static_cast<ZoGUIControl*>(h.m_pCloudPanel)}) {
        EXPECT_FLOAT_EQ(6000.0f, strip->mRenderSZ.ToReal(strip->mAcceptSZLS).y) << strip->mName;
    }
    // The guide stands 200 pixels into map 1.
    ZoGUIControl* guide = h.m_pGuidePanel;
    ASSERT_NE(nullptr, guide);
    EXPECT_FLOAT_EQ(4200.0f, guide->mRenderPT.ToReal(guide->mAcceptPTLS).y);
    EXPECT_FLOAT_EQ(1900.0f, guide->mRenderSZ.ToReal(guide->mAcceptSZLS).y);
    // Nothing is attached before the first jump. Map 3 on top is unfinished (one stage at 100)
    // and there is no cap: the view may go up until that stage reaches the top edge.
    EXPECT_TRUE(Attached().empty());
    EXPECT_EQ(100, Scroll()->mVMinScrollValue);
}

TEST_F(ScrollMapTest, TheSampleWorldShowsItsFirstStages) {
    // The sample tables: map 3 (2400) on top, map 2 (2100) at 2400, map 1 (1920) at 4500; the
    // window reaches from 4980 to 6900.
    ClosePage();
    mPage = AsRecording(ZoGUIDesktop::sInstance->AddWindowFromFile(kLayout, &MakePage));
    ASSERT_NE(nullptr, mPage);
    mPage->Show(false);
    ScrollMapHelper& h = Helper();
    EXPECT_FLOAT_EQ(6420.0f, h.m_MapHeight);
    // Stage 1 lies at 6300: centred, the view stops at the last screen, 5460.
    h.ScrollToLevel(1, 1, true);
    EXPECT_FLOAT_EQ(5460.0f, h.m_ScrollValue);
    EXPECT_EQ((std::vector<int>{2, 1}), mPage->mRankRequests);  // maps within 500 pixels of the window
    // Map 1's ten stages and their roads reach up to 720 pixels into it, inside the window, with its
    // two lower clouds (470 and 700); its lock (160) and its highest cloud (300) lie above it.
    std::set<ItemKey> expected = {{VeyGame::TemplateMapActor, 1, 2},
                                  {VeyGame::TemplateMapActor, 1, 3},
                                  {VeyGame::TemplateMapBack, 1, 1},
                                  {VeyGame::TemplateMapBack, 1, 2}};
    for (int n = 1; n <= 10; ++n) {
        expected.insert({VeyGame::TemplateStage, 1, n});
        expected.insert({VeyGame::TemplateRoad, 1, n});
    }
    EXPECT_EQ(expected, Attached());
    EXPECT_EQ(1, h.GetCurMainMapID());
    // Map 1's sky stands over the lobby's picture at its foot and meets it, where the picture was stacked
    // twice, its hills over the sky of the second.
    std::map<int, const ZoGUIControl*> backs;
    for (const ZoGUIControl* item : h.m_pMapBackPanel->mChildren)
        backs[ScrollMapHelper::GetItemInfo(item)->itemId] = item;
    ASSERT_EQ(2u, backs.size());
    const auto shows = [](const ZoGUIControl* back, const char* file, const char* frame) {
        Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
        const std::uint32_t index = files->GetFileID("UI/Sprite/Menu/", file, true);
        return back->mBackFrames.size() == 1 && back->mBackFrames[0].mFrame.mFrameFile == index &&
               int(back->mBackFrames[0].mFrame.mFrameID) == files->GetFile(index)->GetAssetID(frame);
    };
    EXPECT_TRUE(shows(backs[1], "adventure_road.zoSprite", "Sky"));
    EXPECT_TRUE(shows(backs[2], "game_out_bg.zoSprite", "game_out_bg"));
    EXPECT_EQ(backs[1]->GetOwnRealRTAbs().bottom, backs[2]->GetOwnRealRTAbs().top);
    Frames(2);
    SaveViewForPeople("scroll_map");
    // Stage 1's point at 120, 840 on the screen: its face, grey until the page fills the point.
    const ZoTestPixel stage = mGL.ReadPixel2D(160, 880);
    EXPECT_TRUE(stage.Near(ZoTestPixel{120, 120, 140, 255}, 12))
        << int(stage.r) << "," << int(stage.g) << "," << int(stage.b);
}

TEST_F(ScrollMapTest, TheTopMapLimitsHowFarUpThePlayerMayScroll) {
    // The 17th stage lies 1050 pixels into map 2; map 2 sits below a 300-pixel cap when there is one.
    const struct {
        const char* set;
        long lowest;
        float stageOnScreen;
    } rows[] = {
        {"capped30", 0, -1.0f},      // a complete top map scrolls to 0
        {"capped17", 1050, 300.0f},  // the last stage stops a cap's height below the top edge
        {"open17", 1050, 0.0f},      // without a cap it may reach the top edge
    };
    for (const auto& row : rows) {
        OpenPage(row.set);
        EXPECT_EQ(row.lowest, Scroll()->mVMinScrollValue) << row.set;
        if (row.stageOnScreen >= 0.0f) {
            const VeyGame::MapLevelInfo& last = Helper().m_LevelInfos[2].rbegin()->second;
            EXPECT_FLOAT_EQ(row.stageOnScreen, Helper().GetPosInScrollPanel(last).y - float(row.lowest)) << row.set;
        }
    }
}

TEST_F(ScrollMapTest, TheWindowFollowsInHalfScreenStepsAndComesBack) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    // Stage 31 at 3000, centred: the view starts at 2520.
    h.ScrollToLevel(2, 31, true);
    EXPECT_FLOAT_EQ(2520.0f, h.m_ScrollValue);
    EXPECT_EQ(2520, Scroll()->mVScrollValue);
    EXPECT_EQ(2040, h.m_LoadScope.LoadTop);
    EXPECT_EQ(3960, h.m_LoadScope.LoadBottom);
    EXPECT_EQ(std::vector<int>{2}, mPage->mSwipCalls);
    ASSERT_EQ(1u, mPage->mRefreshCalls.size());
    EXPECT_EQ(std::make_pair(true, false), mPage->mRefreshCalls[0]);
    ZoGUIPanel* stage31 = Map(2).m_StageUIs[31].m_pStagePanel;
    ASSERT_NE(nullptr, stage31);
    EXPECT_EQ(0u, Map(1).m_StageUIs.count(4));

    // 1.4 screens down in one frame: two half screens, 384 pixels left over.
    ScrollTo(2520 + 1344);
    EXPECT_EQ(3000, h.m_LoadScope.LoadTop);
    EXPECT_EQ(4920, h.m_LoadScope.LoadBottom);
    EXPECT_EQ(384, h.m_DrapDetal);
    EXPECT_EQ(3000, h.m_LoadScope.LastLoadTop);
    EXPECT_EQ(4920, h.m_LoadScope.LastLoadBottom);
    // Items in both windows stay as they are; map 1's stage 4 (4200) and lock (4100) come in.
    EXPECT_EQ(stage31, Map(2).m_StageUIs[31].m_pStagePanel);
    EXPECT_EQ(ScrollMapHelper::kMarkAttached, stage31->mUserValue);
    EXPECT_NE(nullptr, Map(1).m_StageUIs[4].m_pStagePanel);
    EXPECT_NE(nullptr, Map(1).m_pLockPanel);
    EXPECT_EQ(0u, Map(2).m_StageUIs.count(32));  // 2600 + 80 lies above 3000 now

    // And back by the same amount: the first window again.
    ScrollTo(2520);
    EXPECT_EQ(2040, h.m_LoadScope.LoadTop);
    EXPECT_EQ(3960, h.m_LoadScope.LoadBottom);
    EXPECT_EQ(0, h.m_DrapDetal);
    EXPECT_EQ(0u, Map(1).m_StageUIs.count(4));
    EXPECT_NE(nullptr, Map(2).m_StageUIs[32].m_pStagePanel);
    EXPECT_EQ(stage31, Map(2).m_StageUIs[31].m_pStagePanel);

    // Less than half a screen moves nothing and refreshes nothing.
    const size_t refreshes = mPage->mRefreshCalls.size();
    ScrollTo(2520 + 480);
    EXPECT_EQ(2040, h.m_LoadScope.LoadTop);
    EXPECT_EQ(480, h.m_DrapDetal);
    EXPECT_EQ(refreshes, mPage->mRefreshCalls.size());
}

TEST_F(ScrollMapTest, JumpsClampToTheStripAndSkipMissingRecords) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    // Stage 1 of map 1 at 5800, centred, would start below the last screen.
    h.ScrollToLevel(1, 1, true);
    EXPECT_FLOAT_EQ(5040.0f, h.m_ScrollValue);
    EXPECT_EQ(4560, h.m_LoadScope.LoadTop);
    EXPECT_EQ(6480, h.m_LoadScope.LoadBottom);
    EXPECT_EQ(1, h.GetCurMainMapID());
    // Stage 61 at 100, centred, would start above the strip.
    h.ScrollToLevel(3, 61, true);
    EXPECT_FLOAT_EQ(0.0f, h.m_ScrollValue);
    EXPECT_EQ(-480, h.m_LoadScope.LoadTop);
    // The lock jump takes the lowest lock id of the map: lock 1 at 2150.
    h.ScrollToLock(2, true);
    EXPECT_FLOAT_EQ(1670.0f, h.m_ScrollValue);
    EXPECT_EQ((std::vector<int>{1, 3, 2}), mPage->mSwipCalls);

    // A map without records does nothing at all; a missing stage refreshes where it stands.
    const size_t refreshes = mPage->mRefreshCalls.size();
    h.ScrollToLevel(9, 1, true);
    h.ScrollToLock(3, true);
    EXPECT_EQ(refreshes, mPage->mRefreshCalls.size());
    h.ScrollToLevel(1, 99, true);
    EXPECT_FLOAT_EQ(1670.0f, h.m_ScrollValue);
    EXPECT_EQ(refreshes + 1, mPage->mRefreshCalls.size());
}

TEST_F(ScrollMapTest, EqualCoversGoToTheLowerMapId) {
    OpenPage("world");
    // The view 1520 .. 2480 shows 480 pixels of map 3 and 480 of map 2.
    ScrollTo(1520);
    EXPECT_EQ(2, Helper().GetCurMainMapID());
    EXPECT_EQ(std::vector<int>{2}, mPage->mSwipCalls);
    ScrollTo(1519);  // one pixel more of map 3
    EXPECT_EQ(3, Helper().GetCurMainMapID());
    // The level world records the marker's map.
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    ScrollTo(4500);
    EXPECT_EQ(1, VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetPuzzleSystem().mCurMapID.mapId);
}

TEST_F(ScrollMapTest, ReturnsToTheLastSeenPointAndReloadsAroundIt) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    h.ScrollToLevel(2, 31, true);
    ScrollTo(2777);
    mPage->Hide(false);
    Scroll()->SetVScrollValue(100);  // moved while hidden, never seen by the helper
    mPage->Show(false);
    h.ScrollToLastPoint();
    EXPECT_EQ(2777, Scroll()->mVScrollValue);
    EXPECT_EQ(2297, h.m_LoadScope.LoadTop);
    EXPECT_EQ(4217, h.m_LoadScope.LoadBottom);
    // Everything meeting 2297 .. 4217 and nothing else.
    const std::set<ItemKey> expected = {
        {VeyGame::TemplateStage, 2, 31},   {VeyGame::TemplateStage, 2, 32}, {VeyGame::TemplateStage, 1, 4},
        {VeyGame::TemplateLock, 2, 2},     {VeyGame::TemplateLock, 1, 1},   {VeyGame::TemplateCloud, 2, 1},
        {VeyGame::TemplateMapActor, 2, 1},
    };
    EXPECT_EQ(expected, Attached());
    // One set of lock controls per map: map 2 shows its second lock.
    ASSERT_NE(nullptr, Map(2).m_pLockPanel);
    EXPECT_EQ(2, ScrollMapHelper::GetItemInfo(Map(2).m_pLockPanel)->itemId);
    EXPECT_NE(nullptr, Map(2).m_btn_puzzleft);
    EXPECT_NE(nullptr, Map(2).m_pic_User);
    EXPECT_NE(nullptr, Map(2).m_pCloudPanel);
}

TEST_F(ScrollMapTest, WindowTestsKeepItemsOnTheEdge) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    ZoGUIPanel item;
    const struct {
        int lastTop, lastBottom;  // equal: no previous window
        float y, height;
        bool add, del;
    } rows[] = {
        {0, 0, 2000.0f, 50.0f, true, true},        // on the bottom edge; no previous window unloads all
        {0, 0, 950.0f, 50.0f, true, true},         // y + h on the top edge
        {0, 0, 2001.0f, 50.0f, false, true},       // below the window
        {0, 0, 940.0f, 59.0f, false, true},        // above it
        {500, 1500, 2000.0f, 50.0f, true, false},  // new below the previous window, on the edge
        {500, 1500, 950.0f, 50.0f, false, false},  // met by the previous window: already there
        {500, 1500, 400.0f, 50.0f, false, true},   // above both windows
        {500, 1500, 2001.0f, 10.0f, false, true},  // below both
    };
    for (const auto& row : rows) {
        h.m_LoadScope.LoadTop = 1000;
        h.m_LoadScope.LoadBottom = 2000;
        h.m_LoadScope.LastLoadTop = row.lastTop;
        h.m_LoadScope.LastLoadBottom = row.lastBottom;
        VeyGame::ControlAdaptor::SetRenderPosition(&item, ZoVector2(0.0f, row.y));
        VeyGame::ControlAdaptor::SetRenderSize(&item, ZoVector2(10.0f, row.height));
        EXPECT_EQ(row.add, h.ShouldAddChild(&item)) << row.lastTop << " " << row.y;
        EXPECT_EQ(row.del, h.ShouldDelChild(&item)) << row.lastTop << " " << row.y;
    }
}

TEST_F(ScrollMapTest, AStageLeavesForThePoolAndComesBackFromIt) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    h.ScrollToLevel(2, 31, true);
    ZoGUIPanel* stage32 = Map(2).m_StageUIs[32].m_pStagePanel;
    ASSERT_NE(nullptr, stage32);
    const size_t panels = PoolSize(VeyGame::TemplateStage, "tpl_stage_point");

    ScrollTo(2520 + 1344);  // the window moves to 3000 .. 4920; stage 32 (2600) leaves
    EXPECT_EQ(0u, Map(2).m_StageUIs.count(32));
    EXPECT_EQ(nullptr, stage32->mParent);
    EXPECT_EQ(ScrollMapHelper::kMarkFree, stage32->mUserValue);
    const TemplateItemInfo* info = ScrollMapHelper::GetItemInfo(stage32);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(-1, info->mapId);
    EXPECT_EQ(-1, info->itemId);
    EXPECT_EQ(-1, info->templateType);
    EXPECT_STREQ("", info->templateName);
    const auto& freeList = h.m_FreePool[{VeyGame::TemplateStage, "tpl_stage_point"}];
    EXPECT_NE(freeList.end(), std::find(freeList.begin(), freeList.end(), stage32));

    ScrollTo(2520);
    const VeyGame::StageUI& back = Map(2).m_StageUIs[32];
    ASSERT_NE(nullptr, back.m_pStagePanel);
    EXPECT_EQ(ScrollMapHelper::kMarkAttached, back.m_pStagePanel->mUserValue);
    EXPECT_NE(nullptr, back.m_btn_puzzleft);
    EXPECT_NE(nullptr, back.m_label_passnum);
    EXPECT_NE(nullptr, back.m_picc_AvatarBG);
    EXPECT_NE(nullptr, back.m_pan_pMapAvatar);
    // Reused, not cloned again.
    EXPECT_EQ(panels, PoolSize(VeyGame::TemplateStage, "tpl_stage_point"));
}

TEST_F(ScrollMapTest, KindsAndTemplatesTakeTheirOwnPoolKeys) {
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    h.ScrollToLevel(1, 3, true);  // 5000 centred: 4520, the window 4040 .. 5960
    EXPECT_FALSE((h.m_UsedPool[{VeyGame::TemplateStage, "tpl_stage_point"}].empty()));
    ASSERT_EQ(1u, (h.m_UsedPool[{VeyGame::TemplateStage, "tpl_stage_boss"}].size()));
    const VeyGame::StageUI& boss = Map(1).m_StageUIs[3];
    EXPECT_EQ((h.m_UsedPool[{VeyGame::TemplateStage, "tpl_stage_boss"}].front()), boss.m_pStagePanel);
    EXPECT_NE(nullptr, boss.m_btn_puzzleft);
    EXPECT_EQ(nullptr, boss.m_label_passnum);  // not in the boss template

    // A road and a decoration actor, both without template, never share a panel.
    const auto& roads = h.m_UsedPool[{VeyGame::TemplateRoad, ""}];
    const auto& actors = h.m_UsedPool[{VeyGame::TemplateMapActor, ""}];
    ASSERT_EQ(1u, roads.size());
    ASSERT_EQ(2u, actors.size());
    EXPECT_EQ(actors.end(), std::find(actors.begin(), actors.end(), roads.front()));

    // The road: no touches, unclipped animation, stopped until the page starts it, its frame drawn.
    ZoGUIPanel* road = Map(1).m_RoadPanels[1];
    ASSERT_EQ(roads.front(), road);
    EXPECT_FALSE(road->mAcceptHits);
    EXPECT_FALSE(road->mFireAnimClip);
    EXPECT_TRUE(road->mDrawFrame);
    ASSERT_EQ(1u, road->mBackFrames.size());
    EXPECT_EQ(Zo2DSFrameFileMgr::sInstance->GetFileID("Sprite/Frame/", "Gems.xml", false),
              road->mBackFrames[0].mFrame.mFrameFile);
    ASSERT_EQ(1u, road->mFireAnimList.size());
    EXPECT_FALSE(road->mFireAnimList.front()->mPlay);
    // The actors keep their size and play from their show animation.
    for (ZoGUIPanel* actor : actors) {
        ASSERT_EQ(1u, actor->mFireAnimList.size());
        EXPECT_TRUE(actor->mFireAnimList.front()->mPlay);
        EXPECT_TRUE(actor->mVisible);
        EXPECT_FALSE(actor->mAcceptSZLS);
    }
    // The background piece shows its frame.
    const auto& backs = h.m_UsedPool[{VeyGame::TemplateMapBack, ""}];
    ASSERT_EQ(1u, backs.size());
    EXPECT_TRUE(backs.front()->mDrawFrame);
    EXPECT_EQ(1u, backs.front()->mBackFrames.size());
    // Everything drawn in one frame without trouble.
    Frame();
}

TEST_F(ScrollMapTest, TheFirstActorOfAMapReleasesItsTexture) {
    OpenPage("world");
    ZoTexturePalette* cache = Zo2DSTextureCache::sInstance;
    const std::uint32_t index = cache->GetTextureID("UI/Texture/Menu/", "abcde.png", false, false);
    ASSERT_NE(ZoTexturePalette::kInvalidIndex, index);
    cache->GetEntry(index)->mTexture = new ZoCommonTexture(4, 4, ZoPixelFormat::RGBA8888);

    ScrollMapHelper& h = Helper();
    h.ScrollToLevel(1, 1, true);  // actors 1 ("abcdefgh") and 2 of map 1 come in
    ZoGUIControl* actor1 = nullptr;
    for (ZoGUIControl* item : h.m_pMapActorPanel->mChildren) {
        const TemplateItemInfo* info = ScrollMapHelper::GetItemInfo(item);
        if (info->itemId == 2) {
            EXPECT_STREQ("", info->textureName);
        } else {
            actor1 = item;
            EXPECT_STREQ("abcde.png", info->textureName);
        }
    }
    ASSERT_NE(nullptr, actor1);
    EXPECT_NE(nullptr, cache->GetEntry(index)->mTexture);
    h.ScrollToLevel(3, 61, true);
    EXPECT_EQ(nullptr, actor1->mParent);
    EXPECT_EQ(nullptr, cache->GetEntry(index)->mTexture);

    // A name shorter than five characters names the texture with what it has.
    h.ScrollToLevel(2, 31, true);
    ASSERT_EQ(1u, h.m_pMapActorPanel->mChildren.size());
    EXPECT_STREQ("abc.png", ScrollMapHelper::GetItemInfo(h.m_pMapActorPanel->mChildren.front())->textureName);
}

TEST_F(ScrollMapTest, AViewUnderTwoPixelsFollowsTheScrollWithoutDividing) {
    OpenPage("world");
    ZoGUIPanel* root = Helper().m_pRootPanel;
    VeyGame::ControlAdaptor::SetRenderSize(root, ZoVector2(640.0f, 1.0f));
    VeyGame::LevelScrollMapBinder map;
    ASSERT_TRUE(map.Bind(mPage));
    Helper().Initialize(mPage, map, mPage->GetSmallMapUIs());
    ScrollMapHelper& h = Helper();
    EXPECT_EQ(1, h.m_LoadScope.ScrollRendRealH);
    EXPECT_EQ(0, h.m_LoadScope.HalfRendH);
    h.ScrollToLevel(2, 31, true);
    EXPECT_EQ(3000, h.m_LoadScope.LoadTop);
    h.ChangeLoadScope(37);
    EXPECT_EQ(3037, h.m_LoadScope.LoadTop);
    EXPECT_EQ(3038, h.m_LoadScope.LoadBottom);
    EXPECT_EQ(0, h.m_DrapDetal);
    h.ChangeLoadScope(-10);
    EXPECT_EQ(3027, h.m_LoadScope.LoadTop);
    EXPECT_EQ(3028, h.m_LoadScope.LoadBottom);
    EXPECT_NE(nullptr, Map(2).m_StageUIs[31].m_pStagePanel);  // 3000 .. 3080 meets it
}

TEST_F(ScrollMapTest, PanelsLeftInTheFreePoolDieWithTheHelper) {
    LoadTables("world");
    int deleted = 0;
    {
        ScrollMapHelper helper;
        ZoGUIPanel* item = helper.GenerateTemplateItem(1, 1, VeyGame::TemplateStage, "tpl_stage_point");
        EXPECT_NE(nullptr, VeyGame::FindControl<ZoGUIButton>(item, "btn_puzzleft"));
        item->AddFireAnim(new CountedAnim(&deleted));
        helper.ReclaimTemplateItem(item, false);
        ASSERT_EQ(1u, (helper.m_FreePool[{VeyGame::TemplateStage, "tpl_stage_point"}].size()));
        // A template that does not exist gives an empty panel.
        ZoGUIPanel* empty = helper.GenerateTemplateItem(1, 2, VeyGame::TemplateStage, "no_such_template");
        EXPECT_TRUE(empty->mChildren.empty());
        EXPECT_EQ(nullptr, helper.GetTemplatePanel("no_such_template"));
        helper.ReclaimTemplateItem(empty, false);
        EXPECT_EQ(0, deleted);
    }
    EXPECT_EQ(1, deleted);
}

TEST_F(SmallScreenScrollMapTest, DesignPixelsShrinkWithTheScreenWidth) {
    // A 320-wide screen halves every design pixel of the 640-wide map.
    OpenPage("world");
    ScrollMapHelper& h = Helper();
    EXPECT_EQ((std::map<int, float>{{1, 2000.0f}, {2, 1000.0f}, {3, 0.0f}}), h.m_MapTops);
    EXPECT_FLOAT_EQ(3000.0f, h.m_MapHeight);
    EXPECT_EQ(480, h.m_LoadScope.ScrollRendRealH);
    // Stage 31 at 1000 + 500, centred: the view starts at 1260.
    h.ScrollToLevel(2, 31, true);
    EXPECT_FLOAT_EQ(1260.0f, h.m_ScrollValue);
    ZoGUIPanel* stage = Map(2).m_StageUIs[31].m_pStagePanel;
    ASSERT_NE(nullptr, stage);
    const ZoVector2 at = stage->mRenderPT.ToReal(stage->mAcceptPTLS);
    EXPECT_FLOAT_EQ(50.0f, at.x);
    EXPECT_FLOAT_EQ(1500.0f, at.y);
    // The decoration actor of map 2 (100 design pixels wide) is drawn at half size, its actor
    // scaled by 0.5 over the toolkit's own 0.5: unchanged.
    ZoGUIControl* actor = h.m_pMapActorPanel->mChildren.front();
    EXPECT_FLOAT_EQ(50.0f, actor->mRenderSZ.ToReal(actor->mAcceptSZLS).x);
    EXPECT_FLOAT_EQ(1.0f, actor->mFireAnimList.front()->LocalScale.x);
}

}  // namespace
