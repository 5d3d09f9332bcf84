/*
 * Checks what a CommonEvent carries and how long it lives. The event owns the extra values added
 * to it but merely points at its data, so listeners have to copy the values while delivery is
 * going on. The later test sends one event through the GUI manager and then the entity manager,
 * and recording listeners show who heard it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameNetHandlerSession.h"
#include "TalumTestSupport.h"

namespace VeyGame {
namespace {

TEST(CommonEvent, FlagsFollowThePostersFlag) {
    CommonEvent plain(10, 132, nullptr, false);
    EXPECT_EQ(plain.mType, 10u);
    EXPECT_EQ(plain.mID, 132);
    EXPECT_TRUE(plain.mPropagate);
    // mFlag is the opposite of the last constructor argument, while mPropagate is true for both.
    EXPECT_TRUE(plain.mFlag);
    EXPECT_EQ(plain.mData, nullptr);
    EXPECT_EQ(plain.Count(), 0u);
    EXPECT_EQ(plain.mWord, 0);

    CommonEvent flagged(10, 132, nullptr, true);
    EXPECT_TRUE(flagged.mPropagate);
    EXPECT_FALSE(flagged.mFlag);
}

TEST(CommonEvent, ExtraValuesDieWithTheEventButTheDataDoesNot) {
    auto data = std::make_shared<int>(7);
    std::weak_ptr<int> values[3];
    {
        CommonEvent event(10, 617, data.get(), false);
        for (std::weak_ptr<int>& watch : values) {
            // The local pointer dies at the end of each turn, so from then on the event's copy is
            // the one thing keeping the value alive and the weak pointer shows when it goes.
            auto value = std::make_shared<int>(1);
            watch = value;
            event.Add(value);
        }
        EXPECT_EQ(event.Count(), 3u);
        // Get has to name the exact type that was added; the shared pointer itself is the stored
        // value, not the int behind it.
        EXPECT_EQ(*event.Get<std::shared_ptr<int>>(2), 1);
        // Another type or a place past the end reads as empty.
        EXPECT_EQ(event.Get<int>(0), 0);
        EXPECT_EQ(event.Get<std::string>(5), "");
        for (const std::weak_ptr<int>& watch : values) EXPECT_FALSE(watch.expired());
    }
    for (const std::weak_ptr<int>& watch : values) EXPECT_TRUE(watch.expired());
    // The event was given the bare pointer, so it neither raised the count nor freed the int.
    EXPECT_EQ(data.use_count(), 1);
    EXPECT_EQ(*data, 7);
}

TEST(CommonEvent, CustomExceptionStartsEmpty) {
    GameCustomException pairs;
    EXPECT_TRUE(pairs.mPairs.empty());
    pairs.mPairs.push_back({"stage", "12"});
    EXPECT_EQ(pairs.mPairs[0].value, "12");
}

TEST(CommonEvent, TheHubKeepsCustomPairsForItsLifetime) {
    GameNetHandler::GetInstance()->GetCustomException().mPairs.push_back({"stage", "12"});
    EXPECT_EQ(GameNetHandler::GetInstance()->GetCustomException().mPairs.size(), 1u);
    // Drops the hub with its pairs; the next GetInstance builds a new one with an empty list. The
    // last Release keeps that one from leaking into other tests.
    GameNetHandler::Release();
    EXPECT_TRUE(GameNetHandler::GetInstance()->GetCustomException().mPairs.empty());
    GameNetHandler::Release();
}

// What a page hears of a game event: its id, its data and its extra values as text.
struct Heard {
    std::int32_t id;
    void* data;
    std::vector<std::string> texts;
};

// Copies the texts out, because the event's own values are gone once it is destroyed. An event
// that is not a CommonEvent is noted without texts.
void Note(std::vector<Heard>* heard, Talum::Event* event) {
    Heard seen{event->mID, event->mData, {}};
    if (const CommonEvent* common = CommonEvent::From(event)) {
        for (std::size_t i = 0; i < common->Count(); ++i) seen.texts.push_back(common->Get<std::string>(i));
    }
    heard->push_back(seen);
}

class HeardPage : public Talum::GUIComponent {
public:
    // The list is borrowed, so it must outlive the page and its clones, which write to the same
    // one.
    explicit HeardPage(std::vector<Heard>* heard) : mHeard(heard) {}
    Talum::Component* Clone() const override { return new HeardPage(mHeard); }
    void OnEvent(Talum::Event* event) override { Note(mHeard, event); }

private:
    std::vector<Heard>* mHeard;
};

class CommonEventPosting : public TalumTest::FrameworkTest {};

TEST_F(CommonEventPosting, PagesAndComponentsReadTheValuesDuringDelivery) {
    std::vector<Heard> pages;
    std::vector<Heard> components;
    auto* page = new Talum::Entity(1, "page", nullptr);
    ASSERT_TRUE(page->AddComponent(new HeardPage(&pages)));
    ASSERT_TRUE(Entities().AddEntity(page));
    TalumTest::EventProbe::AddProbedEntity(2, [&components](Talum::Event* event) { Note(&components, event); });

    int reply = 5;
    {
        CommonEvent event(Talum::kEventTypeEntity, 617, &reply, false);
        event.Add(std::string("FRIEND0001")).Add(std::string("Ada"));
        // The GUI manager reaches the page but not the plain component, hence the empty second
        // list.
        Talum::GUIManager::self->OnEvent(&event);
        EXPECT_TRUE(components.empty());
        ASSERT_EQ(pages.size(), 1u);
        // The entity manager reaches every component of every entity.
        Entities().OnEvent(&event);
    }
    // One entry came from the GUI manager and one from the entity manager, which reaches pages as
    // well.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].id, 617);
    EXPECT_EQ(pages[0].data, &reply);
    // Compared after the event has been destroyed, which works because Note made copies.
    EXPECT_EQ(pages[0].texts, (std::vector<std::string>{"FRIEND0001", "Ada"}));
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0].texts, pages[0].texts);
    EXPECT_EQ(reply, 5);
}

}  // namespace
}  // namespace VeyGame
