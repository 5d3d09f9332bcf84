#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnouncementAlertView.h"
#include "AnnouncementManager.h"
#include "HxGameScrollTextView.h"
#include "NamedNotificationCenter.h"
#include "NoticeTestSupport.h"
#include "PushMessageDataModel.h"

namespace {

class AnnouncementManagerTest : public NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        manager = AnnouncementManager::sharedInstance();
        manager->reset();
        AnnouncementManager::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The id of the notice on screen; empty when none.
    std::string Shown() {
        auto* alert = dynamic_cast<AnnouncementAlertView*>(YrAlertView::getPopedView());
        return alert && alert->model ? alert->model->msgID : std::string();
    }
    void Press(bool confirm) {
        auto* alert = YrAlertView::getPopedView();
        ASSERT_NE(nullptr, alert);
        ui::Button* button = confirm ? alert->otherButtons.at(0).get() : alert->cancelButton.get();
        button->sendActions(ui::kTouchUpInside);
        Pass(0.25);  // the fade
    }
    AnnouncementManager* manager = nullptr;
    std::vector<std::string> opened;
};

TEST_F(AnnouncementManagerTest, PopUpsComeOneAfterAnotherOnClose) {
    manager->showAlertWithModelList(
        {Notice("N1", 0, "一", ""), nullptr, Notice("N2", 0, "二", ""), Notice("N3", 0, "三", "")});
    EXPECT_EQ("N1", Shown());
    EXPECT_EQ(2u, manager->waitingCount());
    Press(false);
    EXPECT_EQ("N2", Shown());
    Press(false);
    EXPECT_EQ("N3", Shown());
    Press(false);
    EXPECT_EQ("", Shown());
    EXPECT_EQ((std::vector<std::string>{"1:N1", "1:N2", "1:N3"}), NoticeEvents());
}

TEST_F(AnnouncementManagerTest, DetailsOpensTheBrowserAndHoldsTheQueueUntilItCloses) {
    manager->showAlertWithModelList(
        {Notice("D1", 0, "一", "http://notices.test/d1"), Notice("D2", 0, "二", ""), Notice("D3", 0, "三", "")});
    Press(true);
    EXPECT_EQ((std::vector<std::string>{"http://notices.test/d1"}), opened);
    EXPECT_EQ((std::vector<std::string>{"1:D1", "2:D1"}), NoticeEvents());
    EXPECT_EQ("", Shown()) << "nothing more while the browser is open";
    EXPECT_EQ(2u, manager->waitingCount());
    // The browser, closing, lets the next one come.
    NamedNotificationCenter::defaultCenter()->postNotification(YrAlertView::kCanShowNext);
    NamedNotificationCenter::defaultCenter()->postNotification(YrAlertView::kDismissed);
    EXPECT_EQ("D2", Shown());
    EXPECT_TRUE(YrAlertView::getPopedView()->otherButtons.empty()) << "no URL, only the close button";
}

TEST_F(AnnouncementManagerTest, APopUpOfTheFamilyOnScreenHoldsTheBatch) {
    auto card = std::make_shared<YrAlertView>(ui::Rect{0, 0, 300, 300});
    card->show();
    manager->showAlertWithModelList({Notice("A1", 0, "一", ""), Notice("A2", 0, "二", "")});
    EXPECT_EQ(2u, manager->waitingCount());
    card->dismiss();  // closed from code: never announced
    Pass(1.0);
    EXPECT_EQ("", Shown());
    EXPECT_EQ(2u, manager->waitingCount());
    manager->showNextAlert();
    EXPECT_EQ("A1", Shown());
}

TEST_F(AnnouncementManagerTest, LineNoticesJoinIntoTheScrollingLine) {
    manager->showAlertWithModelList(
        {Notice("L1", 0, "A", "", 2, 1), Notice("P1", 0, "弹", ""), Notice("L2", 0, "", "U", 1, 1)});
    HxGameScrollTextView* line = manager->scrollTextView();
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("A     U     ", line->textLbl->text);
    EXPECT_EQ(AnnouncementManager::kBannerTag, line->tag);
    EXPECT_NE(nullptr, line->superview()) << "shown";
    EXPECT_EQ("P1", Shown());
    EXPECT_FALSE(manager->showAlertWithModel(Notice("L3", 0, "B", "", 1, 1), false));

    manager->showAlertWithModelList({Notice("L4", 0, "C", "", 3, 1)});
    EXPECT_EQ(line, manager->scrollTextView()) << "the line is reused";
    EXPECT_EQ("C     ", line->textLbl->text);
}

TEST_F(AnnouncementManagerTest, HidingTheLineDropsTheWaitingNotices) {
    manager->showAlertWithModelList(
        {Notice("H1", 0, "一", ""), Notice("H2", 0, "二", ""), Notice("L", 0, "line", "", 1, 1)});
    manager->hideAlert(1);
    EXPECT_EQ(nullptr, manager->scrollTextView()->superview());
    EXPECT_EQ(0u, manager->waitingCount());
    EXPECT_EQ("H1", Shown()) << "the pop-up stays";
    manager->hideAlert(0);
    Pass(1.0);
    EXPECT_EQ("", Shown());
}

}  // namespace
