/*
 * Carries one image from file to texture across two threads. OnTaskInit copies the path and pixel
 * state, OnTaskExec decodes from those copies into mPixels, and then either OnTaskDone hands the
 * buffer over or OnTaskQuit frees it.
 */
#include "ZoAsyncTextureLoadTask.h"

#include "ZoConfig.h"
#include "ZoImageLoader.h"
#include "ZoPixelBuffer.h"
#include "ZoSourceTexture.h"

ZoAsyncTextureLoadTask::ZoAsyncTextureLoadTask(ZoSourceTexture* texture)
    : mTexture(texture), mPixels(nullptr), mTextureHadPixels(false) {}

ZoAsyncTextureLoadTask::~ZoAsyncTextureLoadTask() {
    ZoDeleteThis(mPixels);
    mPixels = nullptr;
}

void ZoAsyncTextureLoadTask::OnTaskInit() {
    SetDone(false);
    mCancelled = false;
    mPixels = nullptr;
    mPath = mTexture ? mTexture->GetFilePath() : std::string();
    mTextureHadPixels = mTexture && mTexture->GetPixels() != nullptr;
}

void ZoAsyncTextureLoadTask::OnTaskExec() {
    if (mTextureHadPixels || mPath.empty()) {
        return;
    }
    // A nonzero coefficient selects the zooming reader; with neither reader available mPixels
    // stays null.
    if (ZoConfig::mGlobalCoef != 0) {
        mPixels = ZoSourceTexture::ZoomByGlobalCoef(mPath);
    } else if (ZoImageLoader::sInstance) {
        mPixels = ZoImageLoader::sInstance->ReadImageFile(mPath);
    }
}

void ZoAsyncTextureLoadTask::OnTaskDone() {
    ZoPixelBuffer* pixels = mPixels;
    // Cleared before the handover so that the destructor cannot free a buffer the texture has
    // adopted.
    mPixels = nullptr;
    if (!mTexture) {
        ZoDeleteThis(pixels);
        return;
    }
    mTexture->AdoptPixels(pixels);
}

void ZoAsyncTextureLoadTask::OnTaskQuit() {
    ZoDeleteThis(mPixels);
    mPixels = nullptr;
}
