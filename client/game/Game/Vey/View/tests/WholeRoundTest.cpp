// A whole timed round in the game started headless: the world loader makes the round entity from
// the sample templates with every real presentation component (items, board scene, sound on
// OpenAL's null output, the timed-mode page, board and skill effects, the boss layer), and the
// round is played with touches through the game's input path from ready-go to its end.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "BoardController.h"
#include "BoardItem.h"
#include "BossConfig.h"
#include "BossEffectVisual.h"
#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameTestSupport.h"
#include "InGameEffectImp.h"
#include "ItemVisualContract.h"
#include "JqVisualManager.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "RoundMoves.h"
#include "ScoreComputer.h"
#include "SimpleGenerator.h"
#include "VeyBackdrop.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameUIImp.h"
#include "VeyGameVisual.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"
#include "WorldLoader.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorRef.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoNode.h"
#include "ZoRender.h"

namespace VeyGame {
namespace {

using Status = VeyGameAI::GameStatus;

class WholeRoundTest : public GameTest::GameRun {
protected:
    // Its rounds are judged by what was drawn, and kept as pictures.
    bool FillsPixels() const override { return true; }
    void SetUp() override {
        GameRun::SetUp();
        Frame();  // the log-in world
        Player::SetDeviceClock([]() -> std::int64_t { return 0; });
        auto* player = new Player();
        player->ComputerServerOffsetTime(1000);
        GameNetHandler::GetInstance()->SetPlayer(player);
    }
    void TearDown() override {
        GameNetHandler::GetInstance()->SetPlayer(nullptr);
        Player::SetDeviceClock(nullptr);
        GameRun::TearDown();
    }

    // Loads the round's world (the loader starts the round) and returns its driver.
    VeyGameAI* EnterRound() {
        Loader().Load(LOAD_GAME, false);
        Frame();
        Talum::Entity* round = Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer");
        if (round == nullptr) return nullptr;
        auto* ai = dynamic_cast<VeyGameAI*>(round->GetComponent(Talum::kFamilyAI));
        return ai;
    }
    template <class Pred>
    bool FramesUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    // Slides the first possible move's piece onto its neighbour, a frame between the touches.
    bool PlayAMove(VeyGameAI& ai) {
        return SlideFirstMove(ai, [this] { Frame(); });
    }
    static bool Resting(const VeyGameAI& ai) {
        return ai.status != Status::Playing || ai.playStatus == VeyGameAI::Input;
    }
    static VeyGameUIImp* Page() {
        return PanelCenter::self != nullptr
                   ? ZoDynamicCast<VeyGameUIImp>(PanelCenter::self->GetPanel(PanelType_VeyGameUI, false))
                   : nullptr;
    }
    // Whether one of the page's controls of these names is shown now.
    static bool PageShows(std::initializer_list<const char*> names) {
        const VeyGameUIImp* page = Page();
        if (page == nullptr || !page->mVisible) return false;
        for (const char* name : names) {
            const ZoGUIControl* control = page->RecChildByName(name);
            if (control != nullptr && control->mVisible) return true;
        }
        return false;
    }
    void PlayWholeRound(const std::string& picture, int moveCount);
    // The floating texts on the desktop.
    static std::vector<VeyTextHUD*> Texts() {
        std::vector<VeyTextHUD*> texts;
        for (ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
            if (auto* text = dynamic_cast<VeyTextHUD*>(window)) texts.push_back(text);
        }
        return texts;
    }
    static InGameEffectImp* EffectPage() {
        return PanelCenter::self != nullptr
                   ? ZoDynamicCast<InGameEffectImp>(PanelCenter::self->GetPanel(PanelType_InGameEffect, false))
                   : nullptr;
    }
    // The effect page's super-mode panel or its background shows.
    static bool SuperModePanelShown() {
        VeyGame::Vey_UIEffect_InGameBinder shown;
        InGameEffectImp* page = EffectPage();
        return page != nullptr && shown.Bind(page) &&
               (shown.pan_effect_supermode->mVisible || shown.pic_supermodeBG->mVisible);
    }
    // An actor that shows an animation in a shown part of the sprite layers, with its screen bounds
    // as last drawn.
    struct DrawnActor {
        std::string animation;
        ZoRect bounds;
    };
    static void CollectDrawn(ZoRenderObject* object, std::vector<DrawnActor>& drawn) {
        if (object == nullptr || !object->IsVisible()) return;
        if (auto* actor = dynamic_cast<Zo2DSActorRef*>(object); actor != nullptr && actor->GetActor() != nullptr) {
            drawn.push_back({actor->GetActor()->mName, actor->GetFinalBounding()});
        }
        if (auto* node = dynamic_cast<ZoNode*>(object)) {
            for (ZoRenderObject* child : node->mChildren) CollectDrawn(child, drawn);
        }
    }
    static std::vector<DrawnActor> DrawnActors() {
        std::vector<DrawnActor> drawn;
        for (int layer = 0; layer < kJqVisualLayerCount; ++layer) {
            for (const bool above : {false, true})
                CollectDrawn(JqVisualManager::self->GetLayerNode(layer, above), drawn);
        }
        return drawn;
    }
    // The share of the board's area (between its corner cells' centres) that the drawn frame's
    // most common colour covers.
    double BoardShareOfOneColour() const {
        const VeyGameConfig* config = VeyRound::Config();
        const auto first = config->GridToWorld(0, 0);
        const auto last = config->GridToWorld(ai->board->rows - 1, ai->board->cols - 1);
        const std::size_t left = static_cast<std::size_t>(std::min(first.first, last.first));
        const std::size_t right = static_cast<std::size_t>(std::max(first.first, last.first));
        const std::size_t top = static_cast<std::size_t>(std::min(first.second, last.second));
        const std::size_t bottom = static_cast<std::size_t>(std::max(first.second, last.second));
        const std::size_t width = static_cast<std::size_t>(mGL.GetWidth());
        const std::vector<std::uint8_t> rgba = mGL.ReadRGBA();
        std::map<std::uint32_t, int> counts;
        int total = 0;
        for (std::size_t y = top; y <= bottom; ++y) {
            for (std::size_t x = left; x <= right; ++x) {
                const std::uint8_t* pixel = &rgba[(y * width + x) * 4];
                ++counts[static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2])];
                ++total;
            }
        }
        int most = 0;
        for (const auto& count : counts) most = std::max(most, count.second);
        return total > 0 ? static_cast<double>(most) / total : 1.0;
    }
    // One frame; while the moves play, keeps the drawn actor that is largest against the screen.
    void Frame() {
        GameRun::Frame();
        if (!watchSizes) return;
        const auto share = [this](const ZoRect& bounds) {
            return std::max(static_cast<double>(bounds.Width()) / mGL.GetWidth(),
                            static_cast<double>(bounds.Height()) / mGL.GetHeight());
        };
        for (const DrawnActor& actor : DrawnActors()) {
            if (share(actor.bounds) > share(largest.bounds)) largest = actor;
        }
    }
    void Keep(const std::string& name) {
        const std::string folder = VEYGAME_VISUAL_DIR;
        mkdir(folder.c_str(), 0755);
        EXPECT_TRUE(mGL.WritePNG(folder + "/" + name));
    }

    VeyGameAI* ai = nullptr;
    bool watchSizes = false;
    DrawnActor largest{"", ZoRect(0, 0, 0, 0)};
    // Entities that stand on the board's side after the moves.
    std::vector<const char*> midRoundActors;
};

// The round's life as a person sees it: ready-go, moveCount moves (a picture in the middle of
// the first), then time over; the round ends with its values and every item action over.
void WholeRoundTest::PlayWholeRound(const std::string& picture, int moveCount) {
    ai = EnterRound();
    ASSERT_NE(nullptr, ai);
    bool readyGoShown = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            readyGoShown = readyGoShown || PageShows({"panel_ReadyAni", "panel_ReadyAniPVP"});
            return ai->status == Status::Playing;
        },
        120))
        << static_cast<int>(ai->status);
    EXPECT_TRUE(readyGoShown) << "play starts at the end of the ready-go animation";
    ASSERT_NE(nullptr, EffectPage());
    EXPECT_FALSE(SuperModePanelShown()) << "the super-mode panel waits hidden for the super mode";
    ASSERT_TRUE(FramesUntil([&] { return Resting(*ai); }, 300));

    int moves = 0;
    watchSizes = true;
    for (int i = 0; i < moveCount; ++i) {
        ASSERT_TRUE(PlayAMove(*ai));
        ++moves;
        if (i == 0) {
            // Pieces swap, burst and fall.
            for (int f = 0; f < 6; ++f) Frame();
            Keep(picture);
            EXPECT_LT(BoardShareOfOneColour(), 0.9) << "the board is seen, not covered by one colour";
            if (!ai->roundValues->superMode) {
                EXPECT_FALSE(SuperModePanelShown());
            }
        }
        ASSERT_TRUE(FramesUntil([&] { return Resting(*ai); }, 600)) << "move " << i;
    }
    watchSizes = false;
    EXPECT_LE(largest.bounds.Width(), mGL.GetWidth()) << largest.animation;
    EXPECT_LE(largest.bounds.Height(), mGL.GetHeight()) << largest.animation;
    UserGameVO& values = *ai->roundValues;
    EXPECT_GT(values.score, 0);
    EXPECT_GE(ai->Counters().playerPatches, moves);
    EXPECT_FALSE(ai->scoreComputer->patchLog.empty());
    for (const char* actor : midRoundActors)
        EXPECT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity(actor)) << actor;

    values.remainTime = 0.01f;
    bool timeOverShown = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            timeOverShown = timeOverShown || PageShows({"panel_Timeover", "panel_TimeoverPVP"});
            return ai->status == Status::Over;
        },
        3000))
        << static_cast<int>(ai->status);
    EXPECT_TRUE(timeOverShown);
    const int score = values.score;
    ASSERT_TRUE(FramesUntil([&] { return ai->status == Status::Ready; }, 200));
    Frame();
    EXPECT_TRUE(Page() == nullptr || !Page()->mVisible) << "the round leaves for the result scene";
    EXPECT_EQ(score, values.score) << "the round's end keeps its score for the report";

    // Every item action has ended: no piece is busy and no item visual still runs one.
    for (int r = 0; r < ai->board->rows; ++r) {
        for (int c = 0; c < ai->board->cols; ++c) {
            const BoardItem* item = ai->board->GetItem(r, c);
            EXPECT_FALSE(item->busy) << r << "," << c;
            const ItemVisualContract* visual =
                ItemVisualContract::Of(Talum::EntityManager::self->GetEntity(item->entityId));
            ASSERT_NE(nullptr, visual) << r << "," << c;
            EXPECT_FALSE(visual->IsActionRunning()) << r << "," << c;
        }
    }
    for (const VeyGameAI::PatchSlot& slot : ai->slots) EXPECT_FALSE(slot.busy);
}

TEST_F(WholeRoundTest, ABossRoundPlaysFromReadyGoThroughTimeOverToItsEnd) {
    PlayerData::self->userGameVO.attacksOn = 1;
    ASSERT_NE(nullptr, ConfigCenter::self->GetBossConfig());
    BossConfig& bosses = *ConfigCenter::self->GetBossConfig();
    bosses = BossConfig();
    bosses.AddPrimitiveBoss(1, 0, 60);
    bosses.AddPrimitiveBoss(2, 0, 90);
    bosses.ResetBattleBosses();
    midRoundActors = {"BossActor", "PetActor"};
    PlayWholeRound("whole_round_boss_mid.png", 2);
    ASSERT_NE(nullptr, ai);
    EXPECT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity("BossEffectPlayer"));
    EXPECT_EQ(nullptr, Talum::EntityManager::self->GetLiveEntity("PvpMyAttackPlayer"));
}

TEST_F(WholeRoundTest, APvpRoundPlaysFromReadyGoThroughTimeOverToItsEnd) {
    PlayerData::self->userGameVO.attacksOn = 1;
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    player->GetMatchSystem()->mBetState = 0;
    // A pet in the attack queue gives both sides' pets their places on the page.
    PetAttackQueue& queue = player->GetPetSystem()->GetAttackQueue();
    ASSERT_TRUE(queue.AddSlot(0, 10, 0));
    ASSERT_TRUE(queue.SetSlotStateAndPetID(0, kSlotEquipped, 1));
    midRoundActors = {"PvpMyPetActor", "PvpEnePetActor", "PvpMyShieldActor", "PvpEneShieldActor"};
    PlayWholeRound("whole_round_pvp_mid.png", 6);
    ASSERT_NE(nullptr, ai);
    EXPECT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity("PvpMyAttackPlayer"));
    EXPECT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity("PvpEneAttackPlayer"));
    EXPECT_EQ(nullptr, Talum::EntityManager::self->GetLiveEntity("BossEffectPlayer"));
}

// Once the round's resources are loaded the board scene stands at the screen's centre, scaled by
// the device adaptation, and its background is drawn under the board's cells and nowhere beside
// them: inside each corner of the board, off the pieces, the background's colour; just outside, the
// backdrop's, which the frame is cleared in while the round's world lasts and no longer after it.
TEST_F(WholeRoundTest, TheLoadedRoundsBackgroundLiesUnderTheBoard) {
    ai = EnterRound();
    ASSERT_NE(nullptr, ai);
    Talum::Entity* round = ai->GetEntity();
    ASSERT_NE(nullptr, dynamic_cast<VeyGameVisual*>(RoundSceneContract::Of(round)));
    const DeviceAdaptor* adaptor = ConfigCenter::self->GetDeviceAdaptor();
    const Talum::Transform& placed = Talum::TransformComponent::FromEntity(round)->GetTransform();
    EXPECT_FLOAT_EQ(adaptor->GetScreenWidth() / 2.0f, placed.mPosition.x);
    EXPECT_FLOAT_EQ(adaptor->GetScreenHeight() / 2.0f, placed.mPosition.y);
    EXPECT_FLOAT_EQ(adaptor->GetScale(), placed.mScale.x);
    EXPECT_FLOAT_EQ(adaptor->GetScale(), placed.mScale.y);

    Frame();
    Keep("round_scene_loaded.png");
    const VeyGameConfig* config = VeyRound::Config();
    const int rows = ai->board->rows;
    const int cols = ai->board->cols;
    const float halfW = config->cellWidth / 2.0f;
    const float halfH = config->cellHeight / 2.0f;
    const std::vector<std::uint8_t> rgba = mGL.ReadRGBA();
    const auto colour = [&](float x, float y) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(mGL.GetWidth()) + static_cast<std::size_t>(x)) * 4;
        return std::vector<std::uint8_t>{rgba[at], rgba[at + 1], rgba[at + 2]};
    };
    const std::vector<std::uint8_t> clear = colour(2.0f, static_cast<float>(mGL.GetHeight() - 2));
    struct Corner {
        int row, col;
        float dx, dy;  // towards the board's outer corner, in half cells
    };
    for (const Corner& c : {Corner{0, 0, -1, -1}, Corner{0, cols - 1, 1, -1}, Corner{rows - 1, 0, -1, 1},
                            Corner{rows - 1, cols - 1, 1, 1}}) {
        const auto centre = config->GridToWorld(c.row, c.col);
        const float x = centre.first + c.dx * halfW;
        const float y = centre.second + c.dy * halfH;
        EXPECT_NE(clear, colour(x - c.dx * 4, y - c.dy * 4)) << "inside the board by " << c.row << "," << c.col;
        EXPECT_EQ(clear, colour(x + c.dx * 4, y + c.dy * 4)) << "outside the board by " << c.row << "," << c.col;
    }
    EXPECT_EQ((std::vector<std::uint8_t>{VeyBackdrop::kRed, VeyBackdrop::kGreen, VeyBackdrop::kBlue}), clear);
    EXPECT_EQ((std::vector<std::uint8_t>{VeyBackdrop::kRed, VeyBackdrop::kGreen, VeyBackdrop::kBlue}),
              colour(static_cast<float>(mGL.GetWidth() - 2), 2.0f));

    Loader().Load(LOAD_ACCOUNTS, false);
    Frame();
    EXPECT_EQ(nullptr, Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer"));
    EXPECT_FALSE(ZoRender::sInstance->HasFrameBackdrop());
}

// A fruit bullet's hit shows the power of one bullet, in the bonus label only while the attack
// power has a bonus.
TEST_F(WholeRoundTest, ABulletsHitTextTakesTheBonusLabelOnlyWithABonus) {
    ai = EnterRound();
    ASSERT_NE(nullptr, ai);
    BossEffectVisual* layer = BossEffectVisual::Of(Talum::EntityManager::self->GetEntity(ai->effectIds[3]));
    ASSERT_NE(nullptr, layer) << "a signed-in player's round outside a match has the boss layer";
    struct Case {
        std::int32_t bonus;
        const char* label;
        const char* text;
    };
    const Case cases[] = {{0, "AttackHitsLabel", "20"}, {3, "AttackExHitsLabel", "23"}, {-2, "AttackHitsLabel", "18"}};
    for (const Case& c : cases) {
        BattlePetVO& own = ai->roundValues->myPets;
        own.attackPower = 20;
        own.attackPowerBonus = c.bonus;
        EnhanceActorRef* bullet = layer->GetActor();
        layer->GetSprite()->AddChild(bullet);
        layer->PlayAnim(bullet, BossEffectVisual::kPetEffectFile, "Bullet_Hit_Anim", false);
        layer->mBullets.push_back(bullet);
        Talum::Event over(10, kEvtVisualAnimOver, static_cast<Zo2DSActorRef*>(bullet));
        const std::vector<VeyTextHUD*> before = Texts();
        layer->GetEntity()->OnEvent(&over);
        VeyTextHUD* text = nullptr;
        for (VeyTextHUD* shown : Texts()) {
            if (std::find(before.begin(), before.end(), shown) == before.end()) text = shown;
        }
        ASSERT_NE(nullptr, text) << c.bonus;
        EXPECT_EQ(c.label, text->GetLabel()->mName) << c.bonus;
        EXPECT_EQ(c.text, text->GetLabel()->GetTextA()) << c.bonus;
        EXPECT_TRUE(layer->mBullets.empty());
    }
}

}  // namespace
}  // namespace VeyGame
