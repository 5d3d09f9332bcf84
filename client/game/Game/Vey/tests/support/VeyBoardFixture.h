#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "Board.h"
#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "Bullet_Data.h"
#include "ConfigTestSupport.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Event/Event.h"
#include "UserGameVO.h"

namespace VeyGame {

// Records the game events that reach the AI manager, by id and first int of the payload.
struct PostedEvent {
    std::int32_t id;
    std::int32_t firstWord;
};

// Keeps the bullet records of the given game events that reach the AI manager.
class BulletRecorder : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"VeyBulletRecorder", &Talum::AIComponent::sRTTI};
    BulletRecorder(std::vector<Bullet_Data>* sink, std::vector<std::int32_t> eventIds)
        : bullets(sink), ids(std::move(eventIds)) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BulletRecorder(bullets, ids); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != 10) return;
        for (std::int32_t id : ids) {
            if (event->mID == id) bullets->push_back(*static_cast<Bullet_Data*>(event->mData));
        }
    }
    std::vector<Bullet_Data>* bullets;
    std::vector<std::int32_t> ids;
};

// A headless timed board: the entity framework with the "VeyItem" template (a transform and the
// item visual's double), the 7 x 7 fixture tables, the player data and round statistics, a board,
// its entity creator and controller. No player is signed in unless a test logs one in. The game's
// generator is seeded with 1.
class VeyBoardTest : public ConfigTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws the board from a text picture, one string per row, cells separated by blanks. A cell is
    // a kind letter ('a' = kind 0 ... 'g' = kind 6, '.' empty) followed by marks: S smile, G ghost,
    // B bomb, P pet block, C crazy, O gold, M gold smile, X gold bomb; L locked; z busy; n no
    // entity; attachments t time, c coin, w wind, s slippers, d dye, k lock mark.
    void Paint(const std::vector<std::string>& rows);
    // The board as a picture of kind letters, '.' for empty cells.
    std::string Picture() const;
    // Cells of the patch record, in taking order, as "r,c" words.
    std::string TakenCells() const;
    // Advances every item visual by dt, steps times.
    void Frames(int steps, float dt = 0.1f);
    // Logs a player in (a bonus stage when bonusStageId is not 0).
    void LogInPlayer(std::uint64_t bonusStageId = 0);
    UserGameVO& Values();
    // Events the AI manager received since the last call, oldest first.
    std::vector<PostedEvent> TakeAIEvents();

    Talum::App app;
    std::unique_ptr<Board> board;
    std::unique_ptr<BoardItemEntityCreator> creator;
    std::unique_ptr<BoardController> controller;
    std::vector<PostedEvent> aiEvents;
};

}  // namespace VeyGame
