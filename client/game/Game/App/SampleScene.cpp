/*
 * Puts a sample page on the GUI desktop, plays one actor and draws a gem at each finger that is
 * down. Open and Close create and drop the page and the actor, and each part is skipped when the
 * manager it needs is absent. Between them, Update advances the actor, Draw paints the gems and
 * the actor, and DrawAboveUI adds the text; both drawing calls do nothing while the scene is
 * closed. OnTouch does not look at the open state, so touches and fingers are kept across Close.
 */
#include "SampleScene.h"

#include <algorithm>
#include <string>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSImage.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSRenderUtil.h"
#include "ZoColor.h"
#include "ZoFontDraw.h"
#include "ZoFontImpl.h"
#include "ZoFontInfo.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUIComboBox.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIWindow.h"
#include "ZoMatrix4x4.h"
#include "ZoRectangle.h"
#include "ZoRender.h"

namespace VeyGame {

namespace {

// Looks the image up by file and id at every call and holds no pointer between frames. Null means
// that the image manager or the file is missing, or that the file gave no image.
Zo2DSImage* SampleGem(std::uint32_t id) {
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (!images) return nullptr;
    const std::uint32_t index = images->GetFileID("Sprite/Image/", "Gems.xml", true);
    Zo2DSImageFile* file = images->GetFile(index);
    return file ? file->GetImage(id) : nullptr;
}

void DrawGem(std::uint32_t id, float x, float y) {
    Zo2DSImage* gem = SampleGem(id);
    if (!gem || !Zo2DSRenderUtil::sInstance) return;
    ZoMatrix4x4 at;
    // Elements 12 and 13 are the matrix's translation. Half the image's width comes off so that x
    // marks the middle: a 32-point gem at x 320 starts at 304.
    at.m[12] = x - gem->mSrcW / 2.0f;
    at.m[13] = y - gem->mSrcW / 2.0f;
    Zo2DSRenderUtil::sInstance->DrawImage(gem, at, ZoColor::White, 1, 0, 0, 0, 0, 0, 0, 0, false);
}

// The sample actor's gems are this many points wide; its top-left corner lies half a gem left of
// and above the middle of the lower half of the screen.
constexpr float kGemSize = 32.0f;

// The sample page's window: it fills each list row as the list shows it. The column list's rows
// read "Row N", the grid's cells "N" and the combo box's entries "Choice N".
class SamplePageWindow : public ZoGUIWindow {
public:
    static ZoGUIWindow* Make() { return new SamplePageWindow(); }

    // mParam1 is the row's index from zero and mParam2 carries the row's control as a pointer, so
    // index 0 in "List" reads "Row 1". Only the row's first label gets the text.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override {
        ZoGUIControl* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
        if (!item || !args.mSender) return;
        const std::string number = std::to_string(args.mParam1 + 1);
        std::string text = number;
        if (args.mSender->mName == "List") text = "Row " + number;
        // The combo box's drop list is known by its class, not by a name. A list that matches
        // neither test keeps the bare number.
        if (ZoIsKindOf<ZoGUIComboBoxDropList>(args.mSender)) text = "Choice " + number;
        for (ZoGUIControl* child : item->mChildren) {
            if (ZoGUILabel* label = ZoDynamicCast<ZoGUILabel>(child)) {
                label->SetTextA(text);
                break;
            }
        }
    }
};

template <class List>
void FillList(ZoGUIWindow* window, const char* name, unsigned long count) {
    if (List* list = ZoDynamicCast<List>(window->RecChildByName(name))) list->AddItem(0, count);
}

}  // namespace

// Only the actor is released here, since the desktop owns the page.
SampleScene::~SampleScene() { ReleaseActor(); }

void SampleScene::Open() {
    mOpen = true;
    // The page and the actor are guarded separately, so a repeated Open makes only what is still
    // missing.
    if (!mSamplePage && ZoGUIDesktop::sInstance) {
        mSamplePage = ZoGUIDesktop::sInstance->AddWindowFromFile(kSamplePage, &SamplePageWindow::Make);
        if (mSamplePage) {
            FillList<ZoGUIListBoxCol>(mSamplePage, "List", 20);
            FillList<ZoGUIListBoxRow>(mSamplePage, "Grid", 12);
            if (ZoGUIComboBox* combo = ZoDynamicCast<ZoGUIComboBox>(mSamplePage->RecChildByName("Combo"))) {
                combo->mDropList->AddItem(0, 5);
            }
            // The camera control shows the back camera, or the front one on a device without it.
            ZoGUICameraManager* cameras = ZoGUICameraManager::sInstance;
            if (ZoGUICamera* camera = ZoDynamicCast<ZoGUICamera>(mSamplePage->RecChildByName("Camera"))) {
                camera->Reset();
                // The front camera is tried only after the back one fails to open.
                if (cameras && !cameras->OpenCamera(ZoGUICameraManager::kEnvBack, true)) {
                    cameras->OpenCamera(ZoGUICameraManager::kEnvFront, true);
                }
            }
            if (ZoGUIControl* page = mSamplePage->RecChildByName("Page")) page->SetShowAnimPlay();
        }
    }
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    if (mActor || !actors) return;
    const std::uint32_t file = actors->GetFileID("Sprite/Actor/", "Gems.xml", true);
    if (file == Zo2DSAssetFileMgr::kInvalidIndex) return;
    mActor = new Zo2DSActorRef(nullptr);
    mActor->SetActor(file, 0);
    // A reference that bound no actor is dropped, so a non-null mActor has an actor to update and
    // draw.
    if (!mActor->GetActor()) {
        ReleaseActor();
        return;
    }
    mActor->Reset();
    mActor->mPlay = true;
}

void SampleScene::Close() {
    mOpen = false;
    ReleaseActor();
    if (mSamplePage && ZoGUIDesktop::sInstance) {
        // The desktop destroys the page at its next update.
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(mSamplePage, ZoGUIMsg::kDelete, 0, 0));
    }
    // Cleared at once, before the desktop acts on the message, so that an Open straight afterwards
    // builds a new page.
    mSamplePage = nullptr;
}

void SampleScene::ReleaseActor() {
    ZoDeleteThis(mActor);
    // Close, the destructor and a failed Open all come here; clearing the pointer keeps a later
    // call from deleting the same actor again.
    mActor = nullptr;
}

void SampleScene::Update(float seconds) {
    if (mActor) mActor->Update(seconds);
}

void SampleScene::Draw() {
    if (!mOpen || !ZoRender::sInstance) return;
    const float w = float(ZoRender::sInstance->GetResolutionW());
    const float h = float(ZoRender::sInstance->GetResolutionH());
    DrawGem(0, w / 2.0f, h / 2.0f);
    if (mActor) {
        // Worked out anew each frame, so it follows the resolution: 640 by 960 gives x 320 - 16 =
        // 304 and y 720 - 16 = 704.
        mActor->LocalTrans = ZoVector3(w / 2.0f - kGemSize / 2.0f, h * 0.75f - kGemSize / 2.0f, 0);
        mActor->mLocalChanged = true;
        mActor->SubRender(ZoMatrix4x4(), Zo2DSTransRef::RParam::Default);
    }
    for (const Finger& finger : mFingers) DrawGem(3, finger.x, finger.y);
}

void SampleScene::DrawAboveUI() {
    if (!mOpen) return;
    // Counted before the font check, so a frame without text counts too.
    ++mFramesDrawn;
    if (!ZoFontImpl::sInstance || !ZoRender::sInstance) return;
    const std::int32_t w = std::int32_t(ZoRender::sInstance->GetResolutionW());
    const ZoFontInfo font(0, 24, 0, 0);
    ZoFontImpl::sInstance->DrawTextA("VeyGame", font, ZoFontDraw::Default, ZoRect(16, 16, w - 16, 64), true, false,
                                     ZoVector2());
}

// Type 2 lifts a finger; every other type moves the finger with that id, or adds it if the id is
// new. Lifting an unknown id changes only the touch record.
void SampleScene::OnTouch(std::uint16_t type, std::uint32_t id, std::int16_t x, std::int16_t y, std::int16_t prevX,
                          std::int16_t prevY) {
    mTouches.push_back({type, id, x, y, prevX, prevY});
    auto finger = std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; });
    if (type == 2) {
        if (finger != mFingers.end()) mFingers.erase(finger);
    } else if (finger != mFingers.end()) {
        finger->x = x;
        finger->y = y;
    } else {
        mFingers.push_back({id, x, y});
    }
}

}  // namespace VeyGame
