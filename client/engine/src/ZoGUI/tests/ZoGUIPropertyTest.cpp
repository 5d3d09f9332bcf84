/*
 * Checks that controls keep their properties through the XML and binary layout forms, and that
 * both readers cope with odd input. The tests fill or build a control, save it to a TinyXML
 * element or a memory stream, load it into a new control, and compare fields, saved text or the
 * stream position. In both forms a control's properties come before its children, and the binary
 * form depends on that order because it is read straight through. Templates live in a store shared
 * by the tests' controls, and linked controls take most of their content from it when they load.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoBinHelper.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUILib.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIScrollable.h"
#include "ZoGUISwiper.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUITestSupport.h"
#include "ZoMathWrap.h"
#include "ZoXmlFile.h"

namespace {

using ZoGUIPropertyTest = ZoGUITest;

// The root element has a fixed name, so the texts of two controls differ only in what the save
// calls write. That makes plain string comparison a check of the whole tree.
std::string PropertyXmlOf(ZoGUIControl* c) {
    TiXmlElement root("ZoGUIPanel");
    c->SaveXmlProperty(&root);
    c->SaveXmlChildren(&root);
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

// The caller deletes the panel. The text must hold a root element, since it is handed to the
// loaders as it is; the document itself is gone once this returns.
ZoGUIPanel* FromXml(const std::string& text) {
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    TiXmlElement* root = doc.RootElement();
    ZoGUIPanel* p = new ZoGUIPanel();
    p->LoadXmlProperty(root);
    p->LoadXmlChildren(root);
    return p;
}

// Every base property away from its default.
void FillAll(ZoGUIControl* c) {
    c->mID = 7;
    c->mName = "all";
    c->mControl = "ZoGUIPanel";
    c->mRenderPT = ZoGUIUnitVec2(0.25f, 3, 0.5f, -4);
    c->mUserText = "user text";
    c->mAlignHorz = 2;
    c->mAlignVert = 3;
    c->mVisible = false;
    c->mRenderSZ = ZoGUIUnitVec2(0.5f, 1, 0.125f, 2);
    c->mClientPD = ZoRect(1, 2, 3, 4);
    // Only mTemplate is set, not mTemplateLink: a linked control saves just its instance values,
    // and most of the properties filled here would then be left out of the saved form.
    c->mTemplate = true;
    c->mPivot = ZoVector2(0.5f, 0.25f);
    c->mScale = ZoVector2(2, 3);
    c->mAngle = ZoVector3(1, 2, 3);
    c->mAlpha = 0.5f;
    c->mColor = ZoColor(0.25f, 0.5f, 0.75f, 1);
    c->mDrawAlign = 1;
    c->mBackFrames.push_back(ZoGUIFrameRefWrap(ZoGUIFrameRef::Invalid, ZoColor(1, 0, 0, 1)));
    c->mDrawColor = true;
    c->mDrawFrame = false;
    c->mDrawInner = true;
    c->mEnable = false;
    c->mAlwaysTop = true;
    c->mAcceptPTLS = true;
    c->mAcceptSZLS = true;
    c->mAcceptHits = false;
    c->mAcceptClip = false;
    c->mParentClip = true;
    c->mAcceptMove = true;
    // Neighbouring slots get different values, end frames 10, 11, 12 and so on, so that animations
    // read back into the wrong slot change the saved text.
    for (int i = 0; i < ZoGUIControl::kAnimCount; ++i) {
        c->mAnimData[i].mSoft = i % 2 == 0;
        c->mAnimData[i].mFrame = {0, uint32_t(10 + i)};
        c->mAnimData[i].mAlpha = {0.0f, 1.0f};
    }
    c->mFireAnimClip = true;
    // Filling slots 0 and 3 leaves a gap between them, so a list that closed up its empty entries
    // would bring the second sound back in the wrong slot.
    c->mSFXFile[0] = "Sound/show.wav";
    c->mSFXFile[3] = "Sound/up.wav";
    c->AddFireAnim(new ZoGUIActorRef(0xFFFFFFFFu, 4, ZoGUIEvent_MouseClick, false));
}

// Takes one tree from XML to a control, to binary, to another control and back to XML, then
// compares the first text with the last. The comparison sees what SaveXmlProperty writes, so a new
// property is covered here once FillAll sets it and the XML save writes it.
TEST_F(ZoGUIPropertyTest, EveryBasePropertySurvivesXmlBinaryXml) {
    ZoGUIPanel source;
    FillAll(&source);
    source.AddChild(MakePanel("kid", 1, 2, 3, 4), true);
    const std::string first = PropertyXmlOf(&source);

    ZoGUIPanel* fromXml = FromXml(first);
    ZoMemStream bytes;
    fromXml->SaveBinProperty(&bytes);
    fromXml->SaveBinChildren(&bytes);
    ZoGUIPanel fromBin;
    ASSERT_TRUE(fromBin.LoadBinProperty(&bytes));
    ASSERT_TRUE(fromBin.LoadBinChildren(&bytes));
    // The reader must use exactly the bytes the writer made; a field read too short or too long
    // would shift whatever follows it in a larger stream.
    EXPECT_EQ(bytes.mBytes.size(), bytes.mPos);
    EXPECT_EQ(first, PropertyXmlOf(&fromBin));
    // The client size is not left at its default by the load but comes out equal to the loaded
    // render size.
    EXPECT_EQ(fromBin.mRenderSZ, fromBin.mClientSZ);
    ASSERT_EQ(1u, fromBin.mFireAnimList.size());
    EXPECT_EQ(uint32_t(ZoGUIEvent_MouseClick), fromBin.mFireAnimList.front()->mFireEvent);
    delete fromXml;
}

// The control read back from its XML form (first) or from its binary form (second).
template <class T>
T* ReadBack(T* source, bool binary) {
    // The caller owns the copy. The source's mControl must be set beforehand, because the XML
    // branch names its root element after it. Load failures in the binary branch are reported as
    // test failures, but the copy is still returned.
    T* copy = new T();
    if (binary) {
        ZoMemStream bytes;
        source->SaveBinProperty(&bytes);
        source->SaveBinChildren(&bytes);
        EXPECT_TRUE(copy->LoadBinProperty(&bytes));
        EXPECT_TRUE(copy->LoadBinChildren(&bytes));
    } else {
        TiXmlElement root(source->mControl.c_str());
        source->SaveXmlProperty(&root);
        source->SaveXmlChildren(&root);
        copy->LoadXmlProperty(&root);
        copy->LoadXmlChildren(&root);
    }
    return copy;
}

// Paddings and sizes a layout file can hold but no screen can: the load lays them out within the
// pixel range instead of wrapping a sum or casting a float past 32 bits.
TEST_F(ZoGUIPropertyTest, HostileSizesInALayoutAreLaidOutWithinThePixelRange) {
    // One such padding fits in 32 signed bits, but two add up to 4,000,000,000, beyond the limit
    // of 2,147,483,647.
    const int32_t big = 2000000000;
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "XML");

        ZoGUIScrollPanel panel;
        panel.mControl = "ZoGUIScrollPanel";
        Place(&panel, 0, 0, 300, 400);
        panel.mClientPD = ZoRect(big, big, big, big);
        std::unique_ptr<ZoGUIScrollPanel> readPanel(ReadBack(&panel, binary));
        readPanel->UpdateInvalid();
        // A float near 4e9 moves in steps of 256, so the test asks for a lower bound instead of
        // the exact sum.
        EXPECT_GT(readPanel->mClientSZ.ToReal(false).x, 3.9e9f);  // once 2 * big wrapped below zero
        EXPECT_GT(readPanel->mClientSZ.ToReal(false).y, 3.9e9f);

        ZoGUIMultiEditBox box;
        box.mControl = "ZoGUIMultiEditBox";
        Place(&box, 0, 0, 300, 400);
        box.SetTextA("lines of text");
        // A font size of 1e30 is a valid float but fits no 32-bit integer; UnitPixels has to limit
        // it before the conversion.
        box.mTextFontUnit = ZoGUIUnit(0, 1e30f);
        std::unique_ptr<ZoGUIMultiEditBox> readBox(ReadBack(&box, binary));
        readBox->SplitText();
        EXPECT_EQ(ZoMathWrap::kMaxPixel, ZoGUILabel::UnitPixels(readBox->mTextFontUnit));

        ZoGUISwiper swiper;
        swiper.mControl = "ZoGUISwiper";
        Place(&swiper, 0, 0, 1e30f, 1e30f);
        swiper.mClientPD = ZoRect(-big, -big, big, big);
        // The page starts at 10 by 10, so finding it at kMaxPixel on both axes shows that the
        // swiper resized it and limited its own size of 1e30 in doing so.
        swiper.AddChild(MakePanel("page", 0, 0, 10, 10), true);
        std::unique_ptr<ZoGUISwiper> readSwiper(ReadBack(&swiper, binary));
        readSwiper->PerformLayout();
        ASSERT_EQ(1u, readSwiper->mChildren.size());
        const ZoVector2 page = readSwiper->mChildren.front()->mRenderSZ.ToReal(false);
        EXPECT_EQ(float(ZoMathWrap::kMaxPixel), page.x);
        EXPECT_EQ(float(ZoMathWrap::kMaxPixel), page.y);
    }
}

TEST_F(ZoGUIPropertyTest, MissingElementsTakeDefaultsAndEmptyListsWriteNothing) {
    ZoGUIPanel* p = FromXml("<ZoGUIPanel/>");
    EXPECT_EQ(ZoObjectNEK::kInvalidID, p->mID);
    EXPECT_TRUE(p->mVisible);
    EXPECT_EQ("", p->mName);
    const std::string saved = PropertyXmlOf(p);
    // The invalid ID is saved like any other value, as an unsigned number with all 32 bits set,
    // while empty lists leave no element behind.
    EXPECT_NE(std::string::npos, saved.find("ID=\"4294967295\""));
    EXPECT_EQ(std::string::npos, saved.find("BackFrameRoot"));
    EXPECT_EQ(std::string::npos, saved.find("FireAnimList"));
    delete p;

    // "AcceptUERS" is read last and wins over "AcceptPTLS".
    p = FromXml("<ZoGUIPanel><AcceptPTLS>False</AcceptPTLS><AcceptUERS>True</AcceptUERS></ZoGUIPanel>");
    EXPECT_TRUE(p->mAcceptPTLS);
    // The text has no element for this flag: "AcceptUERS" sets both of them.
    EXPECT_TRUE(p->mAcceptSZLS);
    delete p;
}

TEST_F(ZoGUIPropertyTest, LinkedControlsTakeTheTemplateAndKeepTheirOwnInstanceValues) {
    ZoGUIPanel* tpl = MakePanel("Box", 0, 0, 80, 40);
    tpl->mColor = ZoColor(0, 1, 0, 1);
    tpl->AddChild(MakePanel("inner", 5, 5, 10, 10), true);
    ASSERT_NE(nullptr, tpl->AddTemplate());
    // The store holds its own copy, so the panel it was made from can go before any control links
    // to it.
    delete tpl;

    const char* xml =
        "<ZoGUIPanel Name=\"linked\" TemplateLink=\"True\" TemplateLinkCtrl=\"Box\">"
        "<RenderPT xk=\"0\" xb=\"12\" yk=\"0\" yb=\"34\"/><Color R=\"1\" G=\"0\" B=\"0\" A=\"1\"/>"
        "<Children><ZoGUIPanel Name=\"fromFile\"/></Children></ZoGUIPanel>";
    // The name and position in the file are the instance's own and are kept. The red colour and
    // the child "fromFile" give way to the template's green and its child "inner".
    ZoGUIPanel* linked = FromXml(xml);
    EXPECT_EQ("linked", linked->mName);
    EXPECT_EQ(ZoGUIUnitVec2(0, 12, 0, 34), linked->mRenderPT);
    EXPECT_EQ(ZoColor(0, 1, 0, 1), linked->mColor);  // the template's, not the file's
    ASSERT_EQ(1u, linked->mChildren.size());
    EXPECT_EQ("inner", linked->mChildren.front()->mName);
    EXPECT_TRUE(linked->mChildren.front()->mTemplateLink);

    // Saved linked, it keeps only its instance values; a template change shows after reload.
    const std::string saved = PropertyXmlOf(linked);
    EXPECT_EQ(std::string::npos, saved.find("<Color"));
    EXPECT_EQ(std::string::npos, saved.find("Children"));
    // The stored template is changed in place. The saved text carries no colour, so the reloaded
    // control can get blue only by looking the template up again.
    ZoGUIPanel::sGetTemplate("Box")->mColor = ZoColor(0, 0, 1, 1);
    ZoGUIPanel* again = FromXml(saved);
    EXPECT_EQ(ZoColor(0, 0, 1, 1), again->mColor);

    // In binary, a linked control is followed directly by the next record.
    ZoMemStream bytes;
    linked->SaveBinProperty(&bytes);
    linked->SaveBinChildren(&bytes);
    const size_t linkedSize = bytes.mBytes.size();
    // This marker stands where an unlinked control would have its child count. A reader that
    // expected a count here would take 43981 children from it and move past linkedSize.
    ZoBinHelper::ExportValue(&bytes, uint32_t(0xABCD));
    ZoGUIPanel back;
    ASSERT_TRUE(back.LoadBinProperty(&bytes));
    ASSERT_TRUE(back.LoadBinChildren(&bytes));
    EXPECT_EQ(linkedSize, bytes.mPos);
    // No child was written, so this one was made from the template during the load.
    EXPECT_EQ(1u, back.mChildren.size());
    delete linked;
    delete again;
}

// An unknown class costs the XML form only its own subtree, "lost" included. A binary child is a
// class name followed directly by its properties, without a length, so the reader cannot tell
// where the next child begins and has to refuse the layout.
TEST_F(ZoGUIPropertyTest, UnknownClassesAreSkippedInXmlAndRefusedInBinary) {
    ZoGUIPanel* p = FromXml(
        "<ZoGUIPanel><Children><ZoGUINoSuchThing Name=\"x\"><Children><ZoGUIPanel Name=\"lost\"/></Children>"
        "</ZoGUINoSuchThing><ZoGUIPanel Name=\"kept\"/></Children></ZoGUIPanel>");
    ASSERT_EQ(1u, p->mChildren.size());
    EXPECT_EQ("kept", p->mChildren.front()->mName);

    ZoGUIControl* odd = MakePanel("odd", 0, 0, 1, 1);
    // The object is an ordinary panel; only the class name that gets saved is unknown. Adding it
    // with false lists it ahead of "kept", so the reader meets it first.
    odd->mControl = "ZoGUINoSuchThing";
    p->AddChild(odd, false);
    ZoMemStream bytes;
    p->SaveBinProperty(&bytes);
    p->SaveBinChildren(&bytes);
    ZoGUIPanel back;
    ASSERT_TRUE(back.LoadBinProperty(&bytes));
    EXPECT_FALSE(back.LoadBinChildren(&bytes));
    delete p;
}

TEST_F(ZoGUIPropertyTest, TruncatedAndOversizedBinariesStopWithoutMakingPhantoms) {
    ZoGUIPanel source;
    FillAll(&source);
    source.AddChild(MakePanel("a", 0, 0, 1, 1), true);
    source.AddChild(MakePanel("b", 0, 0, 1, 1), true);
    ZoMemStream whole;
    source.SaveBinProperty(&whole);
    source.SaveBinChildren(&whole);
    // Every cut fails cleanly.
    for (size_t cut = 0; cut < whole.mBytes.size(); cut += 7) {
        ZoMemStream part(std::vector<uint8_t>(whole.mBytes.begin(), whole.mBytes.begin() + long(cut)));
        ZoGUIPanel back;
        const bool ok = back.LoadBinProperty(&part) && back.LoadBinChildren(&part);
        EXPECT_FALSE(ok) << cut;
        EXPECT_LE(back.mChildren.size(), 2u);
    }
    // A child count far beyond the data makes only what arrives.
    ZoGUIPanel plain;
    ZoMemStream bytes;
    plain.SaveBinProperty(&bytes);
    // The stream ends right after a count of 2,147,483,647. The reader must add a child only once
    // its data has been read, never on the strength of the count.
    ZoBinHelper::ExportValue(&bytes, uint32_t(0x7FFFFFFF));
    ZoGUIPanel back;
    ASSERT_TRUE(back.LoadBinProperty(&bytes));
    EXPECT_FALSE(back.LoadBinChildren(&bytes));
    EXPECT_TRUE(back.mChildren.empty());
}

TEST_F(ZoGUIPropertyTest, BinaryTemplateFileKeepsTwentyFiveSectionsAndReloadReplaces) {
    ZoGUIPanel* a = MakePanel("A", 0, 0, 1, 1);
    a->AddTemplate();
    delete a;
    ZoMemStream file;
    ZoGUILib::SaveBinTemplates(&file);
    // Reading twice leaves one template: the load clears first.
    ASSERT_TRUE(ZoGUILib::LoadBinTemplates(&file));
    // The first load left the position at the end of the stream, so the second needs it rewound.
    file.mPos = 0;
    ASSERT_TRUE(ZoGUILib::LoadBinTemplates(&file));
    EXPECT_EQ(1u, ZoGUIPanel::sTemplateStore().mSPList.size());
    EXPECT_EQ(file.mBytes.size(), file.mPos);

    // The panel section, then 24 sections of count 0.
    ZoMemStream empty;
    // Emptying the panel store makes its section as short as the others: 25 sections of 5 bytes,
    // 125 in all.
    ZoGUIPanel::sDelTemplateList();
    ZoGUILib::SaveBinTemplates(&empty);
    EXPECT_EQ(25u * 5u, empty.mBytes.size());

    // Templates of a class the toolkit cannot read yet refuse the file.
    ZoMemStream foreign;
    // Every section is empty except the one at index 8, which announces a single template.
    for (int i = 0; i < ZoGUILib::kTemplateClassCount; ++i)
        ZoBinHelper::ExportValue(&foreign, uint32_t(i == 8 ? 1 : 0));
    EXPECT_FALSE(ZoGUILib::LoadBinTemplates(&foreign));
}

TEST_F(ZoGUIPropertyTest, TemplateStoreRefusesDuplicatesAndKeepsWithdrawnTemplatesAlive) {
    ZoGUIPanel* source = MakePanel("T", 30, 40, 10, 10);
    ZoGUIControl* t = source->AddTemplate();
    ASSERT_NE(nullptr, t);
    // The stored copy is moved to the origin, while the source keeps its position of 30, 40.
    EXPECT_EQ(ZoGUIUnitVec2::Zero, t->mRenderPT);
    EXPECT_EQ(ZoGUIUnitVec2(0, 30, 0, 40), source->mRenderPT);
    EXPECT_TRUE(t->mTemplate);
    // The name is still taken, so a second template of that name is refused with null.
    EXPECT_EQ(nullptr, source->AddTemplate());
    // Withdrawing moves the template from the live list to mDPList instead of destroying it.
    // Lookups no longer find it, and its name is free for the AddTemplate below.
    t->DelTemplate();
    EXPECT_EQ(nullptr, ZoGUIPanel::sGetTemplate("T"));
    EXPECT_EQ(1u, ZoGUIPanel::sTemplateStore().mDPList.size());
    // A page looks in the panel's store.
    ZoGUIPage page;
    EXPECT_EQ(nullptr, page.GetTemplate("T"));
    ZoGUIControl* u = source->AddTemplate();
    EXPECT_EQ(u, page.GetTemplate("T"));
    delete source;
}

// A binary layout of depth panels, each the only child of the one above, made byte by byte so that
// no deep tree exists in memory before the reader builds one.
ZoMemStream NestedBinaryLayout(int depth) {
    // For a depth of 3 the stream holds properties, count 1, class name, properties, count 1,
    // class name, properties, count 0. Only the deepest panel needs a closing count, because each
    // child is the last thing in its parent's record.
    ZoGUIPanel one;
    ZoMemStream property;
    one.SaveBinProperty(&property);
    ZoMemStream bytes;
    bytes.Write(property.mBytes.data(), property.mBytes.size());
    for (int level = 1; level < depth; ++level) {
        ZoBinHelper::ExportValue(&bytes, uint32_t(1));
        ZoBinHelper::ExportValue(&bytes, std::string("ZoGUIPanel"));
        bytes.Write(property.mBytes.data(), property.mBytes.size());
    }
    ZoBinHelper::ExportValue(&bytes, uint32_t(0));
    return bytes;
}

// Counts the root as 1 and follows first children only, which is enough for layouts with one child
// per level. The loop uses no stack, however deep the tree is.
int TreeDepth(const ZoGUIControl* c) {
    int depth = 1;
    while (!c->mChildren.empty()) {
        c = c->mChildren.front();
        ++depth;
    }
    return depth;
}

TEST_F(ZoGUIPropertyTest, BinaryLayoutsNestNoDeeperThanTheXmlForm) {
    struct Case {
        int depth;
        bool loads;
    };
    const Case cases[] = {{kZoXmlMaxDepth, true},
                          {kZoXmlMaxDepth + 1, false},
                          {10000, false},    // overflowed the stack when its window was destroyed
                          {100000, false}};  // overflowed it while loading
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        ZoMemStream bytes = NestedBinaryLayout(c.depth);
        ZoGUIPanel* root = new ZoGUIPanel();
        // Capturing must start before the load and end with GetCapturedStderr, or the refusal
        // message would miss the comparison below.
        testing::internal::CaptureStderr();
        const bool ok = root->LoadBinProperty(&bytes) && root->LoadBinChildren(&bytes);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.loads, ok);
        // A refused layout keeps the levels built before the limit, so depths of 257 and 10000
        // both leave a tree of 256 with the root counted.
        EXPECT_EQ(std::min(c.depth, kZoXmlMaxDepth), TreeDepth(root));
        if (c.loads) {
            EXPECT_EQ(bytes.mBytes.size(), bytes.mPos);
            EXPECT_EQ("", log);
        } else {
            // The whole log is compared, so the refusal has to be printed once and not again by
            // each level on the way back up.
            EXPECT_EQ("ZoGUI: binary layout refused: controls nest deeper than 256\n", log);
        }
        delete root;
    }
}

}  // namespace
