// A column list of 300 x 480 pixels with 100-pixel rows scrolled by 7 pixels every frame (up and
// down its whole range), with 100 and with 10,000 items, in one program run: only the rows in view
// own a control, so the cost per frame should follow the view, not the item count (a ratio near
// 1). The frame is the desktop's update; the list raises ListBoxItemShow for every row it recycles.
#include <memory>

#include <benchmark/benchmark.h>

#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIListBox.h"
#include "ZoGUIWindow.h"

namespace {

void Place(ZoGUIControl* c, float x, float y, float w, float h) {
    c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    c->mClientSZ = c->mRenderSZ;
    c->RecalcRecur();
}

void BM_ColumnListScroll(benchmark::State& state) {
    ZoConfig::mGUIDesktop = ZoVector2(640, 960);
    ZoConfig::mOriDesktop = ZoConfig::mGUIDesktop;
    ZoGUIControl::AddControlFactory("ZoGUIListBoxAdvItem", &ZoGUIListBoxAdvItem::NewControl);
    ZoGUIDesktop::Init();
    {
        std::unique_ptr<ZoGUIListBoxAdvItem> row(new ZoGUIListBoxAdvItem());
        Place(row.get(), 0, 0, 300, 100);
        ZoGUIWindow* window = new ZoGUIWindow();
        Place(window, 0, 0, 640, 960);
        ZoGUIDesktop::sInstance->AddChild(window, true);
        ZoGUIListBoxCol* list = new ZoGUIListBoxCol();
        Place(list, 20, 20, 300, 480);
        list->mItemTemplateCtrl = row.get();
        window->AddChild(list, true);
        list->AddItem(0, static_cast<unsigned long>(state.range(0)));
        long step = 7;
        for (auto _ : state) {
            long next = list->mVScrollValue + step;
            if (next < 0 || next > list->mVMaxScrollValue) {
                step = -step;
                next = list->mVScrollValue + step;
            }
            list->SetVScrollValue(next);
            ZoGUIDesktop::sInstance->Update(0.033f);
        }
        state.counters["rows"] = double(list->mItemPool.size());
    }
    ZoGUIDesktop::ShutDown();
}

}  // namespace

BENCHMARK(BM_ColumnListScroll)->ArgName("items")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
