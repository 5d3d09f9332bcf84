#include "PhotoCreator.h"

#include <algorithm>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "JpegWriter.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"
#include "ZoDefaultShaders.h"
#include "ZoRender.h"
#include "ZoRenderPostProcessing.h"
#include "ZoShader.h"
#include "ZoShaderProgram.h"

namespace VeyGame {
namespace {

constexpr int kPhotoCapacity = 10240;
constexpr int kEncodeCapacity = 102400;
constexpr float kMaxTarget = 1024.0f;
// Rows of the target read back at once for the encoder.
constexpr int kReadBandRows = 64;

float PowerOfTwoAtLeast(float value) {
    float p = 1.0f;
    while (p < value && p < kMaxTarget) {
        p *= 2.0f;
    }
    return std::min(p, kMaxTarget);
}

}  // namespace

PhotoCreator* PhotoCreator::sInstance = nullptr;

void PhotoCreator::Init() {
    if (sInstance == nullptr) {
        sInstance = new PhotoCreator();
    }
}

void PhotoCreator::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

PhotoCreator::PhotoCreator()
    : mScale(ComputeScale(ZoConfig::mGUIDesktop.x, ZoConfig::mGUIDesktop.y)), mPhoto(kPhotoCapacity, kPhotoCapacity) {}

PhotoCreator::~PhotoCreator() { ReleaseProcessor(); }

float PhotoCreator::ComputeScale(float width, float height) {
    const float pw = PowerOfTwoAtLeast(width);
    const float ph = PowerOfTwoAtLeast(height);
    if (width <= pw && height <= ph) {
        return 1.0f;
    }
    float scale = pw / width;
    if (height * scale > kMaxTarget) {
        scale = ph / height;
    }
    return scale;
}

void PhotoCreator::CreateProcessor() {
    if (mProcessor != nullptr) {
        return;
    }
    // The photo's texts are those of one of the batch's programs: that program serves (the driver
    // holds about a megabyte for each linked program). Other texts link through the batch's program
    // store, from its stored binary when it holds one.
    std::string pixelText;
    ZoShader::TextFromFile("Shader/DefaultPS.shader", &pixelText);
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    mProgram = step ? step->ProgramOfTexts(DefaultVS, pixelText.c_str()) : nullptr;
    mOwnsProgram = mProgram == nullptr;
    if (mOwnsProgram) mProgram = Zo2DSRenderStep::LinkProgram(DefaultVS, pixelText.c_str());
    const auto width = static_cast<uint32_t>(ZoConfig::mGUIDesktop.x * mScale);
    const auto height = static_cast<uint32_t>(ZoConfig::mGUIDesktop.y * mScale);
    // The target and its depth buffer (6 MB at 1024 x 1024) are held for the one frame of the photo,
    // which a page takes as it opens: the heap's free pages, which the page's building left (8 MB at
    // the round's result), go back to the system first, so that the photo is not added to them.
    ZoRender::ReturnFreeHeap();
    mProcessor = new ZoRenderPostProcessing(mProgram, width, height, nullptr, nullptr, nullptr, nullptr);
}

void PhotoCreator::ReleaseProcessor() {
    ZoDeleteThis(mProcessor);
    mProcessor = nullptr;
    if (mOwnsProgram) ZoDeleteThis(mProgram);
    mProgram = nullptr;
    mOwnsProgram = false;
}

void PhotoCreator::Begin() {
    CreateProcessor();
    mProcessor->Begin();
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (step == nullptr) {
        return;
    }
    mSavedTranslation = step->GetEntryLocalT();
    mSavedScale = step->GetEntryWorldS();
    step->SetEntryLocalT(ZoVector3(mOffset.x, mOffset.y - ZoConfig::mGUIDesktop.y, mOffset.z));
    step->SetEntryWorldS(ZoVector3(mSavedScale.x, -mSavedScale.y, mSavedScale.z));
}

void PhotoCreator::End(const ZoRect& region) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (mProcessor != nullptr) {
        if (step != nullptr) {
            step->RenderImmediate();
        }
        ExtractData(GetRealRT(region));
        mProcessor->End();
    }
    if (step != nullptr) {
        step->SetEntryLocalT(mSavedTranslation);
        step->SetEntryWorldS(mSavedScale);
    }
}

ZoRect PhotoCreator::GetRealRT(const ZoRect& region) const {
    const int w = static_cast<int>(ZoConfig::mGUIDesktop.x);
    const int h = static_cast<int>(ZoConfig::mGUIDesktop.y);
    if (region.right < 0 || region.left > w || region.bottom < 0 || region.top > h) {
        return ZoRect();
    }
    const ZoRect clipped(std::max(region.left, 0), std::max(region.top, 0), std::min(region.right, w),
                         std::min(region.bottom, h));
    const auto left = static_cast<int>(static_cast<unsigned>(mScale * static_cast<float>(clipped.left)));
    const auto top = static_cast<int>(static_cast<unsigned>(mScale * static_cast<float>(clipped.top)));
    const auto width =
        static_cast<int>(static_cast<unsigned>(mScale * static_cast<float>(std::max(clipped.Width(), 0))));
    const auto height =
        static_cast<int>(static_cast<unsigned>(mScale * static_cast<float>(std::max(clipped.Height(), 0))));
    return ZoRect(left, top, left + width, top + height);
}

void PhotoCreator::ExtractData(const ZoRect& region) {
    mPhoto.Reset(kEncodeCapacity);
    const int width = region.Width();
    const int height = region.Height();
    if (width <= 0 || height <= 0) {
        return;
    }
    // Read a band of rows at a time as the encoder asks for them: a whole region's pixels would take
    // megabytes beside the target. The scene was drawn upside down, so the target's first row is the
    // region's top.
    const int bandRows = std::min(height, kReadBandRows);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(bandRows));
    int bandTop = 0;
    int bandCount = 0;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    WriteJpegRows(
        width, height, mQuality,
        [&](int y) {
            if (y >= bandTop + bandCount) {
                bandTop = y;
                bandCount = std::min(bandRows, height - y);
                glReadPixels(region.left, region.top + bandTop, width, bandCount, GL_RGBA, GL_UNSIGNED_BYTE,
                             band.data());
            }
            return band.data() + static_cast<std::size_t>(y - bandTop) * stride;
        },
        mPhoto);
}

}  // namespace VeyGame
