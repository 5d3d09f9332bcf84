/*
 * Plays a one-shot burst where a piece is cleared, a time icon is erased or a piece turns into a
 * smile, using the pooled actors of EffectVisual. Events give either board cells, which are
 * converted to points first, or a finished point. Beside each actor a report mark is kept; when
 * the animation of an actor marked 1 ends, the AI manager is told. The base class then hides the
 * actor and recycles it on the next update.
 */
#include "CrashEffectVisual.h"

#include <vector>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Event/Event.h"
#include "PatchDetails.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI CrashEffectVisual::sRTTI("CrashEffectVisual", &EffectVisual::sRTTI);
const char* const CrashEffectVisual::CRASH_EFFECT_ANIME = "crash3";
const char* const CrashEffectVisual::SMILE_EFFECT_ANIME = "smile";
const char* const CrashEffectVisual::DIZZINESS_EFFECT_ANIME = "dizziness";
const char* const CrashEffectVisual::TIME_EFFECT_ANIME = "timeextend";

namespace {

constexpr int kTimeIconAttach = 1;

}  // namespace

void CrashEffectVisual::OnFinalize() {
    // The base class fills the actor pool here, so it has to run before the first burst can draw
    // on it.
    EffectVisual::OnFinalize();
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        mEffectFile = Zo2DSActorFileMgr::sInstance->GetFileID("Game/Action/", "Effect.zoAction", true);
    }
    mPetAssets.Initialize();
}

void CrashEffectVisual::BurstAt(int special, float x, float y, int reportMark) {
    Zo2DSActorRef* actor = nullptr;
    // Specials 1 and 2 have their own effects, 3, 4 and 8 share the block animation from the pet
    // assets, and any other value falls back to the plain crash.
    switch (special) {
        case 1:
            actor = Burst(mEffectFile, SMILE_EFFECT_ANIME, x, y);
            break;
        case 2:
            actor = Burst(mEffectFile, DIZZINESS_EFFECT_ANIME, x, y);
            break;
        case 3:
        case 4:
        case 8:
            actor =
                Burst(static_cast<std::uint32_t>(mPetAssets.blockActorFile), mPetAssets.blockAnims[1].c_str(), x, y);
            break;
        default:
            actor = Burst(mEffectFile, CRASH_EFFECT_ANIME, x, y);
            break;
    }
    // Written for every burst, 0 included: actors are reused, and an old mark would otherwise
    // report the end of an unrelated effect.
    mReportMarks[actor] = reportMark;
}

void CrashEffectVisual::SetActorType(int special, int row, int col) {
    const ZoVector3 point = CellPoint(row, col);
    BurstAt(special, point.x, point.y, 0);
}

void CrashEffectVisual::OnEvent(Talum::Event* event) {
    if (event != nullptr && event->mType == Talum::kEventTypeEntity && event->mID == kEvtVisualAnimOver) {
        // The pointer serves just as a lookup key here, so a null or unknown actor is simply not
        // found.
        auto found = mReportMarks.find(static_cast<Zo2DSActorRef*>(event->mData));
        if (found != mReportMarks.end() && found->second == 1) {
            // Cleared before posting, so a repeated end event for the same burst is not reported
            // twice.
            found->second = 0;
            VeyRound::PostToAIManager(kEvtCrashEffectOver);
        }
    }
    EffectVisual::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mData == nullptr) return;
    switch (event->mID) {
        case kCrashEffectPatch:
            for (const ItemDetails& item : static_cast<const PatchDetails*>(event->mData)->items) {
                SetActorType(item.special, item.row, item.col);
            }
            break;
        case kEvtCrashEffectItem: {
            const auto* item = static_cast<const ItemDetails*>(event->mData);
            SetActorType(item->special, item->row, item->col);
            break;
        }
        case kEvtFlyAttachItem: {
            // Read as row, column and attachment type; attachments other than the time icon get no
            // burst.
            const auto* fly = static_cast<const std::int32_t*>(event->mData);
            if (fly[2] != kTimeIconAttach) break;
            const ZoVector3 point = CellPoint(fly[0], fly[1]);
            // Bypasses BurstAt, so the mark has to be reset here as well.
            mReportMarks[Burst(mEffectFile, TIME_EFFECT_ANIME, point.x, point.y)] = 0;
            break;
        }
        case kEvtSmileChangeEffect: {
            // Mirrors the memory layout of the event's data, so the order and size of the fields
            // matter. The third float is not used but keeps mark at its offset.
            struct Record {
                float x;
                float y;
                float third;
                std::int32_t mark;
            };
            const auto* record = static_cast<const Record*>(event->mData);
            // Special 0 selects the plain crash animation, not the smile one; x and y are already
            // a point, so no cell conversion takes place.
            BurstAt(0, record->x, record->y, record->mark);
            break;
        }
        default:
            break;
    }
}

}  // namespace VeyGame
