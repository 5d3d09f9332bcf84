/*
 * Turns one point of an animation batch into a call on the game manager, or passes it to the board
 * code, and reports through a PointCount how many animations it started and finished. Points with
 * no lasting animation here report at once, either as started and finished together or with the
 * default count. A UI event can block: it is then started but not finished, and its receiver gets
 * the batch id to report back with.
 */
#include <vector>

#include "AnalysisAnimationBatch.h"
#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Equal counts mean the point leaves nothing to wait for, although it still shows up in both
// totals.
AnalysisAnimationBatch::PointCount Done() {
    AnalysisAnimationBatch::PointCount count;
    count.started = 1;
    count.finished = 1;
    return count;
}

// Unlike Done, this leaves both counters at their defaults, so the point is not counted as an
// animation.
AnalysisAnimationBatch::PointCount Nothing() { return AnalysisAnimationBatch::PointCount(); }

}  // namespace

AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::PlayPoint(std::int32_t batchId,
                                                                     const OnePointAnimation& point) {
    PuzzleGameManager* gm = mGameManager;
    switch (point.mType) {
        case POINT_CANNOT_MOVE:
            return Done();
        case POINT_PASS:
            // The point counts as done even without a game manager, so a missing UI cannot hold up
            // the batch.
            if (gm)
                gm->UIShowPassCondition(static_cast<PuzzlePassType>(point.mPass.mPassType), point.mPass.mValue,
                                        point.mPass.mSubType);
            return Done();
        case POINT_TOOL_STATE:
            if (gm)
                gm->UIShowToolCanUse(static_cast<ToolType>(point.mToolState.mToolId), point.mToolState.mCanUse != 0);
            return Done();
        case POINT_WEAK_TIPS:
            if (gm) gm->ResetTips(true, false);
            return Done();
        case POINT_SOUND: {
            const auto type = static_cast<MovingItemType>(point.mSound.mItemType);
            const auto attr = static_cast<CMovingItemAttr>(point.mSound.mItemAttr);
            const auto kind = static_cast<StaticItemType>(point.mSound.mStaticType);
            // This check covers the default branch below as well, so without a game manager even a
            // plain SoundTranslation is not played.
            if (!gm) return Nothing();
            switch (point.mSound.mSound) {
                case 0:
                    gm->PlayGenerateSound(type, attr, kind);
                    break;
                case 1:
                    gm->PlayEliminateSound(type, attr, kind);
                    break;
                case 2:
                    gm->PlayAttackedSound(type, attr, kind);
                    break;
                case 3:
                    gm->PlayObjectFlyingSound(type, attr, kind);
                    break;
                case 4:
                    gm->PlayObjectCollectedSound(type, attr, kind);
                    break;
                default:
                    // Values 0 to 4 choose a sound that depends on the item; any other value, such
                    // as 5, is itself the sound id and ignores type, attr and kind.
                    PlaySound(static_cast<SoundTranslation>(point.mSound.mSound));
                    break;
            }
            return Nothing();
        }
        case POINT_COMBO:
            if (gm) gm->PlayCrushComboSound(point.mCombo.mCombo);
            return Nothing();
        case POINT_UI_EVENT: {
            AnimationBatchManager* manager = Manager();
            std::vector<Any> values;
            bool block = false;
            const auto event = static_cast<UIEventTranslation>(point.mUIEvent.mEvent);
            // Fills both values and block. Without a manager the list stays empty and block stays
            // false, so the event takes the plain UIEventHandler path.
            if (manager) manager->GetUIEventDataByType(point.mUIEvent.mPointId, event, values, block);
            if (!gm) return Done();
            if (!block) {
                gm->UIEventHandler(event, values);
                return Done();
            }
            // The receiver reports the batch back (at once or when its own animation ends).
            gm->BlockUIEventHandler(event, values, batchId);
            PointCount count;
            // Only started is set, because the end arrives later under batchId; returning Done
            // here would count the point as finished too early.
            count.started = 1;
            return count;
        }
        case POINT_BULLET_HIT:
            ubxDebug(
                "WeekGame HitBoss: nBossH:%d, nBossHPer:%d, SkillLeft:%d, bWaittingSkill:%d,bAngry:%d, bDizzy:%d, "
                "bShield:%d\n",
                point.mBulletHit.nBossH, point.mBulletHit.nBossHPer, point.mBulletHit.SkillLeft,
                point.mBulletHit.bWaittingSkill, point.mBulletHit.bAngry, point.mBulletHit.bDizzy,
                point.mBulletHit.bShield);
            return Nothing();
        default:
            // Every point type not handled above is a board point and keeps whatever count
            // PlayBoardPoint returns.
            return PlayBoardPoint(batchId, point);
    }
}

bool AnalysisAnimationBatch::PlayCurSubPointAnimation(std::int32_t subPointId, const SubOnePointAnimation& sub) {
    return PlayBoardSubPoint(subPointId, sub);
}

}  // namespace VeyGame
