#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalysisAnimationBatch.h"
#include "AnimationBatch/AnimationBatchManager.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameTestSupport.h"
// The page harness's event recorder, shared with the page tests.
#include "../../../UI/testsupport/GameEventRecorder.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "StageConfigText.h"
#include "TimerManager.h"
#include "VeyGameConfig.h"
#include "VeyGameRecords.h"
#include "VeyUI_PuzzleBinder.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"

namespace LevelTest {

// The game events a level test hears, with the ids whose data is an int: the page harness's recorder.
using Seen = PageTest::Seen;
class EventRecorder : public PageTest::EventRecorder {
public:
    EventRecorder() : PageTest::EventRecorder({519, 520, 528, 530, 636, 684, 685, 686, 698, 700, 701, 813, 814}) {}
};

// The game headless with a level entity made from the shell's "PuzzleGame" template (controller,
// touch component, the HUD's interface component with its page) and the real rules, timers and
// tables. The batch player's part is played by PlayBatches: it hands the rules' translations to the
// controller, runs the rules' rounds and ends with DoAllItemPlayerFinish. The HUD page's animations
// run in the GUI desktop's frames, which HudFrames steps.
class LevelRun : public GameTest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
        record->ClearRecord();
        record->mReplay = false;
        record->mReplayDone = false;
        VeyGame::PuzzleGameData::GetInstance()->Reset();
        VeyGame::SecurityFlowUtil::Instance()->init();
        VeyGame::GameNetHandler::GetInstance()->SetNetConnect(true);
        // The hint waits 3 s whatever the sample tables say.
        bool found = false;
        for (VeyGame::ConfigData& entry : Tables()->kernel) {
            if (entry.key == 12) {
                entry.value = 3000;
                found = true;
            }
        }
        if (!found) Tables()->kernel.push_back({12, 3000});
        Tables()->puzzleBuySteps.clear();
        Tables()->stageScores.clear();
        VeyGame::StageScoreData scores{};
        scores.rowId = 1;
        for (int i = 0; i < 20; ++i) scores.params[i] = 10 + i;
        Tables()->stageScores.push_back(scores);
    }
    void TearDown() override {
        VeyGame::GameNetHandler::GetInstance()->SetNetConnect(false);
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
        GameRun::TearDown();
    }

    static VeyGame::VeyGameConfig* Tables() { return VeyGame::ConfigCenter::self->GetVeyGameConfig(); }

    static void LoadStage(const std::string& name) {
        std::ifstream file(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/" + name);
        std::stringstream text;
        text << file.rdbuf();
        std::vector<VeyGame::NewBoardConfig> rows;
        std::string error;
        ASSERT_TRUE(VeyGame::StageConfigText::ParseText(text.str(), rows, error)) << error;
        VeyGame::PuzzleGameData::GetInstance()->mBoardData.Reset();
        VeyGame::StageConfigText::Apply(rows, VeyGame::PuzzleGameData::GetInstance()->mBoardData);
    }

    // The level entity with a recorder on it and on the hint-glow entity.
    void MakeLevel() {
        Talum::EntityManager* entities = Talum::EntityManager::self;
        mLevel = entities->CreateEntity("PuzzleGame", "PuzzleGame", true);
        ASSERT_NE(nullptr, mLevel);
        mController = static_cast<VeyGame::PuzzleGameManager*>(mLevel->GetComponent(Talum::kFamilyAI));
        ASSERT_NE(nullptr, mController);
        Talum::Component* hud = mLevel->GetComponent(Talum::kFamilyGUI);
        ASSERT_NE(nullptr, hud);
        ASSERT_TRUE(hud->GetRTTI()->IsKindOf(&VeyGame::PuzzleGameUIComp::sRTTI));
        mHud = static_cast<VeyGame::PuzzleGameUIComp*>(hud);
        ASSERT_NE(nullptr, mHud->Page()) << "the component binds the HUD page when the entity goes live";
        mEvents = new EventRecorder();
        mLevel->AddComponent(mEvents);
        Talum::Entity* tips = entities->GetEntity(mController->GetTipsEntityId());
        ASSERT_NE(nullptr, tips) << "the controller makes the hint glow's entity when it goes live";
        mTipsEvents = new EventRecorder();
        tips->AddComponent(mTipsEvents);
    }

    // Starts a stage file with a fresh level entity.
    void Start(const std::string& stageFile, std::int32_t seed = 4242, std::int32_t stage = 5) {
        LoadStage(stageFile);
        if (!mLevel) MakeLevel();
        mController->InitPuzzleData(1, stage, seed);
    }

    VeyGame::PuzzleGameAI* AI() const { return mController->GetPuzzleGameAI(); }
    VeyGame::AnimationBatchManager* Batches() const { return AI()->GetAnimationBatchManager(); }
    VeyGame::AnalysisAnimationBatch* Player() const { return mController->GetAnaslysisAnimationBatch(); }
    static VeyGame::PuzzleCompute* Compute() { return VeyGame::PuzzleCompute::GetInstance(); }

    // Hands every translation of the current batch list to the controller, as the batch player does.
    void Deliver() {
        for (int guard = 0; guard < 100; ++guard) {
            std::vector<VeyGame::OneAnimationBatch> list;
            list.swap(Batches()->GetBatches());
            if (list.empty()) return;
            for (const VeyGame::OneAnimationBatch& batch : list) {
                for (const VeyGame::OnePointAnimation& point : batch.mPoints) {
                    if (point.mType == VeyGame::POINT_UI_EVENT) {
                        std::vector<VeyGame::Any> args;
                        bool block = false;
                        const auto event = static_cast<VeyGame::UIEventTranslation>(point.mUIEvent.mEvent);
                        Batches()->GetUIEventDataByType(point.mUIEvent.mPointId, event, args, block);
                        if (block) {
                            mController->BlockUIEventHandler(event, args, batch.mBatchId);
                        } else {
                            mController->UIEventHandler(event, args);
                        }
                    } else if (point.mType == VeyGame::POINT_SOUND) {
                        mController->PlaySound(static_cast<VeyGame::SoundTranslation>(point.mSound.mSound));
                    }
                }
            }
        }
    }

    // Plays the started list to the end of the operation.
    void PlayBatches() {
        bool rest = false;
        for (int guard = 0; guard < 500 && Player()->IsPlaying(); ++guard) {
            Deliver();
            Batches()->ClearAnimationBatch();
            if (rest) {
                Player()->SetPlayed();
                mController->DoAllItemPlayerFinish();
                return;
            }
            rest = AI()->CycleRunRemoveLogicMachine(1) == 1;
        }
    }

    static constexpr float kHudFrameSeconds = 0.033f;

    // Frames of the GUI desktop (the HUD page's animations, one frame each, and its timers) until
    // `done` holds, at most `most` of them; whether it came to hold. `done` is asked before each frame.
    static bool HudFrames(const std::function<bool()>& done, int most = 200) {
        for (int frame = 0; frame < most; ++frame) {
            if (done()) return true;
            ZoGUIDesktop::sInstance->Update(kHudFrameSeconds);
        }
        return done();
    }
    static void HudFrames(int count) {
        HudFrames([] { return false; }, count);
    }

    // The level world's load is over, as the world loader reports it: the HUD shows the stage's
    // targets, then its ready-go, which starts play.
    static void WorldLoaded() { VeyGame::PuzzlePost::AI(VeyGame::EVENT_WORLD_LOAD_OVER); }

    // The build-up played, the level world's load over, the HUD's target tip and ready-go played
    // (a digger board scrolls in first): play has started.
    void Ready() {
        PlayBatches();
        WorldLoaded();
        ASSERT_TRUE(HudFrames([this] {
            PlayBatches();
            return mController->IsPlayStarted();
        })) << "the HUD's ready-go ends";
        PlayBatches();
    }

    // The buy-steps or buy-time page that the HUD shows after a failure, declined with its cancel
    // button once it is up.
    void DeclineBuyPage() {
        VeyGame::PuzzleGameUIImpl* page = mHud->Page();
        ASSERT_NE(nullptr, page);
        VeyGame::VeyUI_PuzzleBinder shown;
        ASSERT_TRUE(shown.Bind(page));
        ASSERT_TRUE(HudFrames([&shown] { return shown.pan_Morestep.self->mVisible; })) << "the buy page shows";
        ZoGUIEventArgs press(shown.pan_Morestep.btn_cancel, 0, 0);
        page->OnEventButtonClick(press);
    }

    // A swap the resolver finds on the board.
    bool FindMove(VeyGame::GridPosition& from, VeyGame::GridPosition& to) {
        std::vector<VeyGame::GridPosition> pair;
        std::vector<VeyGame::GridPosition> line;
        if (!AI()->GetPuzzleChessResolver()->FindActiveItem(pair, &line) || pair.size() < 2) return false;
        from = pair[0];
        to = pair[1];
        return true;
    }

    // Screen point of a cell's centre.
    static Talum::Vec2D<int> PointOf(const VeyGame::GridPosition& cell) {
        const Talum::Vec2D<float> p =
            VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(cell.mRow, cell.mCol);
        return Talum::Vec2D<int>(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Talum::Entity* mLevel = nullptr;
    VeyGame::PuzzleGameManager* mController = nullptr;
    VeyGame::PuzzleGameUIComp* mHud = nullptr;
    EventRecorder* mEvents = nullptr;
    EventRecorder* mTipsEvents = nullptr;
};

}  // namespace LevelTest
