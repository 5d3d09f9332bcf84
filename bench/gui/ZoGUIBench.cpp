// One GUI frame (desktop update and draw) of a window of 200 controls (panels holding labels,
// buttons, pictures and progress bars with text in DejaVu Sans, sprite frames and colour fills) on
// the headless GL context, in the steady state where every control replays its recorded pools,
// against the same frame with the text of every caption changed. Both run in one program run; each frame ends with
// glFinish so that the GL's own work is counted. The counters give milliseconds per frame and the share of the 33 ms
// frame budget, for the whole frame (wall time, GL work included), for the main thread's CPU time, and for the
// toolkit's own update and draw calls alone (gui_ms). A second page of about 200 controls, a scroll panel of groups and
// a column list the page fills as rows come into view, both scrolled every frame, is measured in the same run, as is
// the column list alone (ZoGUIListBench.cpp).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "TextureManager.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILib.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIScrollable.h"
#include "ZoGUIWindow.h"
#include "ZoRender.h"
#include "ZoTestGLContext.h"
#include "ubxFile.h"

namespace {

constexpr int32_t kViewWidth = 640;
constexpr int32_t kViewHeight = 960;
constexpr int kGroups = 20;
constexpr int kCells = 9;  // 20 groups of a panel and 9 cells: 200 controls in the window
constexpr double kBudgetMS = 33.0;

void Place(ZoGUIControl* p, float x, float y, float w, float h) {
    p->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    p->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    p->mClientSZ = p->mRenderSZ;
}

ZoGUIPanel* Panel(float x, float y, float w, float h, const ZoColor& color) {
    ZoGUIPanel* p = new ZoGUIPanel();
    p->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    p->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    p->mClientSZ = p->mRenderSZ;
    p->mColor = color;
    p->mDrawColor = true;
    return p;
}

constexpr int kScrollGroups = 15;

// Fills each row as its list shows it, as a game page does.
class RowFiller : public ZoGUIWindow {
public:
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override {
        ZoGUIControl* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
        if (!row) return;
        for (ZoGUIControl* child : row->mChildren) {
            if (ZoGUILabel* label = ZoDynamicCast<ZoGUILabel>(child))
                label->SetTextA("Row " + std::to_string(args.mParam1));
        }
    }
};

// Controls in the tree below control (not counting it).
int CountControls(const ZoGUIControl* control) {
    int n = 0;
    for (const ZoGUIControl* child : control->mChildren) n += 1 + CountControls(child);
    return n;
}

// The renderer, the sprite library over the sample set and a desktop holding the window.
struct Scene {
    ZoTestGLContext gl;
    ZoGUIWindow* window = nullptr;
    std::vector<ZoGUILabel*> captions;
    int controls = 0;
    bool ready = false;

    Scene() {
        if (!gl.Create(kViewWidth, kViewHeight)) {
            std::fprintf(stderr, "no GL context: %s\n", gl.GetError().c_str());
            return;
        }
        if (chdir(VEYGAME_RESOURCES_DIR) != 0) {
            std::fprintf(stderr, "no resources folder\n");
            return;
        }
        ubxFileInit();
        ZoConfig::mGUIDesktop = ZoVector2(kViewWidth, kViewHeight);
        ZoConfig::mOriDesktop = ZoConfig::mGUIDesktop;
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(kViewWidth);
        ZoRender::sInstance->SetResolutionH(kViewHeight);
        Zo2DSLib::Init();
        TextureManager::Init();
        ZoConfig::mSysFontVec = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        ZoFTDraw::Init();
        ZoGUIDesktop::Init();
        const uint32_t frames = Zo2DSFrameFileMgr::sInstance->GetFileID("Sprite/Frame/", "Gems.xml", true);
        window = new ZoGUIWindow();
        window->mRenderSZ = ZoGUIUnitVec2(0, kViewWidth, 0, kViewHeight);
        ZoGUIDesktop::sInstance->AddChild(window, true);
        for (int g = 0; g < kGroups; ++g) {
            const float gx = float(20 + (g % 4) * 150);
            const float gy = float(20 + (g / 4) * 180);
            ZoGUIPanel* group = Panel(gx, gy, 140, 170, ZoColor(0.3f + 0.03f * float(g), 0.4f, 0.6f, 1));
            group->SetBackFrame(ZoGUIFrameRef(frames, 3));
            window->AddChild(group, true);
            ++controls;
            for (int i = 0; i < kCells; ++i) {
                ZoGUIControl* cell = Cell(i, frames);
                Place(cell, float(5 + (i % 3) * 45), float(5 + (i / 3) * 55), 40, 50);
                cell->mColor = ZoColor(1, 1, 1, 0.9f);
                group->AddChild(cell, true);
                ++controls;
            }
        }
        MakeScrollPage(frames);
        scrollPage->mVisible = false;
        ready = true;
    }
    // Cells in turn: a label, a button, a picture and a progress bar.
    ZoGUIControl* Cell(int i, uint32_t frames) {
        const ZoGUIFrameRef frame(frames, uint32_t(i % 4));
        ZoGUILabel* caption = nullptr;
        switch (i % 4) {
            case 0:
                caption = new ZoGUILabel();
                break;
            case 1: {
                ZoGUIButton* button = new ZoGUIButton();
                button->SetBackFrame(frame);
                button->SetDownFrame(ZoGUIFrameRef(frames, 2));
                caption = button;
                break;
            }
            case 2: {
                ZoGUIPicture* picture = new ZoGUIPicture();
                picture->SetBackFrame(frame);
                picture->mDrawAlign = 1;
                return picture;
            }
            default: {
                ZoGUIProgressBar* bar = new ZoGUIProgressBar();
                bar->SetBackFrame(frame);
                bar->SetProgress(0.6f);
                caption = bar;
                break;
            }
        }
        caption->mTextFontUnit = ZoGUIUnit(0.0f, 14.0f);
        caption->mTextAlign = 4;
        caption->SetTextA("x" + std::to_string(i));
        captions.push_back(caption);
        return caption;
    }

    // The scrolling page, made on first use and hidden while the other page is measured.
    ZoGUIWindow* scrollPage = nullptr;
    ZoGUIScrollPanel* scroll = nullptr;
    ZoGUIListBoxCol* list = nullptr;
    std::unique_ptr<ZoGUIListBoxAdvItem> rowTemplate;

    void MakeScrollPage(uint32_t frames) {
        scrollPage = new RowFiller();
        scrollPage->mRenderSZ = ZoGUIUnitVec2(0, kViewWidth, 0, kViewHeight);
        ZoGUIDesktop::sInstance->AddChild(scrollPage, true);
        // Rows are cloned from their template through the control factory.
        ZoGUILib::RegisterClasses();
        // A panel of 15 groups (a panel and 9 cells each) stacked two by two, 1440 pixels high.
        // Its captions are not the first page's: that page's text benchmark leaves them alone.
        const size_t firstPageCaptions = captions.size();
        scroll = new ZoGUIScrollPanel();
        Place(scroll, 10, 20, 300, 900);
        scrollPage->AddChild(scroll, true);
        for (int g = 0; g < kScrollGroups; ++g) {
            ZoGUIPanel* group = Panel(float(5 + (g % 2) * 145), float(5 + (g / 2) * 180), 140, 170,
                                      ZoColor(0.3f + 0.03f * float(g), 0.5f, 0.4f, 1));
            group->SetBackFrame(ZoGUIFrameRef(frames, 3));
            scroll->AddChild(group, true);
            for (int i = 0; i < kCells; ++i) {
                ZoGUIControl* cell = Cell(i, frames);
                Place(cell, float(5 + (i % 3) * 45), float(5 + (i / 3) * 55), 40, 50);
                group->AddChild(cell, true);
            }
        }
        captions.resize(firstPageCaptions);
        // A column list of 1,000 rows of 80 pixels: a label, a picture and a progress bar each.
        rowTemplate.reset(new ZoGUIListBoxAdvItem());
        Place(rowTemplate.get(), 0, 0, 300, 80);
        rowTemplate->mColor = ZoColor(0.2f, 0.2f, 0.3f, 1);
        rowTemplate->mDrawColor = true;
        ZoGUILabel* text = new ZoGUILabel();
        Place(text, 10, 10, 160, 60);
        text->mTextFontUnit = ZoGUIUnit(0.0f, 18.0f);
        text->mTextAlign = 3;
        rowTemplate->AddChild(text, true);
        ZoGUIPicture* gem = new ZoGUIPicture();
        Place(gem, 180, 10, 60, 60);
        gem->SetBackFrame(ZoGUIFrameRef(frames, 1));
        gem->mDrawAlign = 1;
        rowTemplate->AddChild(gem, true);
        ZoGUIProgressBar* bar = new ZoGUIProgressBar();
        Place(bar, 250, 30, 45, 20);
        bar->SetBackFrame(ZoGUIFrameRef(frames, 0));
        bar->SetProgress(0.5f);
        rowTemplate->AddChild(bar, true);
        list = new ZoGUIListBoxCol();
        Place(list, 320, 20, 300, 900);
        list->mVertGrap = 4;
        list->mItemTemplateCtrl = rowTemplate.get();
        scrollPage->AddChild(list, true);
        list->AddItem(0, 1000);
    }

    ~Scene() {
        if (ready) {
            ZoGUIDesktop::ShutDown();
            ZoFTDraw::ShutDown();
            TextureManager::ShutDown();
            Zo2DSLib::ShutDown();
            ZoRender::ShutDown();
        }
    }

    // Milliseconds spent in the desktop's Update and Render (the toolkit's own work, before the
    // batch is flushed to GL), summed over frames.
    double guiMS = 0.0;

    void Frame() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const auto start = std::chrono::steady_clock::now();
        ZoGUIDesktop::sInstance->Update(1.0f / 30.0f);
        ZoGUIDesktop::sInstance->Render();
        guiMS += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Zo2DSRenderStep::sInstance->RenderImmediate();
        glFinish();
    }
};

Scene& GetScene() {
    static Scene scene;
    return scene;
}

double ThreadCPUSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Wall and main-thread CPU time of the measured frames.
struct Meter {
    explicit Meter(Scene& scene) : guiStart(scene.guiMS) {}

    double guiStart;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double cpuStart = ThreadCPUSeconds();

    void Report(benchmark::State& state, const Scene& scene) const {
        const double frames = double(state.iterations());
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = (ThreadCPUSeconds() - cpuStart) * 1e3;
        state.counters["controls"] = double(scene.controls);
        state.counters["ms_per_frame"] = wall / frames;
        state.counters["budget_share_pct"] = 100.0 * wall / frames / kBudgetMS;
        state.counters["main_cpu_ms"] = cpu / frames;
        state.counters["main_cpu_share_pct"] = 100.0 * cpu / frames / kBudgetMS;
        state.counters["gui_ms"] = (scene.guiMS - guiStart) / frames;
        state.counters["gui_share_pct"] = 100.0 * (scene.guiMS - guiStart) / frames / kBudgetMS;
    }
};

// Argument 0: the steady state, every control replaying its pools. Argument 1: the text of every
// caption (labels, buttons, progress bars) changed each frame.
void BM_GUIFrame(benchmark::State& state) {
    Scene& scene = GetScene();
    if (!scene.ready) {
        state.SkipWithError("no scene");
        return;
    }
    const bool textsChange = state.range(0) != 0;
    // Textures load on first use: a few frames settle the pools before measuring.
    for (int i = 0; i < 3; ++i) scene.Frame();
    const Meter meter(scene);
    int64_t frame = 0;
    for (auto _ : state) {
        if (textsChange) {
            const std::string text = std::to_string(++frame);
            for (ZoGUILabel* caption : scene.captions) caption->SetTextA(text);
        }
        scene.Frame();
    }
    meter.Report(state, scene);
}
BENCHMARK(BM_GUIFrame)->ArgName("texts_change")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Moves value by *step within [0, max], turning at the ends.
long Bounce(long value, long max, long* step) {
    long next = value + *step;
    if (next < 0 || next > max) {
        *step = -*step;
        next = value + *step;
    }
    return next < 0 ? 0 : next;
}

// The scrolling page: the scroll panel and the list each move 7 pixels every frame, up and down
// their whole ranges; rows coming into view are recycled and re-texted.
void BM_GUIScrollPage(benchmark::State& state) {
    Scene& scene = GetScene();
    if (!scene.ready) {
        state.SkipWithError("no scene");
        return;
    }
    scene.window->mVisible = false;
    scene.scrollPage->mVisible = true;
    for (int i = 0; i < 3; ++i) scene.Frame();
    const Meter meter(scene);
    long scrollStep = 7;
    long listStep = 7;
    for (auto _ : state) {
        scene.scroll->SetVScrollValue(Bounce(scene.scroll->mVScrollValue, scene.scroll->mVMaxScrollValue, &scrollStep));
        scene.list->SetVScrollValue(Bounce(scene.list->mVScrollValue, scene.list->mVMaxScrollValue, &listStep));
        scene.Frame();
    }
    meter.Report(state, scene);
    state.counters["controls"] = double(CountControls(scene.scrollPage));
    state.counters["list_rows"] = double(scene.list->mItemPool.size());
    state.counters["scroll_range"] = double(scene.scroll->mVMaxScrollValue);
    scene.scrollPage->mVisible = false;
    scene.window->mVisible = true;
}
BENCHMARK(BM_GUIScrollPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
