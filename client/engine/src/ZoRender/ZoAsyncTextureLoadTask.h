#pragma once

#include <string>

#include "ZoAsyncTask.h"

class ZoPixelBuffer;
class ZoSourceTexture;

// Decodes the image file of a source texture on a streaming worker and makes its GL object on the
// main thread. The worker never touches the texture: what it needs is copied when the task starts,
// so a texture destroyed while its file is being decoded is not read afterwards.
class ZoAsyncTextureLoadTask : public ZoAsyncTask {
public:
    // texture is not owned; it holds the task and hands it back before it goes away.
    explicit ZoAsyncTextureLoadTask(ZoSourceTexture* texture);
    // Frees pixels that were decoded but never handed over.
    ~ZoAsyncTextureLoadTask() override;

    void OnTaskInit() override;
    void OnTaskExec() override;
    void OnTaskDone() override;
    void OnTaskQuit() override;

    ZoSourceTexture* mTexture;
    ZoPixelBuffer* mPixels;  // owned until handed to the texture
    std::string mPath;
    // Whether the texture held pixels when the task started; then nothing is decoded.
    bool mTextureHadPixels;
};
