// The level HUD page's banners and flights on the real layout, headless: what each banner reports
// once its animation has stopped, and how the labels fly from the board to the HUD.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "LevelPassConfig.h"
#include "Player.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/SafeData.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using VeyGame::GridPosition;
using VeyGame::PuzzleGameUIImpl;
using VeyGame::SingleCommonToolUIModel;

// One game event: its id and, for the events whose payload is an int or a cell, those values.
struct Posted {
    std::int32_t id = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

bool operator==(const Posted& a, const Posted& b) { return a.id == b.id && a.first == b.first && a.second == b.second; }

std::ostream& operator<<(std::ostream& out, const Posted& p) {
    return out << "{" << p.id << ", " << p.first << ", " << p.second << "}";
}

Posted Read(const Talum::Event* event) {
    Posted posted;
    posted.id = event->mID;
    const auto* words = static_cast<const std::int32_t*>(event->mData);
    switch (event->mID) {
        case 813:
            if (words) posted.first = words[0];
            break;
        case 710:
        case 712:
        case 713:
        case 714:
            if (words) {
                posted.first = words[0];
                posted.second = words[1];
            }
            break;
        default:
            break;
    }
    return posted;
}

// Keeps the game events posted to the entity manager (a family of its own on a live entity).
class EntityLog : public Talum::Component {
public:
    inline static const Talum::RTTI sRTTI{"HudEntityLog", &Talum::Component::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EntityLog(); }
    std::uint32_t GetFamily() const override { return 15; }
    void OnEvent(Talum::Event* event) override {
        if (event && event->mType == Talum::kEventTypeEntity) seen.push_back(Read(event));
    }
    std::vector<Posted> seen;
};

// Keeps the game events posted to the AI manager; its entity stays outside the entity manager, so
// nothing posted there reaches it.
class AILog : public Talum::AIComponent {
public:
    inline static const Talum::RTTI sRTTI{"HudAILog", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AILog(); }
    void OnEvent(Talum::Event* event) override {
        if (event && event->mType == Talum::kEventTypeEntity) seen.push_back(Read(event));
    }
    std::vector<Posted> seen;
};

std::vector<std::int32_t> Ids(const std::vector<Posted>& list) {
    std::vector<std::int32_t> ids;
    for (const Posted& p : list) ids.push_back(p.id);
    return ids;
}

int Count(const std::vector<Posted>& list, std::int32_t id) {
    int n = 0;
    for (const Posted& p : list) n += p.id == id ? 1 : 0;
    return n;
}

class HudAnimation : public GameTest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
        VeyGame::PuzzleGameData* data = VeyGame::PuzzleGameData::GetInstance();
        data->Reset();
        for (std::int32_t key : {0, 1}) {
            VeyGame::PassConditionInfo info;
            info.mType = 8;
            info.mKey = key;
            data->mSafeData->mPassConditionInfos.push_back(info);
        }

        Talum::EntityManager* entities = Talum::EntityManager::self;
        Talum::Entity* probe = new Talum::Entity(entities->GenerateEntityID(), "HudEntityProbe", nullptr);
        mEntityLog = new EntityLog();
        probe->AddComponent(mEntityLog);
        ASSERT_TRUE(entities->AddEntity(probe));
        mAIProbe.reset(new Talum::Entity(entities->GenerateEntityID() + 1000, "HudAIProbe", nullptr));
        mAILog = new AILog();
        mAIProbe->AddComponent(mAILog);
        mAIProbe->Load(false);

        mPage = static_cast<PuzzleGameUIImpl*>(PuzzleGameUIImpl::CreateInstance());
        ASSERT_NE(nullptr, mPage);
        ASSERT_TRUE(mShown.Bind(mPage));
        ASSERT_TRUE(mPage->GetRTTI()->IsKindOf(&PuzzleGameUIImpl::sRTTI));
    }
    void TearDown() override {
        if (mAIProbe) mAIProbe->Release();
        mAIProbe.reset();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
        GameRun::TearDown();
    }

    // Page frames of dt seconds each, with the desktop's deferred work after each.
    void Step(int frames, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) {
            mPage->Update(dt);
            ZoGUIDesktop::sInstance->ProcGUIMsg();
        }
    }
    void ClearLogs() {
        mEntityLog->seen.clear();
        mAILog->seen.clear();
    }

    template <class T>
    T* Find(const char* name) const {
        ZoGUIControl* control = mPage->RecChildByName(name);
        return control && control->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(control) : nullptr;
    }
    // The last child of a panel: where the page appends a flown label.
    static ZoGUIControl* Newest(ZoGUIPanel* panel) {
        return panel->mChildren.empty() ? nullptr : panel->mChildren.back();
    }
    static ZoVector2 CellPoint(int row, int column) {
        const Talum::Vec2D<float> p = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(row, column);
        return ZoVector2(p.x, p.y);
    }
    static ZoVector2 Centre(const ZoGUIControl* c) {
        return c->GetRenderRealPTAbs() + c->mRenderSZ.ToReal(c->mAcceptSZLS) * c->GetRenderRealScale() * 0.5f;
    }
    VeyGame::FlyingUpBallon* FlightOf(const ZoGUIControl* label) const {
        for (VeyGame::FlyingUpBallon* f : mPage->mFlights)
            if (f->mLabel == label) return f;
        return nullptr;
    }
    static ZoGUIActorRef* Fire(const ZoGUIControl* c, int n) {
        auto it = c->mFireAnimList.begin();
        for (int i = 0; i < n && it != c->mFireAnimList.end(); ++i) ++it;
        return it == c->mFireAnimList.end() ? nullptr : *it;
    }

    PuzzleGameUIImpl* mPage = nullptr;  // the desktop owns it
    // The page's controls as its description names them, to read what it shows.
    VeyGame::VeyUI_PuzzleBinder mShown;
    EntityLog* mEntityLog = nullptr;
    AILog* mAILog = nullptr;
    std::unique_ptr<Talum::Entity> mAIProbe;
};

#define EXPECT_NEAR_POINT(expected, actual, tolerance)      \
    do {                                                    \
        EXPECT_NEAR((expected).x, (actual).x, (tolerance)); \
        EXPECT_NEAR((expected).y, (actual).y, (tolerance)); \
    } while (0)

// Ready-go answers once its one-frame animation has stopped, whatever the mode, and never twice.
TEST_F(HudAnimation, ReadyGoStartsPlayOnceItsAnimationStops) {
    struct Case {
        int mode;
        std::vector<std::int32_t> entity;  // the sound at once, then the end
        std::vector<std::int32_t> ai;
    };
    const Case cases[] = {
        {0, {726, 728}, {729}},
        {1, {803, 728}, {729}},
        {2, {848, 728}, {729, 730}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ClearLogs();
        mPage->mGameMode = c.mode;
        mPage->mTimeLimit = 65;
        mPage->mTimeLabelSwap = false;
        mPage->PlayReadyGo();
        EXPECT_EQ(std::vector<std::int32_t>{c.entity.front()}, Ids(mEntityLog->seen));
        EXPECT_TRUE(mAILog->seen.empty());
        Step(12);
        EXPECT_EQ(c.entity, Ids(mEntityLog->seen));
        EXPECT_EQ(c.ai, Ids(mAILog->seen));
        if (c.mode == 1) {
            EXPECT_EQ("1:05", mShown.fullScreenAnimationContainerUIModel.lab_TimeNumAct->GetTextA());
            EXPECT_TRUE(mPage->mTimeLabelSwap);
            EXPECT_FALSE(mShown.fullScreenAnimationContainerUIModel.pan_TimeStageBegin->mVisible);
        }
    }

    // Nobody signed in (a stored stage played offline): the ready-go starts play all the same.
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    ClearLogs();
    mPage->mGameMode = 0;
    mPage->PlayReadyGo();
    Step(12);
    EXPECT_EQ((std::vector<std::int32_t>{726, 728}), Ids(mEntityLog->seen));
    EXPECT_EQ(std::vector<std::int32_t>{729}, Ids(mAILog->seen));
}

// The target tip's animation ends reach its sequence, which ends in the ready-go request.
TEST_F(HudAnimation, TargetTipEndsInTheReadyGoRequest) {
    VeyGame::PuzzlePass score;
    score.mType = 5;
    score.mValue = 1000;
    mPage->InitTargetTips({score});
    mPage->PlayTargetTipsAni();
    int frames = 0;
    while (Count(mAILog->seen, 725) == 0 && frames++ < 200) Step(1, 1.0f / 30.0f);
    Step(30, 1.0f / 30.0f);
    EXPECT_EQ(1, Count(mAILog->seen, 725));
}

// Each banner hands its batch back once its animation has stopped, with the events that go with it.
TEST_F(HudAnimation, BannersHandBackTheirBatchOnce) {
    struct Case {
        const char* name;
        void (*start)(PuzzleGameUIImpl*);
        std::vector<Posted> ai;
    };
    const Case cases[] = {
        {"win", [](PuzzleGameUIImpl* p) { p->ShowPassMessage(true, 7); }, {{688}, {813, 7}}},
        {"lose", [](PuzzleGameUIImpl* p) { p->ShowPassMessage(false, 8); }, {{689}, {813, 8}}},
        {"rollback", [](PuzzleGameUIImpl* p) { p->PlayRollBackAnim(true, 9); }, {{813, 9}}},
        {"change", [](PuzzleGameUIImpl* p) { p->PlayChangeAnim(true, 10); }, {{813, 10}}},
        {"step prize", [](PuzzleGameUIImpl* p) { p->ShowStepPrize(11); }, {{687}, {813, 11}}},
        {"+3 shine",
         [](PuzzleGameUIImpl* p) {
             p->PlayAddThreeStepAnim(false, 12);
             p->ShowAddThreeStepShine();
         },
         {{813, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        c.start(mPage);
        EXPECT_TRUE(mAILog->seen.empty());
        Step(12);
        EXPECT_EQ(c.ai, mAILog->seen);
    }
    // The rollback and change banners are gone with their backdrop.
    EXPECT_FALSE(mShown.fullScreenAnimationContainerUIModel.pan_Return->mVisible);
    EXPECT_FALSE(mShown.fullScreenAnimationContainerUIModel.pan_Change->mVisible);
    EXPECT_FALSE(mShown.pic_PauseBG->mVisible);
}

// A balloon rises 50 units in 0.5 s, flies from its cell to the balloon picture in 1.0 s, hides,
// and once hidden counts towards the pass condition and frees the rollback tool.
TEST_F(HudAnimation, BalloonFliesTwoLegsAndCountsOnceHidden) {
    ZoGUIPanel* panel = mShown.fullScreenAnimationContainerUIModel.pan_Ballon;
    ASSERT_NE(nullptr, panel);
    auto* target = Find<ZoGUIPictureCondition>("picc_PassCondition1");
    ASSERT_NE(nullptr, target);
    mPage->mBalloonTargetPic = target;
    mPage->mRollbackBlocked = true;
    const std::size_t children = panel->mChildren.size();
    GridPosition cell(3, 4);
    const ZoVector2 from = CellPoint(3, 4);
    const ZoVector2 to = Centre(target);

    mPage->OnCollectReach(&cell, 0);
    ASSERT_EQ(children + 1, panel->mChildren.size());
    ZoGUIControl* balloon = Newest(panel);
    EXPECT_EQ(48, balloon->mUserValue);
    EXPECT_TRUE(balloon->mVisible);
    EXPECT_NEAR_POINT(from, balloon->GetRenderRealPTAbs(), 1.0f);

    Step(2);  // half of the first leg
    EXPECT_NEAR_POINT(from + ZoVector2(0.0f, 25.0f), balloon->GetRenderRealPTAbs(), 1.0f);
    EXPECT_TRUE(mAILog->seen.empty());
    Step(2);  // the first leg ends and the second starts from the cell
    EXPECT_EQ(49, balloon->mUserValue);
    EXPECT_EQ((std::vector<Posted>{{710, 3, 4}}), mAILog->seen);

    Step(4);  // half of the second leg
    EXPECT_NEAR_POINT(from + (to - from) * 0.5f, balloon->GetRenderRealPTAbs(), 1.0f);
    EXPECT_EQ(0, Count(mEntityLog->seen, 325));
    Step(4);  // arrived: hiding
    EXPECT_EQ(1, Count(mEntityLog->seen, 325));
    EXPECT_EQ(50, balloon->mUserValue);
    EXPECT_FALSE(mPage->mRollbackBlocked);

    mPage->mRollbackBlocked = true;
    Step(4);  // the hide animation ended
    EXPECT_EQ(children, panel->mChildren.size());
    EXPECT_TRUE(mPage->mFlights.empty());
    EXPECT_FALSE(mPage->mRollbackBlocked);
    const auto& infos = VeyGame::PuzzleGameData::GetInstance()->mSafeData->mPassConditionInfos;
    EXPECT_EQ(1, infos[0].mValue);  // balloons
    EXPECT_EQ(0, infos[1].mValue);  // candies

    // A candy whose picture is missing stays where its first leg ended.
    mPage->mSugarTargetPic = nullptr;
    ClearLogs();
    mPage->OnCollectReach(&cell, 1);
    ZoGUIControl* candy = Newest(panel);
    Step(12);
    EXPECT_EQ(53, candy->mUserValue);
    EXPECT_TRUE(candy->mVisible);
    EXPECT_TRUE(mAILog->seen.empty());
    EXPECT_NEAR_POINT(from + ZoVector2(0.0f, 50.0f), candy->GetRenderRealPTAbs(), 1.0f);

    // The weekly contest collects nothing here, and a missing cell flies nothing.
    mPage->OnCollectReach(nullptr, 0);
    mPage->mGameMode = 2;
    mPage->OnCollectReach(&cell, 0);
    EXPECT_EQ(1u, mPage->mFlights.size());
}

// A ray turns to its cell whatever the direction and flies there at 1000 units a second.
TEST_F(HudAnimation, RaysTurnToTheirCellAndFlyAtConstantSpeed) {
    ZoGUILabel* shine = mShown.fullScreenAnimationContainerUIModel.lab_Shine_anim;
    ASSERT_NE(nullptr, shine);
    struct Case {
        const char* name;
        float dx, dy;  // from the ray's start to the cell
        float degrees;
        float seconds;
    };
    const Case cases[] = {
        {"down", 0.0f, 300.0f, 90.0f, 0.3f},
        {"right", 200.0f, 0.0f, 0.0f, 0.2f},
        {"right and down", 300.0f, 300.0f, 45.0f, 0.4243f},
        {"right and up", 100.0f, -100.0f, -45.0f, 0.1414f},
        {"left and up", -100.0f, -100.0f, -135.0f, 0.1414f},
        {"left", -150.0f, 0.0f, 180.0f, 0.15f},
        {"up", 0.0f, -250.0f, -90.0f, 0.25f},
        {"on the spot", 0.0f, 0.0f, 0.0f, 0.0f},
    };
    GridPosition cell(4, 3);
    const ZoVector2 target = CellPoint(4, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        // The ray starts at the top left of its start label.
        ZoGUIUnitVec2 place;
        place.ToUnit(shine->mAcceptPTLS, target - ZoVector2(c.dx, c.dy) - shine->mParent->GetRenderRealPTAbs());
        shine->mRenderPT = place;
        shine->RecalcRecur();

        mPage->ShootOneRay(cell);
        EXPECT_EQ((std::vector<Posted>{{714, 4, 3}}), mAILog->seen);
        EXPECT_EQ(1, Count(mEntityLog->seen, 357));
        ASSERT_EQ(1u, mPage->mRayFlights.size());
        VeyGame::FlyingUpBallon* ray = mPage->mRayFlights.front();
        EXPECT_EQ(51, ray->mLabel->mUserValue);
        EXPECT_EQ(ray->mLabel, Newest(mShown.fullScreenAnimationContainerUIModel.pan_Ray));
        if (c.dx != 0.0f || c.dy != 0.0f) {
            // Whole turns apart are the same direction (left is 180 or -180).
            const float turn = std::remainder(Fire(ray->mLabel, 0)->LocalAngle - c.degrees, 360.0f);
            EXPECT_NEAR(0.0f, turn, 0.5f) << Fire(ray->mLabel, 0)->LocalAngle;
        }
        EXPECT_NEAR(c.seconds, ray->mFlyController->mFlight.duration, 0.002f);

        // It lands on the update that reaches its duration (the first one for a ray of length 0).
        const float dt = 0.01f;
        int frames = 0;
        while (Count(mAILog->seen, 713) == 0 && frames < 100) {
            Step(1, dt);
            ++frames;
        }
        EXPECT_NEAR(std::max(1.0f, std::ceil(c.seconds / dt - 0.01f)), float(frames), 1.0f);
        EXPECT_EQ((Posted{713, 4, 3}), mAILog->seen.back());
        Step(1);
        EXPECT_TRUE(mPage->mRayFlights.empty());
    }

    // Cells off the 8 x 8 board shoot nothing.
    ClearLogs();
    for (GridPosition off : {GridPosition(8, 0), GridPosition(0, 8), GridPosition(-1, 3), GridPosition(2, -1)}) {
        mPage->ShootOneRay(off);
    }
    EXPECT_TRUE(mAILog->seen.empty());
    EXPECT_TRUE(mEntityLog->seen.empty());
    EXPECT_TRUE(mPage->mRayFlights.empty());
}

// A soda bottle pops in place (animation 1), flies only once that has ended, pops again on arrival
// (animation 2) and goes when that has ended.
TEST_F(HudAnimation, SodaBottlePopsFliesAndPopsAgain) {
    ZoGUIPanel* panel = mShown.fullScreenAnimationContainerUIModel.pan_Bubble;
    ASSERT_NE(nullptr, panel);
    GridPosition cell(5, 2);
    const std::size_t children = panel->mChildren.size();

    mPage->OnSodaBottleChessCrush(&cell);  // no target picture yet
    EXPECT_EQ(children, panel->mChildren.size());
    EXPECT_TRUE(mEntityLog->seen.empty());

    auto* target = Find<ZoGUIPictureCondition>("picc_PassCondition1");
    ASSERT_NE(nullptr, target);
    mPage->mSodaTargetPic = target;
    mPage->OnSodaBottleChessCrush(&cell);
    ASSERT_EQ(children + 1, panel->mChildren.size());
    ZoGUIControl* bottle = Newest(panel);
    VeyGame::FlyingUpBallon* flight = FlightOf(bottle);
    ASSERT_NE(nullptr, flight);
    EXPECT_EQ(67, bottle->mUserValue);
    EXPECT_TRUE(bottle->mVisible);
    EXPECT_TRUE(Fire(bottle, 1)->WasPlay());
    EXPECT_FALSE(flight->mFlyController->IsFlying());
    EXPECT_EQ(1, Count(mEntityLog->seen, 816));
    EXPECT_NEAR_POINT(CellPoint(5, 2), bottle->GetRenderRealPTAbs(), 1.0f);

    int frames = 0;
    while (bottle->mUserValue == 67 && frames++ < 200) Step(1, 0.01f);
    EXPECT_EQ(68, bottle->mUserValue);
    EXPECT_TRUE(flight->mFlyController->IsFlying());
    EXPECT_EQ(0, Count(mEntityLog->seen, 817));

    Step(4);  // the rest of the 0.5 s flight
    EXPECT_EQ(66, bottle->mUserValue);
    EXPECT_EQ(1, Count(mEntityLog->seen, 817));
    EXPECT_NEAR_POINT(Centre(target), bottle->GetRenderRealPTAbs(), 1.0f);
    EXPECT_EQ(children + 1, panel->mChildren.size());

    frames = 0;
    while (!mPage->mFlights.empty() && frames++ < 200) Step(1, 0.01f);
    EXPECT_TRUE(mPage->mFlights.empty());
    EXPECT_EQ(children, panel->mChildren.size());
}

// The +3 steps label flies from its tool slot to the step label of the mode in play, and the gift
// shine flies only to a tool slot that exists.
TEST_F(HudAnimation, AddThreeAndGiftFlyToWhatTheHudShows) {
    ZoGUILabel* add3 = mShown.fullScreenAnimationContainerUIModel.lab_add3_anim_5;
    ASSERT_NE(nullptr, add3);
    ZoGUIControl* add3Panel = add3->mParent;
    auto* icon = Find<ZoGUIPictureCondition>("picc_Toolicon");
    ASSERT_NE(nullptr, icon);
    SingleCommonToolUIModel slot;
    slot.toolIcon = icon;
    mPage->m_Tools.assign(6, slot);

    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        ClearLogs();
        mPage->mGameMode = mode;
        ZoGUIControl* steps = mode == 2 ? static_cast<ZoGUIControl*>(mShown.pan_WeeklyRankUp.lab_StepNum)
                                        : static_cast<ZoGUIControl*>(mShown.pan_Up.lab_StepNum);
        ASSERT_NE(nullptr, steps);
        mPage->PlayAddThreeStepAnim(true, 20 + mode);
        VeyGame::FlyingUpBallon* flight = FlightOf(add3);
        ASSERT_NE(nullptr, flight);
        EXPECT_EQ(1, Count(mEntityLog->seen, 781));
        EXPECT_NEAR_POINT(Centre(icon), flight->mFlyController->mStartPoint, 0.01f);
        EXPECT_NEAR_POINT(Centre(steps), flight->mFlyController->mTargetPoint, 0.01f);
        Step(4);
        EXPECT_EQ((std::vector<Posted>{{702}}), mAILog->seen);
        Step(4);  // hidden: the record goes, the label stays in the layout
        EXPECT_EQ(nullptr, FlightOf(add3));
        EXPECT_EQ(add3Panel, add3->mParent);
    }

    // Without a +3 slot the label flies from where it stands.
    mPage->mGameMode = 0;
    mPage->m_Tools.resize(5);
    const ZoVector2 own = Centre(add3);
    mPage->PlayAddThreeStepAnim(true, 30);
    ASSERT_NE(nullptr, FlightOf(add3));
    EXPECT_NEAR_POINT(own, FlightOf(add3)->mFlyController->mStartPoint, 0.01f);
    Step(8);

    // Gifts: kinds 4 to 8 have slots here; others are dropped.
    ZoGUIPanel* shines = mShown.fullScreenAnimationContainerUIModel.pan_HelpBoxShine;
    ASSERT_NE(nullptr, shines);
    const std::size_t before = mPage->mFlights.size();
    for (int kind : {3, 9, -1, 100}) mPage->PlayGiftShexianAnim(2, 2, kind);
    EXPECT_EQ(before, mPage->mFlights.size());
    mPage->PlayGiftShexianAnim(2, 2, 8);
    ASSERT_EQ(before + 1, mPage->mFlights.size());
    EXPECT_EQ(64, mPage->mFlights.back()->mLabel->mUserValue);
    EXPECT_EQ(mPage->mFlights.back()->mLabel, Newest(shines));
    ClearLogs();
    Step(4);
    EXPECT_EQ(1, Count(mEntityLog->seen, 794));
}

}  // namespace
