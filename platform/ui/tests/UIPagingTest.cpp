/*
 * Feeds touches straight to a paging ScrollView on a manual clock and records what its callbacks
 * report, to pin where a drag settles and when an offset change is heard.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "MainQueue.h"
#include "UIControls.h"

namespace {

using namespace ui;

TEST(ScrollPaging, ADragSettlesOnAWholePageAndEveryOffsetChangeIsHeard) {
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 100, 50});
    scroll->contentSize = Size{300, 50};
    scroll->pagingEnabled = true;
    std::vector<float> heard;
    std::vector<bool> ends;
    scroll->didScroll = [&]() { heard.push_back(scroll->contentOffset().x); };
    scroll->didEndDragging = [&](bool decelerate) { ends.push_back(decelerate); };

    // A page is the view's 100-point width. The drag reaches offset 80 - 20 = 60, past half a
    // page, so the release settles on 100. That happens inside touchesEnded, before the clock
    // moves, and didEndDragging hears false.
    scroll->touchesBegan(Point{80, 10});
    scroll->touchesMoved(Point{20, 10});  // 60 points to the left
    scroll->touchesEnded(Point{20, 10}, true);
    EXPECT_EQ(100.0f, scroll->contentOffset().x);
    EXPECT_EQ((std::vector<float>{60, 100}), heard);
    EXPECT_EQ(std::vector<bool>{false}, ends);

    // An animated change is heard once it has ended.
    heard.clear();
    scroll->setContentOffset(Point{200, 0}, true);
    EXPECT_TRUE(heard.empty());
    MainQueue::Get()->advance(400000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(std::vector<float>{200}, heard);
    MainQueue::Get()->reset();
}

}  // namespace
