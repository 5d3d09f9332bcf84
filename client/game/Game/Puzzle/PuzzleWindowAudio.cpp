#include "PuzzleWindowAudio.h"

#include <cstdint>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when level mode starts, in this order.
constexpr int kPreloaded[] = {129, 130, 132, 131, 140, 141, 146, 147, 29};
constexpr int kEffectPetBorn = 34;
constexpr int kEffectGift = 198;
constexpr int kEffectSearchLoop = 27;

// Game events that play one effect once.
struct EventSound {
    std::int32_t event;
    int sound;
};
constexpr EventSound kEventSounds[] = {
    {108, 20},  {109, 20},  {230, 22},  {293, 2},   {294, 3},   {295, 4},   {296, 5},   {299, 5},
    {297, 6},   {298, 7},   {300, 8},   {301, 9},   {302, 10},  {309, 11},  {310, 12},  {311, 13},
    {312, 21},  {358, 198}, {496, 198}, {398, 30},  {400, 31},  {411, 28},  {413, 32},  {415, 33},
    {432, 44},  {613, 129}, {614, 130}, {615, 132}, {616, 131}, {751, 140}, {752, 141}, {758, 146},
    {759, 147}, {767, 29},
};

// The data word of events 409, 439 and 440, read as a signed 32-bit number.
std::int32_t DataWord(const Talum::Event* event) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(event->mData));
}

}  // namespace

const Talum::RTTI PuzzleWindowAudio::sRTTI("PuzzleWindowAudio", &AudioComponent::sRTTI);

void PuzzleWindowAudio::PlayMusic() {
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    PlayBGM(holiday ? kMusicHoliday : kMusicLevelMode);
}

void PuzzleWindowAudio::OnFinalize() {
    AudioComponent::OnFinalize();
    PlayMusic();
    for (int sound : kPreloaded) AddSFX(sound);
}

void PuzzleWindowAudio::ResumeAudio() { PlayMusic(); }

void PuzzleWindowAudio::OnEvent(Talum::Event* event) {
    AudioComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    for (const EventSound& row : kEventSounds) {
        if (row.event == event->mID) {
            PlaySFX(row.sound, false);
            return;
        }
    }
    switch (event->mID) {
        case 130:
            MainWindowAudio::ApplyUserVolumes(*this);
            break;
        case 391:
            PlaySFX(26, false);
            StopBGM();
            break;
        case 392:
        case 393:
        case 394:
        case 397: {
            static constexpr int kEndSounds[] = {24, 25, 23};
            StopSFX(AddSFX(kEffectSearchLoop));
            PlaySFX(event->mID == 397 ? 26 : kEndSounds[event->mID - 392], false);
            break;
        }
        case 395:
            PlaySFX(kEffectSearchLoop, true);
            StopBGM();
            break;
        case 396:
            StopSFX(AddSFX(kEffectSearchLoop));
            // The lobby's music, as the match search ends.
            MainWindowAudio::PlaySceneMusic(*this);
            break;
        case 440:
            PlaySFX(45, false);
            [[fallthrough]];
        case 409:
        case 439: {
            const std::int32_t stars = DataWord(event);
            PlaySFX(stars >= 1 && stars <= 9 ? kEffectPetBorn + stars : kEffectPetBorn, false);
            PlaySFX(kEffectGift, false);
            break;
        }
        default:
            break;
    }
}

}  // namespace VeyGame
