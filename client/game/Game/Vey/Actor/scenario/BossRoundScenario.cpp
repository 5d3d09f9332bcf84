// A scripted boss round: the pet enters, fruit volleys burst out near it and fly into the boss
// area, the first boss is hurt down and the second runs in; a missile, a bomb and a smile ray play
// over the board meanwhile.
#include <vector>

#include "BattleFxEvents.h"
#include "BattleFxTestSupport.h"
#include "BattleScenario.h"
#include "BattleStage.h"
#include "Bullet_Data.h"
#include "Core/Vec2D.h"
#include "PatchDetails.h"
#include "PlayerData.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {
namespace {

using namespace BattleFx;

void Frames(BattleStage& stage, int count) {
    for (int i = 0; i < count; ++i) stage.Frame(0.1f);
}

void PlayBossRound(BattleStage& stage, const std::function<void(const std::string&)>& shot) {
    stage.fx->SetBosses({300, 600});
    UserGameVO& values = PlayerData::self->userGameVO;
    values.attacksOn = 1;
    values.myPets.attackPower = 20;
    Talum::Entity* layer = stage.Create("BossEffectPlayer");
    Talum::Entity* crash = stage.Create("CrashEffectPlayer");
    Talum::Entity* bomb = stage.Create("BombEffectPlayer");
    Talum::Entity* tips = stage.Create("TipsEffectPlayer");
    Talum::Entity* ray = stage.Create("SmileRayEffectPlayer");
    VeyRound::PostToEntity(layer, kEvtStageStarted);
    Frames(stage, 24);  // the first boss runs in after the spawn gap
    shot("01_boss_entered");
    std::vector<Talum::Vec2D<float>> hint = {{250.0f, 450.0f}, {350.0f, 450.0f}, {450.0f, 450.0f}};
    VeyRound::PostToEntity(tips, kEvtHintPatchShow, &hint);
    Bullet_Data volley;
    volley.avatar = 3;
    volley.count = 6;
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &volley);
    volley.avatar = 5;
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &volley);
    values.myPets.damage += 12 * 20;
    values.myPets.attackCount += 12;
    Frames(stage, 4);
    shot("02_volleys_leave");
    int launch[3] = {0, 3, 1};
    VeyRound::PostToEntity(bomb, kEvtToolMissileLaunch, launch);
    Frames(stage, 8);
    shot("03_bullets_hit_and_missiles_split");
    PatchDetails patch;
    for (int c = 0; c < 7; ++c) {
        ItemDetails item;
        item.row = 6;
        item.col = c;
        item.special = c == 3 ? BoardItem::Bomb : BoardItem::Plain;
        patch.items.push_back(item);
    }
    VeyRound::PostToEntity(crash, kCrashEffectPatch, &patch);
    int burst[3] = {4, 2, 2};
    VeyRound::PostToEntity(bomb, kEvtTimeBombBurst, burst);
    Bullet_Data smile;
    smile.startX = 350.0f;
    smile.startY = 650.0f;
    smile.count = 2;
    VeyRound::PostToEntity(ray, kEvtSmileRayStart, &smile);
    Frames(stage, 2);
    shot("04_row_bursts_bomb_and_smile_ray");
    Frames(stage, 30);
    shot("05_first_boss_down_next_runs_in");
    Frames(stage, 20);
    shot("06_second_boss");
}

const ScenarioRegistrar kBossRound({"boss_round", &PlayBossRound});

}  // namespace
}  // namespace VeyGame
