/*
 * Exercises the view toolkit through its public calls: touches go in through
 * Window::DispatchTouch, drawing is captured by a recording Renderer, and animations, tap
 * sequences and delayed hides run on MainQueue's manual clock. The clock moves by advance, in
 * microseconds, and the Pump after it runs what has come due, so the two calls go in pairs. The
 * queue, the text measurer and the application window are shared by the process, so tests that set
 * them put them back. The final scroll view test needs no clock and runs without the fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainQueue.h"
#include "Picture.h"
#include "UIAttributedLabel.h"
#include "UIControls.h"
#include "UIProgressHud.h"
#include "UIViewController.h"
#include "UIWindow.h"

namespace {

using namespace ui;

// Writes down what would be drawn.
class Recorder : public Renderer {
public:
    // Only the corner and the alpha in percent are kept, so 0.5 reads as a=50; int() drops any
    // fraction.
    void fillRect(const Rect& rect, const Transform& m, const Color& color, float) override {
        const Rect box = BoundingBox(rect, m);
        ops.push_back("rect " + std::to_string(int(box.x)) + "," + std::to_string(int(box.y)) +
                      " a=" + std::to_string(int(color.a * 100)));
    }
    void drawPicture(const Picture&, const Rect& source, const Rect& dest, const Transform& m, float) override {
        const Rect box = BoundingBox(dest, m);
        ops.push_back("picture " + std::to_string(int(source.width)) + "x" + std::to_string(int(source.height)) +
                      " at " + std::to_string(int(box.x)) + "," + std::to_string(int(box.y)) + " " +
                      std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)));
    }
    void drawText(const std::string& text, float, const Color&, const Rect&, TextAlignment, bool,
                  const Transform&) override {
        ops.push_back("text " + text);
    }
    void pushClip(const Rect& r) override { ops.push_back("clip " + std::to_string(int(r.width))); }
    void popClip() override { ops.push_back("unclip"); }
    std::vector<std::string> ops;
};

// The manual clock is set before a test body runs, so timed work moves only when the test says so,
// and the reset afterwards drops what is still queued.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
    }
    void TearDown() override { MainQueue::Get()->reset(); }
};

TEST_F(UITest, AButtonIsTappedThroughItsWindowsHitTest) {
    Window below(Rect{0, 0, 320, 480});
    // The half-transparent background is what lets this window take touches on its empty area; the
    // clear window above it does not.
    below.backgroundColor = Color::Rgba(0, 0, 0, 0.5f);
    below.makeKeyAndVisible();
    Window alert(Rect{0, 0, 320, 480});  // clear: its empty area lets touches through
    alert.windowLevel = Window::kLevelAlert;
    alert.makeKeyAndVisible();
    auto panel = std::make_shared<View>(Rect{40, 100, 240, 200});
    panel->setTransform(Transform::Scale(0.5f, 0.5f));  // drawn at 100,150 .. 220,250
    auto button = std::make_shared<Button>(Rect{20, 150, 100, 40});
    button->setTitle("确定", kStateNormal);
    int tapped = 0;
    button->addTarget(kTouchUpInside, [&](Button*) { ++tapped; });
    panel->addSubview(button);
    alert.addSubview(panel);

    // The button's centre on screen: panel centre (160,200) + 0.5 x (70-120, 170-100).
    EXPECT_TRUE(Window::DispatchTouch(kTouchBegan, 1, Point{135, 235}));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(Window::DispatchTouch(kTouchEnded, 1, Point{135, 235}));
    EXPECT_EQ(1, tapped);
    EXPECT_FALSE(button->isHighlighted());

    // Released outside: no tap.
    Window::DispatchTouch(kTouchBegan, 2, Point{135, 235});
    // The touch still belongs to the button after leaving it: the move only drops the highlight,
    // and an end outside the button's bounds fires nothing.
    Window::DispatchTouch(kTouchMoved, 2, Point{300, 10});
    EXPECT_FALSE(button->isHighlighted());
    Window::DispatchTouch(kTouchEnded, 2, Point{300, 10});
    EXPECT_EQ(1, tapped);

    // Outside the panel the clear alert window passes the touch to the dimmed window below.
    EXPECT_TRUE(Window::DispatchTouch(kTouchBegan, 3, Point{5, 5}));
    Window::DispatchTouch(kTouchEnded, 3, Point{5, 5});
    // With the dimmed window hidden only the clear one is left, so nobody takes touch 4, and its
    // end, having no owner, returns false as well.
    below.setHidden(true);
    EXPECT_FALSE(Window::DispatchTouch(kTouchBegan, 4, Point{5, 5}));
    EXPECT_FALSE(Window::DispatchTouch(kTouchEnded, 4, Point{5, 5}));

    button->enabled = false;
    Window::DispatchTouch(kTouchBegan, 5, Point{135, 235});
    Window::DispatchTouch(kTouchEnded, 5, Point{135, 235});
    EXPECT_EQ(1, tapped);
}

// The touch lands on the label, which has no recogniser, so the card's one fires. Calling fire()
// needs no touch; it returns whether the recogniser ran, which is false once it is disabled.
TEST_F(UITest, TapRecognisersFireOnTheNearestAncestorAndTestsFireThemDirectly) {
    Window window(Rect{0, 0, 100, 100});
    window.makeKeyAndVisible();
    auto card = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto label = std::make_shared<Label>(Rect{10, 10, 50, 20});
    label->text = "公告";
    card->addSubview(label);
    window.addSubview(card);
    int taps = 0;
    auto tap = std::make_shared<TapGestureRecognizer>([&](TapGestureRecognizer*) { ++taps; });
    card->addGestureRecognizer(tap);
    Window::DispatchTouch(kTouchBegan, 1, Point{20, 15});
    Window::DispatchTouch(kTouchEnded, 1, Point{20, 15});
    EXPECT_EQ(1, taps);
    EXPECT_TRUE(tap->fire());
    EXPECT_EQ(2, taps);
    EXPECT_EQ(card.get(), tap->view());
    tap->enabled = false;
    EXPECT_FALSE(tap->fire());
    // Views start with tag 0 and the search begins at the receiver, so tag 0 finds the window
    // itself. The conditional turns that into label equals label, and anything else into a
    // comparison with null.
    EXPECT_EQ(label.get(), window.viewWithTag(0) == &window ? label.get() : nullptr);
    label->tag = 7;
    EXPECT_EQ(label.get(), window.viewWithTag(7));
}

TEST_F(UITest, AnAnimationFinishesWhenTheClockPassesItsEnd) {
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    bool finished = false;
    // Changes made inside the block reach the model at once, while the presentation values travel
    // there over the duration. At half of the one second alpha is 0.5 and the centre's x is 5 +
    // 0.5 x 100 = 55.
    View::animate(
        1.0,
        [&]() {
            view->setAlpha(0.0f);
            view->setCenter(Point{105, 5});
        },
        [&](bool done) { finished = done; });
    EXPECT_EQ(0.0f, view->alpha());  // the model value at once
    EXPECT_FLOAT_EQ(1.0f, view->presentationAlpha());
    MainQueue::Get()->advance(500000);
    MainQueue::Get()->Pump();
    EXPECT_FALSE(finished);
    EXPECT_NEAR(0.5f, view->presentationAlpha(), 1e-3);
    EXPECT_NEAR(55.0f, view->presentationCenter().x, 1e-2);
    // The total is now 999,999 microseconds, one short of the end, so the completion must still
    // wait; the next single microsecond reaches it.
    MainQueue::Get()->advance(499999);
    MainQueue::Get()->Pump();
    EXPECT_FALSE(finished);
    MainQueue::Get()->advance(1);
    MainQueue::Get()->Pump();
    EXPECT_TRUE(finished);
    EXPECT_EQ(0u, View::RunningAnimations());
    EXPECT_EQ(105.0f, view->presentationCenter().x);
}

TEST_F(UITest, ControllersArePresentedAndDismissedWithCompletions) {
    Window app(Rect{0, 0, 320, 480});
    app.makeKeyAndVisible();
    Window::SetAppWindow(&app);
    auto root = std::make_shared<ViewController>();
    app.setRootViewController(root);
    auto sheet = std::make_shared<ViewController>();
    std::vector<std::string> heard;
    // The sheet's view joins the window and the controllers are linked before the call returns;
    // only the completion waits for the 0.3-second animation.
    ASSERT_TRUE(root->presentViewController(sheet, true, [&]() { heard.push_back("shown"); }));
    // A controller that is already presenting refuses a second one.
    EXPECT_FALSE(root->presentViewController(std::make_shared<ViewController>(), false, nullptr));
    EXPECT_EQ(&app, sheet->view()->window());
    EXPECT_EQ(root.get(), sheet->presentingViewController());
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    EXPECT_EQ((std::vector<std::string>{"shown"}), heard);
    sheet->dismissViewController(true, [&]() { heard.push_back("gone"); });
    // The link to the sheet is cut as soon as the dismissal starts, but its view stays until the
    // animation has run, and is out of its superview when the completion has been heard.
    EXPECT_EQ(nullptr, root->presentedViewController());
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    EXPECT_EQ((std::vector<std::string>{"shown", "gone"}), heard);
    EXPECT_EQ(nullptr, sheet->view()->superview());
    // The application window is kept as a plain pointer and app lives on this test's stack, so the
    // pointer is cleared for the tests that follow.
    Window::SetAppWindow(nullptr);
}

// The top window is created first yet drawn last, since level decides before creation order. Views
// without a background colour add no rect of their own.
TEST_F(UITest, WindowsDrawByLevelWithClippingStretchedPicturesAndScrolledContent) {
    Window top(Rect{0, 0, 100, 100});
    top.windowLevel = Window::kLevelAlert;
    top.backgroundColor = Color::Rgba(1, 0, 0, 1);
    top.makeKeyAndVisible();
    Window low(Rect{0, 0, 100, 100});
    low.backgroundColor = Color::Rgba(0, 1, 0, 0.5f);
    low.makeKeyAndVisible();
    // This window is never made visible, so its blue rect must not appear in the recording.
    Window hidden(Rect{0, 0, 100, 100});
    hidden.backgroundColor = Color::Rgba(0, 0, 1, 1);

    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 50, 50});
    scroll->contentSize = Size{50, 200};
    auto image = std::make_shared<ImageView>(Rect{0, 60, 40, 40});
    image->image = std::make_shared<Picture>(Picture(9, 9).stretchableImage(4, 4));
    scroll->addSubview(image);
    top.addSubview(scroll);
    // The offset is held to the content: at most 200 - 50 = 150.
    scroll->setContentOffset(Point{0, 500}, false);
    EXPECT_EQ(150.0f, scroll->contentOffset().y);
    scroll->setContentOffset(Point{0, 40}, false);

    Recorder recorder;
    Window::DrawAll(recorder);
    // The scroll view clips without being asked to. Scrolled by 40, the image at y = 60 lands at
    // 20, and its 9 x 9 picture with caps of 4 is drawn as nine pieces whose middle is 40 - 4 - 4
    // = 32 points across, hence rows at 20, 24 and 56.
    const std::vector<std::string> expected = {"rect 0,0 a=50",
                                               "rect 0,0 a=100",
                                               "clip 50",
                                               "picture 4x4 at 0,20 4x4",
                                               "picture 1x4 at 4,20 32x4",
                                               "picture 4x4 at 36,20 4x4",
                                               "picture 4x1 at 0,24 4x32",
                                               "picture 1x1 at 4,24 32x32",
                                               "picture 4x1 at 36,24 4x32",
                                               "picture 4x4 at 0,56 4x4",
                                               "picture 1x4 at 4,56 32x4",
                                               "picture 4x4 at 36,56 4x4",
                                               "unclip"};
    EXPECT_EQ(expected, recorder.ops);

    // Dragging up by 30 points scrolls the content down by 30.
    ASSERT_TRUE(Window::DispatchTouch(kTouchBegan, 9, Point{10, 40}));
    Window::DispatchTouch(kTouchMoved, 9, Point{10, 10});
    Window::DispatchTouch(kTouchEnded, 9, Point{10, 10});
    EXPECT_EQ(70.0f, scroll->contentOffset().y);
}

TEST_F(UITest, LabelsMeasureThroughTheHook) {
    Label label;
    label.text = "中文ab";
    label.fontSize = 10.0f;
    label.sizeToFit();
    // The figure of 30 fits a full 10 points for each of the two Chinese characters and half of
    // that for each Latin letter.
    EXPECT_EQ(30.0f, label.bounds().width);  // the estimate without a hook
    // This hook counts bytes, not characters: 3 + 3 + 1 + 1 = 8 in UTF-8, times 10 points gives
    // 80.
    SetTextMeasurer([](const std::string& text, float size, float) { return Size{float(text.size()) * size, size}; });
    label.sizeToFit();
    EXPECT_EQ(80.0f, label.bounds().width);
    SetTextMeasurer(nullptr);
}

}  // namespace

// Three recognisers wanting one, two and three taps sit on the same view, and a finished sequence
// must fire only one of them. No requirement is set between the second and the third, yet three
// taps fire just the third.
TEST_F(UITest, OneTwoOrThreeQuickTapsFireOnlyTheRecogniserOfTheCountReached) {
    Window window(Rect{0, 0, 100, 100});
    window.makeKeyAndVisible();
    auto card = std::make_shared<View>(Rect{0, 0, 100, 100});
    window.addSubview(card);
    std::vector<int> fired;
    std::shared_ptr<TapGestureRecognizer> byCount[3];
    for (int i = 0; i < 3; ++i) {
        // The lambda copies i, because the loop variable has changed and gone by the time a tap
        // arrives; fired is shared by reference.
        byCount[i] =
            std::make_shared<TapGestureRecognizer>([&fired, i](TapGestureRecognizer*) { fired.push_back(i + 1); });
        byCount[i]->numberOfTapsRequired = uint32_t(i + 1);
        card->addGestureRecognizer(byCount[i]);
    }
    // The single tap has to wait until the double and the triple can no longer happen, so it fires
    // only after a pause.
    byCount[0]->requireGestureRecognizerToFail(byCount[1]);
    byCount[0]->requireGestureRecognizerToFail(byCount[2]);
    // Taps come 0.1 seconds apart, close enough to count as one sequence. The extra 0.3 seconds at
    // the end closes it, so the next call starts counting from one. Four taps therefore give 3 at
    // the third tap and then 1 for the one left over.
    auto tap = [](int times) {
        for (int i = 0; i < times; ++i) {
            Window::DispatchTouch(kTouchBegan, 1, Point{5, 5});
            Window::DispatchTouch(kTouchEnded, 1, Point{5, 5});
            MainQueue::Get()->advance(100000);
            MainQueue::Get()->Pump();
        }
        MainQueue::Get()->advance(300000);
        MainQueue::Get()->Pump();
    };
    tap(1);
    tap(2);
    tap(3);
    tap(4);  // three, then a new sequence of one
    EXPECT_EQ((std::vector<int>{1, 2, 3, 3, 1}), fired);
}

// Adding a child announces the coming move, but the arrival is reported only when the caller does
// it, as the completion does for b. No one does it for a, so "a did in" is absent from the list.
// Removing a child reports its departure without any call from the test.
TEST_F(UITest, ChildControllersSwapWithATransitionAndHearTheirMoves) {
    struct Child : ViewController {
        std::vector<std::string>* heard;
        std::string name;
        void willMoveToParentViewController(ViewController* p) override {
            heard->push_back(name + (p ? " will in" : " will out"));
        }
        void didMoveToParentViewController(ViewController* p) override {
            heard->push_back(name + (p ? " did in" : " did out"));
        }
    };
    std::vector<std::string> heard;
    auto parent = std::make_shared<ViewController>();
    auto a = std::make_shared<Child>();
    auto b = std::make_shared<Child>();
    // Both pointers must be set before the children are added, because addChildViewController
    // calls willMoveToParentViewController, which writes through them.
    a->heard = b->heard = &heard;
    a->name = "a";
    b->name = "b";
    parent->addChildViewController(a);
    parent->view()->addSubview(a->view());
    // Both controllers must already be children of the parent; otherwise the call is refused and
    // no transition starts.
    EXPECT_FALSE(parent->transitionFromViewController(a, b, 0.4, 0, nullptr, nullptr));  // b is no child yet
    parent->addChildViewController(b);
    a->view()->setFrame(Rect{0, 0, 100, 50});
    b->view()->setFrame(Rect{100, 0, 100, 50});
    bool done = false;
    // The transition puts b's view under the parent's straight away, so it can be seen sliding in,
    // and takes a's view out at the end. The test itself only adds a's view and sets the frames.
    ASSERT_TRUE(parent->transitionFromViewController(
        a, b, 0.4, ViewController::kAnimationCurveEaseIn,
        [&]() {
            a->view()->setFrame(Rect{-100, 0, 100, 50});
            b->view()->setFrame(Rect{0, 0, 100, 50});
        },
        [&](bool finished) {
            done = finished;
            a->removeFromParentViewController();
            b->didMoveToParentViewController(parent.get());
        }));
    EXPECT_EQ(parent->view().get(), b->view()->superview());
    MainQueue::Get()->advance(400000);
    MainQueue::Get()->Pump();
    EXPECT_TRUE(done);
    EXPECT_EQ(nullptr, a->view()->superview());
    EXPECT_EQ(0.0f, b->view()->frame().x);
    EXPECT_EQ(1u, parent->childViewControllers().size());
    EXPECT_EQ(nullptr, a->parentViewController());
    EXPECT_EQ((std::vector<std::string>{"a will in", "b will in", "a did out", "b did in"}), heard);
}

TEST_F(UITest, AttributedLabelKeepsAFontAndColourPerCharacterRange) {
    SetTextMeasurer([](const std::string& text, float size, float) { return Size{float(text.size()) * size, size}; });
    AttributedLabel label;
    // The literal is split because a hex escape takes in as many hex digits as follow, and the 6
    // would become part of the last byte.
    label.setText(
        "\xEF\xBF\xA5"
        "6.00");  // the yuan sign is one character of three bytes
    ASSERT_EQ(5u, label.length());
    label.setFont(16.0f, 0, 3);
    // The range reaches past the five characters and covers only the last two, so characters 0 to
    // 2 keep size 16.
    label.setFont(12.0f, 3, 99);  // cut at the end
    label.setColor(Color::Rgba(1, 1, 1, 1), 0, 5);
    // A new run starts where the attributes change. The colour is the same throughout, so only the
    // font splits the text, into two runs.
    const auto runs = label.runs();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(
        "\xEF\xBF\xA5"
        "6.",
        runs[0].text);
    EXPECT_EQ(16.0f, runs[0].fontSize);
    EXPECT_EQ("00", runs[1].text);
    EXPECT_EQ(12.0f, runs[1].fontSize);
    label.sizeToFit();
    // The measurer counts bytes: the first run has 3 + 2 = 5 at size 16 and the second 2 at size
    // 12, 104 in all. The height is that of the taller run.
    EXPECT_EQ(5 * 16.0f + 2 * 12.0f, label.bounds().width);
    EXPECT_EQ(16.0f, label.bounds().height);
    SetTextMeasurer(nullptr);
}

TEST_F(UITest, ProgressHudShowsHidesAfterADelayAndLeavesItsSuperview) {
    auto host = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto hud = std::make_shared<ProgressHud>();
    hud->removeFromSuperViewOnHide = true;
    int hidden = 0;
    hud->onHidden = [&]() { ++hidden; };
    host->addSubview(hud);
    hud->setCustomView(std::make_shared<View>(Rect{0, 0, 37, 37}));
    hud->setLabelText("wait");
    // The HUD was made without a frame and has its superview's width once shown, so it is added to
    // the host first.
    hud->show(true);
    EXPECT_FALSE(hud->isHidden());
    EXPECT_EQ(320.0f, hud->bounds().width);
    hud->hide(true, 1.0);
    MainQueue::Get()->advance(900000);
    MainQueue::Get()->Pump();
    // At 0.9 of the 1.0-second delay the hide has not begun. The fade then needs 0.3 seconds more,
    // and only after it do onHidden and the removal from the superview take place.
    EXPECT_TRUE(hud->isShowing());
    MainQueue::Get()->advance(100000);
    MainQueue::Get()->Pump();  // the delayed hide starts its fade
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(1, hidden);
    EXPECT_TRUE(hud->isHidden());
    EXPECT_EQ(nullptr, hud->superview());
    // A show while a hide fades keeps it up.
    host->addSubview(hud);
    hud->show(false);
    hud->hide(true);
    // The second show cancels the hide under way: its end neither calls onHidden again nor removes
    // the HUD, though removeFromSuperViewOnHide is still set.
    hud->show(false);
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(1, hidden);
    EXPECT_EQ(host.get(), hud->superview());
}

TEST(ScrollView, ZoomsItsViewAndScrollsIntoItsInsets) {
    ui::ScrollView scroll(ui::Rect{0, 0, 320, 480});
    auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 600, 400});
    scroll.addSubview(content);
    // The scroll view asks this callback which view to scale, so it is set before the first
    // setZoomScale.
    scroll.viewForZooming = [&content]() { return content.get(); };
    scroll.minimumZoomScale = 0.8f;
    scroll.maximumZoomScale = 1.6f;
    // The scale is raised to 0.8, and the content size follows the zoomed view: 600 x 0.8 = 480 by
    // 400 x 0.8 = 320. The view's origin stays at 0 instead of moving as it shrinks about its
    // centre.
    scroll.setZoomScale(0.5f);  // below the minimum
    EXPECT_FLOAT_EQ(0.8f, scroll.zoomScale());
    EXPECT_FLOAT_EQ(480.0f, scroll.contentSize.width);
    EXPECT_FLOAT_EQ(320.0f, scroll.contentSize.height);
    EXPECT_FLOAT_EQ(480.0f, content->frame().width);
    EXPECT_FLOAT_EQ(0.0f, content->frame().x);
    scroll.setZoomScale(9.0f);
    EXPECT_FLOAT_EQ(1.6f, scroll.zoomScale());

    scroll.setZoomScale(0.8f);
    // The insets, in the order top, left, bottom, right, widen the range of offsets. Across it
    // runs from 0 to 161. Down, the content is 160 points shorter than the view and the insets add
    // up to 161, so just one point of travel is left, from -80 to -79.
    scroll.contentInset = ui::EdgeInsets{80, 0, 81, 1};
    scroll.setContentOffset(ui::Point{-5, -100}, false);
    EXPECT_FLOAT_EQ(0.0f, scroll.contentOffset().x);
    EXPECT_FLOAT_EQ(-80.0f, scroll.contentOffset().y);
    scroll.setContentOffset(ui::Point{500, 500}, false);
    EXPECT_FLOAT_EQ(161.0f, scroll.contentOffset().x);  // 480 - 320 + 1
    EXPECT_FLOAT_EQ(-79.0f, scroll.contentOffset().y);  // 320 - 480 + 81
}
