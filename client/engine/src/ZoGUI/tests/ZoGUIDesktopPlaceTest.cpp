#include <string>

#include "ZoGUITestSupport.h"

namespace {

using ZoGUIDesktopPlaceTest = ZoGUITest;

// The desktop's windows, front first, a place holder shown as "_".
std::string Order() {
    std::string s;
    for (const ZoGUIControl* c : ZoGUIDesktop::sInstance->mChildren) {
        s += ZoGUIDesktop::sInstance->IsPlaceHolder(c) ? std::string("_") : c->mName;
    }
    return s;
}

// A window loaded as a page is: added at the back, then marked always on top.
ZoGUIPanel* AddPage(const std::string& name) {
    ZoGUIPanel* page = MakePanel(name, 0, 0, 960, 640);
    ZoGUIDesktop::sInstance->AddChild(page, true);
    page->mAlwaysTop = true;
    return page;
}

// A holder moves as its window would have, and the window built later takes exactly its place;
// the holder neither draws nor takes a touch meanwhile.
TEST_F(ZoGUIDesktopPlaceTest, AWindowBuiltLateTakesThePlaceItsHolderKept) {
    struct Case {
        const char* name;
        bool front;        // the holder comes to the front after it is added
        const char* kept;  // the order while the holder waits
        const char* taken;
    } cases[] = {{"front", true, "C_BA", "CXBA"}, {"back", false, "CBA_", "CBAX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoGUIDesktop::ShutDown();
        ZoGUIDesktop::Init();
        AddPage("A")->BringToFront();
        AddPage("B")->BringToFront();
        ZoGUIControl* holder = Desktop()->AddPlaceHolder(true);
        if (c.front) holder->BringToFront();
        AddPage("C")->BringToFront();
        EXPECT_EQ(c.kept, Order());
        EXPECT_FALSE(holder->mVisible);
        EXPECT_NE(holder, Desktop()->GetControlAtPosition(ZoVector2(10, 10)));

        ZoGUIPanel* late = AddPage("X");
        ASSERT_TRUE(Desktop()->TakePlace(holder, late));
        EXPECT_EQ(c.taken, Order());
        EXPECT_FALSE(Desktop()->IsPlaceHolder(holder)) << "the holder is gone";
        // Later moves act on the window as on any other.
        late->BringToFront();
        EXPECT_EQ('X', Order().front());
    }
}

// A window that builds a page from its own update, as a button's handler does: the desktop's update
// still walks the holder the page took the place of, so the holder must outlive that walk.
class PageBuilder : public ZoGUIPanel {
public:
    void UpdateSelf(float) override {
        if (mHolder == nullptr) return;
        ZoGUIPanel* late = AddPage("X");
        EXPECT_TRUE(ZoGUIDesktop::sInstance->TakePlace(mHolder, late));
        mHolder = nullptr;
    }
    ZoGUIControl* mHolder = nullptr;
};

TEST_F(ZoGUIDesktopPlaceTest, APageBuiltDuringTheDesktopsUpdateTakesItsPlaceAndTheUpdateGoesOn) {
    auto* builder = new PageBuilder();
    builder->mName = "B";
    Desktop()->AddChild(builder, true);
    AddPage("A");
    builder->mHolder = Desktop()->AddPlaceHolder(true);
    ASSERT_EQ("BA_", Order()) << "the holder comes after the builder in the update's walk";
    Desktop()->Update(0.0f);
    EXPECT_EQ("BAX", Order());
    Desktop()->Update(0.0f);
    EXPECT_EQ("BAX", Order());
}

TEST_F(ZoGUIDesktopPlaceTest, TakePlaceRefusesWhatIsNoHolderOrNoDesktopWindow) {
    ZoGUIControl* holder = Desktop()->AddPlaceHolder(true);
    ZoGUIPanel* a = AddPage("A");
    ZoGUIPanel stray;
    EXPECT_FALSE(Desktop()->TakePlace(a, holder)) << "swapped arguments";
    EXPECT_FALSE(Desktop()->TakePlace(holder, &stray)) << "not a desktop window";
    EXPECT_FALSE(Desktop()->TakePlace(holder, nullptr));
    EXPECT_EQ("_A", Order()) << "nothing moved";
    EXPECT_TRUE(Desktop()->IsPlaceHolder(holder));

    // A window whose always-on-top flag differs stays where its insertion put it; the holder goes.
    ZoGUIPanel* plain = MakePanel("P", 0, 0, 1, 1);
    Desktop()->AddChild(plain, true);
    EXPECT_FALSE(Desktop()->TakePlace(holder, plain));
    EXPECT_FALSE(Desktop()->IsPlaceHolder(holder));
    EXPECT_EQ("AP", Order());

    // A holder dropped unused leaves the others as they were.
    ZoGUIControl* unused = Desktop()->AddPlaceHolder(false);
    EXPECT_EQ("AP_", Order());
    Desktop()->DelPlaceHolder(unused);
    EXPECT_EQ("AP", Order());
    Desktop()->DelPlaceHolder(a);  // no holder: left alone
    EXPECT_EQ("AP", Order());
}

}  // namespace
