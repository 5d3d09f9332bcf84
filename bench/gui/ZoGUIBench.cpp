// One GUI frame (desktop update and draw) of a window of 200 controls (panels holding labels,
// buttons, pictures and progress bars with text in DejaVu Sans, sprite frames and colour fills) on
// the headless GL context, in the steady state where every control replays its recorded pools,
// against the same frame with the text of every caption changed. Both run in one program run; each frame ends with glFinish so that the GL's own work is counted. The counters
// give milliseconds per frame and the share of the 33 ms frame budget, for the whole frame
// (wall time, GL work included), for the main thread's CPU time, and for the toolkit's own update
// and draw calls alone (gui_ms).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <cstdlib>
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
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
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
        ready = true;
    }
    // Cells in turn: a label, a button, a picture and a progress bar.
    ZoGUIControl* Cell(int i, uint32_t frames) {
        const ZoGUIFrameRef frame(frames, uint32_t(i % 4));
        ZoGUILabel* caption = nullptr;
        switch (i % 4) {
            case 0: caption = new ZoGUILabel(); break;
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

}  // namespace
