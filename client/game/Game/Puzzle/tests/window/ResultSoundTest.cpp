// The level result's and the weekly contest's sound on the sample sound set: the effects each game
// event plays, in order, and the music, the holiday's included.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "PuzzleAccountsAudio.h"
#include "SceneSoundHarness.h"
#include "WeekGameAudio.h"

namespace VeyGame {
namespace {

class ResultSound : public PageTest::SceneSound {
protected:
    void TearDown() override {
        // Back to a holiday window long gone.
        ConfigCenter::SetHoliday(eHoliday_Christmas, 100, 200);
        PageTest::SceneSound::TearDown();
    }
    static void HolidayNow() { ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull); }
};

TEST_F(ResultSound, TheScenesTemplatesFindTheirSoundByName) {
    // The "PuzzleAccounts" and "WeekGame" templates name these classes.
    for (const char* name : {"PuzzleAccountsAudio", "WeekGameAudio"}) {
        std::unique_ptr<Talum::Component> made(Talum::EntityManager::self->CreateComponent(name));
        ASSERT_NE(nullptr, made) << name;
        EXPECT_STREQ(name, made->GetRTTI()->GetName()) << name;
        EXPECT_TRUE(made->GetRTTI()->IsKindOf(&AudioComponent::sRTTI)) << name;
    }
}

TEST_F(ResultSound, ResultEventsPlayTheirEffectsInOrder) {
    auto* sound = Enter<PuzzleAccountsAudio>(91);
    EXPECT_EQ(-1, sound->mCurrentBGM) << "the result scene starts no music of its own";
    const struct {
        std::int32_t event;
        std::int32_t word;
        std::vector<int> sounds;
    } kCases[] = {
        // A pet born: its stars pick the voice, any other value the plain one, then the gift.
        {409, 4, {38, 198}},
        {409, 0, {34, 198}},
        {439, 9, {43, 198}},
        {440, 10, {45, 34, 198}},
        // The score roll loops, the stars and the buttons.
        {303, 0, {PuzzleAccountsAudio::kEffectScoreRoll}},
        {304, 0, {}},
        {313, 0, {46}},
        {317, 0, {50}},
        {307, 0, {17}},
        {296, 0, {5}},
        {298, 0, {7}},
        {108, 0, {20}},
        {496, 0, {198}},
        {767, 0, {29}},
        {392, 0, {24}},
        {397, 0, {26}},
        // Silent ones, among them what the lobby sounds (358, 760) and the roll's neighbours.
        {305, 0, {}},
        {318, 0, {}},
        {358, 0, {}},
        {760, 0, {}},
    };
    Take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        PostWord(c.event, c.word);
        EXPECT_EQ(c.sounds, Take());
    }
    PostWord(313, 0, 3);
    EXPECT_TRUE(Take().empty()) << "only game events are looked at";
}

TEST_F(ResultSound, TheResultsMusicComesBackAfterTheSearchAndOnAHolidayIsTheHolidays) {
    auto* sound = Enter<PuzzleAccountsAudio>(92);
    PostWord(424, 0);
    EXPECT_EQ(MusicChannel(PuzzleAccountsAudio::kMusicResult), sound->mCurrentBGM);
    PostWord(391, 0);
    EXPECT_EQ(-1, sound->mCurrentBGM) << "the search stops the music";
    PostWord(396, 0);
    EXPECT_EQ(MusicChannel(PuzzleAccountsAudio::kMusicResult), sound->mCurrentBGM) << "not the lobby's";
    PostWord(427, 0);
    EXPECT_EQ(-1, sound->mCurrentBGM);
    // Back from the background on a holiday.
    HolidayNow();
    sound->ResumeAudio();
    EXPECT_EQ(MusicChannel(PuzzleAccountsAudio::kMusicHoliday), sound->mCurrentBGM);
}

TEST_F(ResultSound, TheContestPlaysItsMusicAndFourEffects) {
    auto* sound = Enter<WeekGameAudio>(93);
    EXPECT_EQ(MusicChannel(WeekGameAudio::kMusicContest), sound->mCurrentBGM);
    const struct {
        std::int32_t event;
        std::vector<int> sounds;
    } kCases[] = {{858, {209}}, {296, {5}}, {297, {6}}, {298, {7}}, {303, {}}, {409, {}}, {391, {}}};
    Take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        PostWord(c.event, 4);
        EXPECT_EQ(c.sounds, Take());
    }
    EXPECT_EQ(MusicChannel(WeekGameAudio::kMusicContest), sound->mCurrentBGM) << "the search is not the contest's";
    HolidayNow();
    auto* holiday = Enter<WeekGameAudio>(94);
    EXPECT_EQ(MusicChannel(WeekGameAudio::kMusicHoliday), holiday->mCurrentBGM);
}

}  // namespace
}  // namespace VeyGame
