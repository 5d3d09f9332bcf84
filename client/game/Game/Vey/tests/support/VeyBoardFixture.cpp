/*
 * Builds a playable board without any display and lets tests describe and read it as text. SetUp
 * first makes the entity world and a recorder on the round entity, then the tables and player
 * data, then the board, its entity creator and the controller; TearDown takes them apart in the
 * opposite direction. Paint writes items and their entities into the board, while Picture and
 * TakenCells turn the board and the controller's patch back into strings to compare. Events posted
 * on the way gather in aiEvents, which TakeAIEvents hands over and empties.
 */
#include "VeyBoardFixture.h"

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameNetHandlerSession.h"
#include "HeadlessWorld.h"
#include "ItemVisualDouble.h"
#include "Player.h"
#include "PlayerData.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "VeyEvents.h"

namespace VeyGame {

namespace {

// Listens on the AI manager for the test.
class AIRecorder : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"VeyAIRecorder", &Talum::AIComponent::sRTTI};
    explicit AIRecorder(std::vector<PostedEvent>* sink) : events(sink) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    // A clone writes to the same list as the component it was made from.
    Talum::Component* Clone() const override { return new AIRecorder(events); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != 10) return;
        // Focus results and pet attack commands carry a bool, the others an int or a record.
        const bool flag = event->mID == kEvtFocusResult || event->mID == 447;
        int first = 0;
        // An event without data, and the crash effect query whatever it carries, is recorded with
        // 0.
        if (event->mData != nullptr && event->mID != kEvtQueryCrashEffectEntity) {
            // A bool payload must be read as a bool: reading four bytes through a pointer to a
            // single bool would run past it. True is recorded as 1.
            first = flag ? (*static_cast<const bool*>(event->mData) ? 1 : 0)
                         : *static_cast<const std::int32_t*>(event->mData);
        }
        // Only the id and this word are kept, so the record stays valid after the sender's payload
        // is gone.
        events->push_back({event->mID, first});
    }
    // Borrowed, not owned: the fixture passes its own aiEvents, which has to outlive the
    // component.
    std::vector<PostedEvent>* events;
};

}  // namespace

void VeyBoardTest::SetUp() {
    app.CreateManagers();
    app.RegisterComponentPrototypes();
    HeadlessWorld::RegisterItemTemplate();
    Talum::EntityManager& entities = *Talum::EntityManager::self;

    Talum::Entity* round = new Talum::Entity(9000, "VeyGamePlayer", nullptr);
    // The recorder is attached before the entity joins the manager, so it is in place from the
    // entity's first update.
    round->AddComponent(new AIRecorder(&aiEvents));
    entities.AddEntity(round);
    entities.Update(0.0f);

    ConfigCenter& centre = Enter("board7");
    centre.LoadConfig(0x8);
    // PlayerData is a global that may already exist; Reset is called in either case, so a test
    // does not depend on which way it came.
    if (PlayerData::self == nullptr) PlayerData::Create();
    PlayerData::self->Reset();
    SecurityFlowUtil::Release();
    // A fixed seed makes the game's random draws repeat from run to run.
    Srand(1);

    board = std::make_unique<Board>(7, 7);
    // The creator holds a raw pointer to the board and the controller is given raw pointers to
    // both, so this order of creation fixes the order of release in TearDown.
    creator = std::make_unique<BoardItemEntityCreator>(board.get());
    controller = std::make_unique<BoardController>();
    controller->Initialize(board.get(), creator.get());
    // Drops whatever was posted during the set-up, so a test sees only events it caused itself.
    aiEvents.clear();
}

// The controller goes first because it was given the other two. The creator then reclaims its
// entities while the board it points to still exists.
void VeyBoardTest::TearDown() {
    controller.reset();
    // The creator is null when SetUp ended before making it.
    if (creator) creator->ReclaimAllEntities();
    creator.reset();
    board.reset();
    GameNetHandler::GetInstance()->SetPlayer(nullptr);
    // The device clock is static and would otherwise keep LogInPlayer's fixed time for later
    // tests.
    Player::SetDeviceClock(nullptr);
    delete PlayerData::self;
    // The null pointer is what makes the next SetUp create new player data.
    PlayerData::self = nullptr;
    SecurityFlowUtil::Release();
    ConfigTest::TearDown();
}

// Rows and cells beyond the board are ignored, and cells the picture does not reach keep their
// present content, so a short picture repaints only the top left part.
void VeyBoardTest::Paint(const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size() && static_cast<int>(r) < board->rows; ++r) {
        std::vector<std::string> cells;
        std::string word;
        // The added blank closes the last word of the row. Runs of blanks give no empty cells: "a
        // bS" splits into "a" and "bS".
        for (char ch : rows[r] + " ") {
            if (ch == ' ') {
                if (!word.empty()) cells.push_back(word);
                word.clear();
            } else {
                word += ch;
            }
        }
        for (size_t c = 0; c < cells.size() && static_cast<int>(c) < board->cols; ++c) {
            BoardItem* item = board->GetItem(static_cast<int>(r), static_cast<int>(c));
            item->lock = BoardItem::Free;
            item->Reset();
            const std::string& cell = cells[c];
            // An empty cell stays as Reset left it and gets no entity.
            if (cell[0] == '.') continue;
            // The letter's distance from 'a' is the kind, so 'c' gives 2.
            item->kind = cell[0] - 'a';
            bool entity = true;
            for (size_t i = 1; i < cell.size(); ++i) {
                // Marks apply from left to right. Specials share one field and so do attachments,
                // so the last of each group wins, while lock and busy combine with either: "bSLt"
                // is kind 1, a smile, locked, with a time icon.
                switch (cell[i]) {
                    case 'S':
                        item->special = BoardItem::Smile;
                        break;
                    case 'G':
                        item->special = BoardItem::Ghost;
                        break;
                    case 'B':
                        item->special = BoardItem::Bomb;
                        break;
                    case 'P':
                        item->special = BoardItem::PetBlock;
                        break;
                    case 'C':
                        item->special = BoardItem::Crazy;
                        break;
                    case 'O':
                        item->special = BoardItem::Gold;
                        break;
                    case 'M':
                        item->special = BoardItem::GoldSmile;
                        break;
                    case 'X':
                        item->special = BoardItem::GoldBomb;
                        break;
                    case 'L':
                        item->lock = BoardItem::Locked;
                        break;
                    case 'z':
                        item->busy = true;
                        break;
                    case 'n':
                        entity = false;
                        break;
                    case 't':
                        item->attach = BoardItem::TimeIcon;
                        break;
                    case 'c':
                        item->attach = BoardItem::Coin;
                        break;
                    case 'w':
                        item->attach = BoardItem::Wind;
                        break;
                    case 's':
                        item->attach = BoardItem::Slippers;
                        break;
                    case 'd':
                        item->attach = BoardItem::Dye;
                        break;
                    case 'k':
                        item->attach = BoardItem::LockMark;
                        break;
                    default:
                        // The failure is not fatal: the test is marked failed, but the rest of the
                        // picture is still painted.
                        ADD_FAILURE() << "unknown mark in " << cell;
                        break;
                }
            }
            if (entity) {
                item->entityId = creator->GenerateEntity(item->kind);
                Board::GPosition at(static_cast<int>(r), static_cast<int>(c));
                // Sent once all marks are on the item, so the entity is not told of a half-painted
                // cell. OnEvent is called directly, while the local position the event points to
                // is still alive.
                Talum::Event set(10, kEvtItemDataSet, &at);
                Talum::EntityManager::self->GetEntity(item->entityId)->OnEvent(&set);
            }
        }
    }
}

// Each row ends with a line break, the last one too, so a 7 x 7 board gives 56 characters. Marks
// are not shown.
std::string VeyBoardTest::Picture() const {
    std::string out;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const int kind = board->GetItem(r, c)->kind;
            out += kind < 0 ? '.' : static_cast<char>('a' + kind);
        }
        out += '\n';
    }
    return out;
}

// Two taken cells read as "0,1 0,2"; an empty patch gives an empty string.
std::string VeyBoardTest::TakenCells() const {
    std::string out;
    for (const auto& item : controller->patch.items) {
        if (!out.empty()) out += ' ';
        out += std::to_string(item.row) + "," + std::to_string(item.col);
    }
    return out;
}

// Only the item visuals advance; the controller is not stepped here. Frames(5) with the default dt
// covers half a second.
void VeyBoardTest::Frames(int steps, float dt) {
    for (int i = 0; i < steps; ++i) ItemVisualDouble::UpdateAll(dt);
}

void VeyBoardTest::LogInPlayer(std::uint64_t bonusStageId) {
    // The clock is pinned to 0 before the server offset is computed from 1000, so real time does
    // not enter the player's time.
    Player::SetDeviceClock([]() -> std::int64_t { return 0; });
    Player* player = new Player();
    player->ComputerServerOffsetTime(1000);
    PkgCS::CSBonusStageStartRes bonus{};
    bonus.bonusStageId = bonusStageId;
    player->SetBonusStageConfig(bonus);
    // The session gets the player last, when its time and bonus stage are set; TearDown takes it
    // out again.
    GameNetHandler::GetInstance()->SetPlayer(player);
}

// The reference points into PlayerData::self and is dead once TearDown deletes that object.
UserGameVO& VeyBoardTest::Values() { return PlayerData::self->userGameVO; }

std::vector<PostedEvent> VeyBoardTest::TakeAIEvents() {
    std::vector<PostedEvent> out;
    out.swap(aiEvents);
    return out;
}

}  // namespace VeyGame
