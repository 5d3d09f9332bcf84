/*
 * Turns the round's display calls into lines of text that a test can compare in order. Calls that
 * expect something back also leave an entry in mAnswers or mLandings, and Update drains both
 * lists. A reply therefore never arrives inside the call that asked for it, and a round driven by
 * this page goes on only while Update is being called.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "VeyGameUI.h"
#include "VeyGameUIImp.h"
#include "VeyRound.h"

namespace VeyGame {

// A head-up display without a layout for the round's rule and glue tests: it keeps the name and
// int arguments of every call in mCalls and, so that a round runs to its end without the phase
// animations, answers ready-go with 29 and time over with 30 (to the AI manager) and lands every
// flown item at the page glue, each on its next update.
class RecordingRoundPage : public VeyGameUIImp {
public:
    // A line is the method's name followed by its arguments, parted by single spaces: SetGameNO(3)
    // is kept as "SetGameNO 3".
    void SetGameNO(int number) override { Note("SetGameNO " + std::to_string(number)); }
    void ShowCrossBomb() override { Note("ShowCrossBomb"); }
    void HideCrossBomb() override { Note("HideCrossBomb"); }
    // Flags are written as 1 or 0, so enabling gives "EnableCrossBomb 1".
    void EnableCrossBomb(bool enable) override { Note(std::string("EnableCrossBomb ") + (enable ? "1" : "0")); }
    void SetPower(int power) override { Note("SetPower " + std::to_string(power)); }
    void SetScore(int score) override { Note("SetScore " + std::to_string(score)); }
    void SetCoin(int coins) override { Note("SetCoin " + std::to_string(coins)); }
    void SetGoldCoinInBonusStage(int coins) override { Note("SetGoldCoinInBonusStage " + std::to_string(coins)); }
    void SetPauseVisible(bool visible) override { Note(std::string("SetPauseVisible ") + (visible ? "1" : "0")); }
    void ShowPause() override { Note("ShowPause"); }
    void HidePause() override { Note("HidePause"); }
    void InGameOut() override { Note("InGameOut"); }
    void GameOut() override { Note("GameOut"); }
    void RefreshTime(float remaining, float) override {
        // Cut to whole seconds: 59.9 is kept as "RefreshTime 59". The second argument is not
        // recorded.
        Note("RefreshTime " + std::to_string(static_cast<int>(remaining)));
    }
    // These refreshes and the light's set-up leave no line, so a test cannot find them in mCalls.
    void RefreshComboTime(float, float) override {}
    void RefreshSuperTime(float, float) override {}
    void RefreshPromptTime(float, float) override {}
    void InitSuperModeLight() override {}
    void AddFlyActorRef(FlyItemType kind, int row, int column) override {
        Note("AddFlyActorRef " + std::to_string(kind) + " " + std::to_string(row) + " " + std::to_string(column));
        // Only the kind is needed for the landing. Two flights of the same kind make two entries
        // and land twice.
        mLandings.push_back(kind);
    }
    void ShowSuperModel(float seconds) override {
        // Kept in tenths of a second so that fractions show: 2.5 gives "ShowSuperModel 25".
        Note("ShowSuperModel " + std::to_string(static_cast<int>(seconds * 10)));
    }
    void HideSuperModel() override { Note("HideSuperModel"); }
    void TurnOnSMLight(int count) override { Note("TurnOnSMLight " + std::to_string(count)); }
    void ShowAddTime() override { Note("ShowAddTime"); }
    void PlayReadyGo() override {
        Note("PlayReadyGo");
        // Queued and not posted here, because the round is still in the middle of its own call.
        mAnswers.push_back(29);
    }
    void PlayTimeOver() override {
        Note("PlayTimeOver");
        mAnswers.push_back(30);
    }
    void PlayLastBlik() override { Note("PlayLastBlik"); }
    void PlayChessUIAnim(int rows) override { Note("PlayChessUIAnim " + std::to_string(rows)); }
    void HideChessUIAnim() override { Note("HideChessUIAnim"); }
    void PlaySlowTime(int percent) override { Note("PlaySlowTime " + std::to_string(percent)); }
    void HideSlowTime() override { Note("HideSlowTime"); }
    void ShowHandTips(int row, int column, int direction) override {
        Note("ShowHandTips " + std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(direction));
    }
    void HideHandTips() override { Note("HideHandTips"); }
    void ShowAddTimeTips(int price, int seconds) override {
        Note("ShowAddTimeTips " + std::to_string(price) + " " + std::to_string(seconds));
    }
    void ShowChangeFaceTips(bool free, int price) override {
        // The flag comes before the price: false with 20 gives "ShowChangeFaceTips 0 20".
        Note(std::string("ShowChangeFaceTips ") + (free ? "1 " : "0 ") + std::to_string(price));
    }
    void HideKeepLifeTips() override { Note("HideKeepLifeTips"); }
    void ShowShopGuide() override { Note("ShowShopGuide"); }
    void ShowDiamondWarning() override { Note("ShowDiamondWarning"); }
    void PlayLifeKeepedAni() override { Note("PlayLifeKeepedAni"); }
    void ShowChangeColorToolsUIEffect() override { Note("ShowChangeColorToolsUIEffect"); }

    void Update(float) override {
        // Taken first: an answer may make the round call the page again.
        std::vector<std::int32_t> answers;
        // Whatever the round asks for while these are handled goes into the emptied lists and is
        // answered by the next Update.
        answers.swap(mAnswers);
        std::vector<FlyItemType> landings;
        landings.swap(mLandings);
        // Answers go out before landings, so when both are due the round has already changed phase
        // by the time an item lands.
        for (std::int32_t id : answers) VeyRound::PostToAIManager(id);
        for (FlyItemType kind : landings) {
            // Without a page glue the landing is lost and not kept for later, as the list has
            // already been emptied.
            if (mGameUI != nullptr) mGameUI->OnFlyItemAnimOver(kind);
        }
    }

    // Only grows here; a test that looks at one stretch of a round has to clear it or remember
    // where it began.
    std::vector<std::string> mCalls;

private:
    void Note(std::string call) { mCalls.push_back(std::move(call)); }

    // Event ids for the AI manager, in the order they were asked for.
    std::vector<std::int32_t> mAnswers;
    // Kinds of the items in flight, in the order they took off.
    std::vector<FlyItemType> mLandings;
};

}  // namespace VeyGame
