#include "PuzzleWindowAudio.h"

#include <cstdint>

#include "ConfigCenter.h"
#include "Event/Event.h"
#include "MainWindowAudio.h"

namespace VeyGame {

namespace {

// The effects preloaded when level mode starts, in this order.
constexpr int kPreloaded[] = {129, 130, 132, 131, 140, 141, 146, 147, 29};

// Game events that play one effect once.
constexpr MainWindowAudio::EventSound kEventSounds[] = {
    {108, 20},  {109, 20},  {230, 22},  {293, 2},   {294, 3},   {295, 4},   {296, 5},  {299, 5},   {297, 6},
    {298, 7},   {300, 8},   {301, 9},   {302, 10},  {309, 11},  {310, 12},  {311, 13}, {312, 21},  {358, 198},
    {496, 198}, {398, 30},  {400, 31},  {411, 28},  {413, 32},  {415, 33},  {432, 44}, {613, 129}, {614, 130},
    {615, 132}, {616, 131}, {751, 140}, {752, 141}, {758, 146}, {759, 147}, {767, 29},
};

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
    if (MainWindowAudio::PlayTableSound(*this, kEventSounds, event->mID)) return;
    MainWindowAudio::PlaySharedEventSound(*this, *event);
}

}  // namespace VeyGame
