// The timed result scene's sound on the sample sound set: the effects each game event plays, in
// order, the score roll's loop and the monster map's steps.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "AccountsAudio.h"
#include "Entity/EntityManager.h"
#include "SceneSoundHarness.h"

namespace VeyGame {
namespace {

class TimedResultSound : public PageTest::SceneSound {};

TEST_F(TimedResultSound, TheTemplateFindsItsSoundAndEventsPlayTheirEffects) {
    std::unique_ptr<Talum::Component> made(Talum::EntityManager::self->CreateComponent("AccountsAudio"));
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->GetRTTI()->IsKindOf(&AudioComponent::sRTTI));

    auto* sound = Enter<AccountsAudio>(93);
    EXPECT_EQ(-1, sound->mCurrentBGM) << "the result scene starts no music of its own";
    const struct {
        std::int32_t event;
        std::int32_t word;
        std::vector<int> sounds;
    } kCases[] = {
        {298, 0, {7}},
        {303, 0, {AccountsAudio::kEffectScoreRoll}},
        {304, 0, {}},
        {305, 0, {14}},
        {306, 0, {16}},
        {307, 0, {17}},
        {308, 0, {18}},
        {312, 0, {21}},
        {391, 0, {26}},
        {395, 0, {AccountsAudio::kEffectSearchLoop}},
        {392, 0, {24}},
        {393, 0, {25}},
        {394, 0, {23}},
        // The monster map's steps: 184 + n for 1 to 10, else 194.
        {481, 1, {185}},
        {481, 10, {194}},
        {481, 0, {194}},
        {481, 11, {194}},
        // Silent ones.
        {130, 0, {}},
        {309, 0, {}},
        {272, 0, {}},
    };
    Take();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        PostWord(c.event, c.word);
        EXPECT_EQ(c.sounds, Take());
    }
    PostWord(298, 0, 3);
    EXPECT_TRUE(Take().empty()) << "only game events are looked at";
}

}  // namespace
}  // namespace VeyGame
