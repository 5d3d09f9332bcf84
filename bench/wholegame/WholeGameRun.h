#pragma once

// The whole game walked as a player walks it, through the page harness on the sample player: the
// lobby with its daily sign-in prompt, level mode's map, a stage's card and item page, the stage
// played with the rules' hint moves to its end, the level result, back to the lobby, a timed round
// from the lobby's start button run out, its result pages, back to the lobby. The player stands on
// stage 6 of map 1, as the level result tests have him. Every frame of the walk in which a page can
// open is timed (its drawing finished, as the display's buffer swap has it); a page's opening is
// watched from the press that opens it to the first frame in which it shows. The harness's own
// waits (its log-in, its settling of the pages' animations) run between openings.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AccountsComp.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "LevelHintMoves.h"
#include "LevelResultTestSupport.h"
#include "MainWindow.h"
#include "MonsterMapImpl.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "PlayerData.h"
#include "ResultSceneLookup.h"
#include "RoundMoves.h"
#include "ScoreAccountsImpl.h"
#include "SignedInPlayer.h"
#include "VeyGameAI.h"
#include "VeyGameUIImp.h"
#include "WorldLoader.h"

namespace WholeGame {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A page's opening: the slowest frame from the press that opened it to the first frame in which
// it showed (the press's own work counted in the first), that frame's own time, and the frames.
struct Opening {
    double slowestMs = 0;
    double shownFrameMs = 0;
    int frames = 0;
};

class WholeGameRun : public LevelModeTest::LevelResultScene {
public:
    // The stage the walk plays: stage 6 of the sample, from a three-step board whose score target
    // the hint moves reach, so that the stage ends in a few hundred frames.
    static constexpr int kStage = 6;

    void TestBody() override {}
    // The frames are timed as the display draws them: every pixel filled, not the tests' one-pixel view.
    bool FillsPixels() const override { return true; }

    // The harness started, the sample player (with a daily sign-in waiting when signInPrompt)
    // signed in; false when the log-in failed.
    bool Start(bool signInPrompt) {
        SetUp();
        if (signInPrompt) Sample().signInDay = 2;
        Sample().levelWorld.stageFiles[kStage - 1] = "three_step_stage.txt";
        if (!SignIn()) return false;
        // The pet tutorial is behind the player, so the lobby's chain starts with the daily prompts.
        PkgCS::petattr pets{};
        pets.value1 = 0x18;
        VeyGame::SignedInPlayer()->GetPetSystem()->SetPetAttr(pets);
        return true;
    }
    void Stop() { TearDown(); }
    // The harness records every game event and the fake server every package it received: not
    // the game's memory.
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }

    // ---- Timed frames and watched openings ----

    // One frame; its milliseconds (with the work of a press made since the last frame).
    double Frame() {
        const Clock::time_point start = Clock::now();
        Frames(1);
        const double ms = MsSince(start) + mCarryMs;
        mCarryMs = 0;
        if (mRecord != nullptr) mRecord->push_back(ms);
        for (Watch& watch : mWatches) {
            if (watch.done) continue;
            watch.opening.slowestMs = std::max(watch.opening.slowestMs, ms);
            ++watch.opening.frames;
            if (watch.opened()) {
                watch.done = true;
                watch.opening.shownFrameMs = ms;
                Opened(watch.name, watch.opening);
            }
        }
        return ms;
    }
    // Watches for a page's opening from now on, under name (in place of a watch of that name).
    void Arm(const std::string& name, std::function<bool()> opened) {
        mWatches.erase(std::remove_if(mWatches.begin(), mWatches.end(),
                                      [&name](const Watch& w) { return w.done || w.name == name; }),
                       mWatches.end());
        mWatches.push_back({name, std::move(opened), {}, false});
    }
    // Frames until the watch of that name has seen its page open (at most most); whether it did.
    bool Await(const std::string& name, int most = 900) {
        for (int i = 0; i < most; ++i) {
            if (Seen(name)) return true;
            Frame();
        }
        return Seen(name);
    }
    bool Seen(const std::string& name) const {
        for (const Watch& watch : mWatches) {
            if (watch.name == name) return watch.done;
        }
        return false;
    }
    // A press through the harness, its work counted in the next frame.
    bool TimedPress(VeyGame::PanelType page, const std::string& name) {
        const Clock::time_point start = Clock::now();
        const bool pressed = static_cast<bool>(Press(page, name));
        mCarryMs += MsSince(start);
        return pressed;
    }
    bool TimedPress(const std::string& name) {
        const Clock::time_point start = Clock::now();
        const bool pressed = static_cast<bool>(Press(name));
        mCarryMs += MsSince(start);
        return pressed;
    }
    bool TimedTap(const ZoGUIControl* control, const std::string& name) {
        if (!PageTest::Touchable(control, name)) return false;
        const Clock::time_point start = Clock::now();
        PageTest::Tap(control);
        mCarryMs += MsSince(start);
        return true;
    }
    // Whether a finger can press the front-most control of that name.
    bool Pressable(const std::string& name) const { return static_cast<bool>(PageTest::Touchable(Find(name), name)); }
    // Frames until pred holds, at most most of them; whether it holds.
    template <class Pred>
    bool Until(Pred pred, int most) {
        for (int i = 0; i < most && !pred(); ++i) Frame();
        return pred();
    }
    // The openings seen, by name, the slowest of each when a name was seen more than once.
    const std::map<std::string, Opening>& Openings() const { return mOpenings; }
    // Where the frames go from now on (null: nowhere).
    void RecordFrames(std::vector<double>* frames) { mRecord = frames; }

    // ---- Where the game stands ----

    static bool PageOn(VeyGame::PanelType type) {
        ZoGUIControl* page =
            VeyGame::PanelCenter::self != nullptr ? VeyGame::PanelCenter::self->GetPanel(type, false) : nullptr;
        return page != nullptr && PageTest::ShownUp(page);
    }
    bool WorldIn(std::int32_t type) const {
        return Loader().GetCurrentType() == type && Loader().GetPendingType() == VeyGame::LOAD_NONE &&
               !Loader().IsScreened();
    }
    bool LobbyShown() const {
        return WorldIn(VeyGame::LOAD_MAINWINDOW) && ComponentOf<VeyGame::MainWindowComp>("MainWindow") != nullptr &&
               PageOn(VeyGame::PanelType_MainWindow);
    }
    VeyGame::PuzzleWindowComp* LevelWindow() const {
        return WorldIn(VeyGame::LOAD_PUZZLEWINDOW) ? ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow") : nullptr;
    }
    static VeyGame::VeyGameAI* RoundRules() {
        Talum::Entity* round = Talum::EntityManager::self != nullptr
                                   ? Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer")
                                   : nullptr;
        return round != nullptr ? dynamic_cast<VeyGame::VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr;
    }
    static VeyGame::AccountsComp* Accounts() { return ResultScene::LiveAccounts(); }

    // ---- The walk ----
    // Each step returns null, or what went wrong.

    // From the log-in scene's start panel to the lobby (and its daily sign-in prompt when the
    // player has one waiting, closed again).
    const char* EnterLobby(bool signInPrompt) {
        if (!Until([this] { return Pressable("pan_Press"); }, 900)) {
            std::fprintf(stderr, "whole game: %s\n", PageTest::Touchable(Find("pan_Press"), "pan_Press").message());
            for (const PageTest::Box& box : Boxes())
                for (const std::string& text : box.texts)
                    std::fprintf(stderr, "whole game: box %u: %s\n", box.type, text.c_str());
            return "the log-in scene's start panel cannot be pressed";
        }
        Arm("lobby", [this] {
            return WorldIn(VeyGame::LOAD_MAINWINDOW) &&
                   (PageOn(VeyGame::PanelType_MainWindow) || PageOn(VeyGame::PanelType_EveryDayAward));
        });
        if (signInPrompt) Arm("daily_sign_in", [] { return PageOn(VeyGame::PanelType_EveryDayAward); });
        if (!TimedPress("pan_Press")) return "the start panel could not be pressed";
        if (!Await("lobby", 3000)) return "the lobby did not open";
        if (!signInPrompt) return Settle() ? nullptr : "the lobby did not settle";
        if (!Await("daily_sign_in", 300)) return "the daily sign-in prompt did not open";
        Settle();
        Arm("lobby_after_sign_in", [this] { return LobbyShown() && !PageOn(VeyGame::PanelType_EveryDayAward); });
        if (!TimedPress(VeyGame::PanelType_EveryDayAward, "btn_close")) return "the sign-in prompt could not be closed";
        if (!Await("lobby_after_sign_in", 300)) return "the lobby page did not come back after the sign-in prompt";
        return Settle() ? nullptr : "the lobby did not settle";
    }

    // From the lobby through level mode's map, stage 6's card and item page, the stage played to
    // its end, and its result, back to the lobby. stageFrames gets the frames of the stage's play.
    const char* LevelRound(std::vector<double>* stageFrames = nullptr) {
        Arm("level_map", [this] {
            VeyGame::PuzzleWindowComp* level = LevelWindow();
            return level != nullptr && level->mCurWndType == VeyGame::PuzzleWindowComp::kWndScrollMap &&
                   PageOn(VeyGame::PanelType_PuzzleScrollMap);
        });
        if (!TimedPress(VeyGame::PanelType_MainWindow, "btn_Puzzle"))
            return "the lobby's level button could not be pressed";
        if (!Await("level_map", 900)) return "level mode did not open its map";
        mComp = LevelWindow();
        // The map asks for its friends' ranks under the loading view: the answers come in.
        Until([this] { return !Shown("pic_LoadingBG"); }, 60);
        Settle();

        const ZoGUIControl* stage = StageButton(kStage);
        if (stage == nullptr) return "stage 6 is not on the map";
        Arm("start_card", [this] {
            return mComp->mCurWndType == VeyGame::PuzzleWindowComp::kWndDetail &&
                   PageOn(VeyGame::PanelType_PuzzleDetail);
        });
        if (!TimedTap(stage, "the stage")) return "stage 6 could not be tapped";
        if (!Await("start_card", 300)) return "the stage's card did not open";
        Settle();
        Arm("item_page", [this] {
            return mComp->mCurWndType == VeyGame::PuzzleWindowComp::kWndProp && PageOn(VeyGame::PanelType_PuzzleProp);
        });
        if (!TimedPress(VeyGame::PanelType_PuzzleDetail, "btn_start")) return "the card's start could not be pressed";
        if (!Await("item_page", 300)) return "the item page did not open";
        Settle();
        Arm("level_scene", [this] { return WorldIn(VeyGame::LOAD_PUZZLEGAME) && PageTest::LevelManager() != nullptr; });
        if (!TimedPress(VeyGame::PanelType_PuzzleProp, "btn_start"))
            return "the item page's start could not be pressed";
        if (!Await("level_scene", 900)) return "the stage did not start";

        RecordFrames(stageFrames);
        PageTest::PlayLevelHints([this](int n) {
            for (int i = 0; i < n; ++i) Frame();
        });
        RecordFrames(nullptr);
        VeyGame::PuzzleGameManager* level = PageTest::LevelManager();
        if (level == nullptr || level->GetPuzzleGameAI()->GetGameState() != VeyGame::GAME_STATE_WON)
            return "the stage was not won";
        Arm("level_result", [this] {
            return WorldIn(VeyGame::LOAD_PUZZLEACCOUNTS) && Result() != nullptr &&
                   PageOn(VeyGame::PanelType_PuzzleAccount);
        });
        if (!Await("level_result", 1500)) return "the level result did not open";
        // The report's answer, then the page still.
        Until([] { return ShowsAnswer(); }, 90);
        Settle();

        // Back to the map, through the passed-friends page when it comes.
        bool left = false;
        for (const char* button : {"btn_Back", "btn_BackSingle", "btn_Next", "btn_Confirm"}) {
            ZoGUIControl* control = Find(VeyGame::PanelType_PuzzleAccount, button);
            if (control != nullptr && PageTest::Touchable(control, button)) {
                left = TimedPress(VeyGame::PanelType_PuzzleAccount, button);
                break;
            }
        }
        if (!left) return "no button of the level result leads on";
        for (int i = 0; i < 3000 && LevelWindow() == nullptr; ++i) {
            if (PosUp() != nullptr && PosUp()->mVisible && Settle())
                Press(VeyGame::PanelType_PuzzlePosUp, "btn_Confirm");
            Frame();
        }
        mComp = LevelWindow();
        if (mComp == nullptr) return "level mode did not come back after the result";
        Settle();
        // The map's back steps, the last of which leaves level mode.
        for (int i = 0; i < 5 && mComp->mWndStack.size() > 1; ++i) {
            mComp->RollBack();
            Settle();
        }
        Arm("lobby_from_level", [this] { return LobbyShown(); });
        {
            const Clock::time_point start = Clock::now();
            mComp->RollBack();
            mCarryMs += MsSince(start);
        }
        mComp = nullptr;
        if (!Await("lobby_from_level", 900)) return "the lobby did not come back from level mode";
        return Settle() ? nullptr : "the lobby did not settle";
    }

    // From the lobby's start buttons, a timed round played one move and run out of time, the
    // keep-life offer declined, the result scene's monster map and score page, back to the lobby.
    const char* TimedRound() {
        auto* lobby = ZoDynamicCast<VeyGame::MainWindow>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MainWindow, false));
        if (lobby == nullptr) return "no lobby page";
        Arm("timed_round", [] {
            VeyGame::VeyGameAI* rules = RoundRules();
            return rules != nullptr && PageOn(VeyGame::PanelType_VeyGameUI);
        });
        for (ZoGUIControl* start :
             {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
            if (!TimedTap(start, "btn_start")) return "the lobby's start button could not be tapped";
            if (start == lobby->mPages[0].start) Settle();
        }
        if (!Await("timed_round", 900)) return "the round page did not show";
        VeyGame::VeyGameAI* ai = RoundRules();
        if (ai == nullptr) return "the round has no rules";
        using Status = VeyGame::VeyGameAI::GameStatus;
        const auto resting = [ai] {
            return ai->status != Status::Playing || ai->playStatus == VeyGame::VeyGameAI::Input;
        };
        if (!Until([ai] { return ai->status == Status::Playing; }, 300)) return "the round did not start";
        if (!Until(resting, 300)) return "the round's board never rested";
        if (!VeyGame::SlideFirstMove(*ai, [this] { Frame(); })) return "the round's board had no move";
        if (!Until(resting, 600)) return "the round's move never ended";
        ai->roundValues->remainTime = 0.01f;
        if (!Until([this, ai] { return ai->status == Status::WaitKeepLife && Shown("panel_TimeWalk"); }, 600))
            return "the round's keep-life offer did not show";
        Settle();
        Arm("timed_result_map", [this] {
            VeyGame::MonsterMapImpl* map = MonsterMap();
            return WorldIn(VeyGame::LOAD_ACCOUNTS) && Accounts() != nullptr && map != nullptr && map->mShown;
        });
        Arm("timed_score_page", [] { return PageOn(VeyGame::PanelType_ScoreAccounts); });
        if (!TimedPress("btn_cancel")) return "the keep-life offer could not be declined";
        if (!Await("timed_result_map", 3000)) return "the round's result scene did not open its monster map";
        // The monster map's replay leaves by itself, then the score page counts up.
        if (!Until([this] { return MonsterMap() == nullptr || !MonsterMap()->mShown; }, 600))
            return "the replay did not end";
        if (!Await("timed_score_page", 300)) return "the score page did not open";
        const auto counted = [] {
            return Accounts() != nullptr && Accounts()->mStep == VeyGame::AccountsComp::kStepFinished;
        };
        if (!Until(counted, 30)) TimedPress(VeyGame::PanelType_ScoreAccounts, "pan_Skip");
        if (!Until(counted, 600)) return "the count-up did not end";
        Settle();
        // Go on leads back to the lobby, through the places the round took and a medal when the
        // round brought them.
        Arm("lobby_from_timed", [this] { return LobbyShown(); });
        Arm("timed_places", [] { return PageOn(VeyGame::PanelType_PosUp); });
        Arm("timed_medal", [] { return PageOn(VeyGame::PanelType_GetMedal); });
        bool left = false;
        for (const char* button : {"btn_Confirm", "btn_Confirm1"}) {
            if (Shown(button)) {
                left = TimedPress(VeyGame::PanelType_ScoreAccounts, button);
                break;
            }
        }
        if (!left) return "no button of the score page leads on";
        for (int i = 0; i < 3000 && !Seen("lobby_from_timed"); ++i) {
            for (const auto& [page, button] : {std::pair{VeyGame::PanelType_PosUp, "btn_Confirm"},
                                               std::pair{VeyGame::PanelType_GetMedal, "btn_ConfirmConti"}}) {
                if (PageOn(page) && Settle() && PageTest::Touchable(Find(page, button), button)) {
                    // The next page's opening counts from this press.
                    Arm("lobby_from_timed", [this] { return LobbyShown(); });
                    if (page == VeyGame::PanelType_PosUp && mOpenings.count("timed_medal") == 0)
                        Arm("timed_medal", [] { return PageOn(VeyGame::PanelType_GetMedal); });
                    TimedPress(page, button);
                    break;
                }
            }
            Frame();
        }
        if (!Seen("lobby_from_timed")) return "the lobby did not come back from the round's result";
        return Settle() ? nullptr : "the lobby did not settle";
    }

private:
    struct Watch {
        std::string name;
        std::function<bool()> opened;
        Opening opening;
        bool done = false;
    };

    void Opened(const std::string& name, const Opening& opening) {
        auto found = mOpenings.find(name);
        if (found == mOpenings.end() || found->second.slowestMs < opening.slowestMs) mOpenings[name] = opening;
    }
    static VeyGame::MonsterMapImpl* MonsterMap() {
        return VeyGame::PanelCenter::self != nullptr
                   ? ZoDynamicCast<VeyGame::MonsterMapImpl>(
                         VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MonsterMap, false))
                   : nullptr;
    }
    // The map's button of a stage, as a player taps it.
    const ZoGUIControl* StageButton(int stage) const {
        if (mComp == nullptr || mComp->mScrollMap == nullptr) return nullptr;
        for (auto& map : mComp->mScrollMap->GetSmallMapUIs()) {
            auto found = map.second.m_StageUIs.find(stage);
            if (found != map.second.m_StageUIs.end()) return found->second.m_btn_puzzleft;
        }
        return nullptr;
    }

    std::vector<Watch> mWatches;
    std::map<std::string, Opening> mOpenings;
    std::vector<double>* mRecord = nullptr;
    double mCarryMs = 0;
};

}  // namespace WholeGame
