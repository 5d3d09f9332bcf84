#include <string>

#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "PageBinderTable.h"
#include "ZoGUIBinding.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUILib.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIPanel.h"
#include "ZoGUIWindow.h"

namespace {

// The sample set's templates are loaded, from their lists, as the game loads them.
class PageBindersTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        ZoConfig::mGUITemplatePath = "./";
        ZoGUILib::AllTempLoad();
    }
};

// Every binder the build wrote binds its own layout, read from the XML and from its binary twin,
// and every template's binder binds the template's row.
TEST_F(PageBindersTest, EveryBinderFindsEveryControlOfItsDescription) {
    ASSERT_FALSE(VeyGame::AllBinders().empty());
    for (const VeyGame::BinderEntry& binder : VeyGame::AllBinders()) {
        if (binder.layout == nullptr) {
            ZoGUIControl* row = ZoGUIListBoxAdvItem::sGetTemplate(binder.templateName);
            if (row == nullptr) row = ZoGUIPanel::sGetTemplate(binder.templateName);
            ASSERT_NE(nullptr, row) << binder.templateName;
            EXPECT_TRUE(binder.bind(row)) << binder.templateName;
            continue;
        }
        for (bool binary : {false, true}) {
            ZoConfig::mBinaryLoad = binary;
            ZoGUIWindow* window = ZoGUIDesktop::sInstance->AddWindowFromFile(binder.layout);
            ZoConfig::mBinaryLoad = false;
            ASSERT_NE(nullptr, window) << binder.layout;
            EXPECT_TRUE(binder.bind(window)) << binder.layout << (binary ? " (binary)" : "");
            ZoGUIDesktop::sInstance->DelChild(window, true);
        }
    }
}

// A small tree: a panel "top" holding a button "go" and a label "text", and a panel "deep" whose
// child "box" holds a label "hint".
struct Tree {
    ZoGUIPanel root;
    Tree() {
        root.mName = "root";
        ZoGUIPanel* top = Add<ZoGUIPanel>(&root, "top");
        Add<ZoGUIButton>(top, "go");
        Add<ZoGUILabel>(top, "text");
        ZoGUIPanel* box = Add<ZoGUIPanel>(Add<ZoGUIPanel>(&root, "deep"), "box");
        Add<ZoGUILabel>(box, "hint");
    }
    template <class T>
    static T* Add(ZoGUIControl* parent, const char* name) {
        T* control = new T();
        control->mName = name;
        parent->AddChild(control, true);
        return control;
    }
};

TEST(ZoGUIBindingTest, FindsByPathAndNamesTheFirstControlMissingOrOfAnotherClass) {
    Tree tree;
    {
        ZoGUIBinding binding("Sample", &tree.root);
        ZoGUIPanel* top = nullptr;
        ZoGUIButton* go = nullptr;
        ZoGUIPanel* deep = nullptr;
        ZoGUILabel* hint = nullptr;
        binding.Bind(top, &tree.root, "top");
        binding.Bind(go, top, "go");
        binding.Bind(deep, &tree.root, "deep");
        // Not a direct child: found below its parent all the same (a control the toolkit put between).
        binding.Bind(hint, deep, "hint");
        EXPECT_TRUE(binding.Ok());
        EXPECT_NE(nullptr, go);
        EXPECT_NE(nullptr, hint);
    }
    struct Case {
        const char* name;
        const char* problem;
    };
    for (const Case& row : {Case{"gone", "Sample: no ZoGUIButton top/gone"},
                            Case{"text", "Sample: no ZoGUIButton top/text (a ZoGUILabel there)"}}) {
        ZoGUIBinding binding("Sample", &tree.root);
        ZoGUIPanel* top = nullptr;
        ZoGUIButton* button = nullptr;
        ZoGUIButton* after = nullptr;
        binding.Bind(top, &tree.root, "top");
        binding.Bind(button, top, row.name);
        binding.Bind(after, top, "go");
        EXPECT_FALSE(binding.Ok()) << row.name;
        EXPECT_EQ(row.problem, binding.Problem());
        EXPECT_EQ(nullptr, button) << row.name;
        EXPECT_EQ(nullptr, after) << "the first fault stops the binding";
    }
}

// A window that refuses what it loaded is not added: the desktop hands back null.
TEST_F(PageBindersTest, AWindowThatFailsItsLoadIsNotMade) {
    struct Refusing : ZoGUIWindow {
        void OnLoadChildren(ZoGUIEventArgs& args) override {
            ZoGUIWindow::OnLoadChildren(args);
            FailLoad();
        }
        static ZoGUIWindow* Make() { return new Refusing(); }
    };
    const std::string layout = VeyGame::AllBinders().front().layout;
    const std::size_t before = ZoGUIDesktop::sInstance->mChildren.size();
    EXPECT_EQ(nullptr, ZoGUIDesktop::sInstance->AddWindowFromFile(layout, &Refusing::Make));
    EXPECT_EQ(before, ZoGUIDesktop::sInstance->mChildren.size());
    ZoGUIWindow* plain = ZoGUIDesktop::sInstance->AddWindowFromFile(layout);
    ASSERT_NE(nullptr, plain);
    ZoGUIDesktop::sInstance->DelChild(plain, true);
}

}  // namespace
