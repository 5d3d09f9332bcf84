#pragma once

#include <memory>
#include <string>

#include "UserImageDownload.h"

class ZoHTTPClient;

// One avatar request, owned by the avatar manager's task list; touched by the main thread only.
struct UserImageTask {
    using CallBack = void (*)(const char* key, int result);

    // 0 waiting, 1 downloading, 2 downloaded (texture pending), 3 finished (removed next update).
    static constexpr int kWaiting = 0;
    static constexpr int kDownloading = 1;
    static constexpr int kDownloaded = 2;
    static constexpr int kFinished = 3;

    static int s_TaskId;

    std::string key;
    std::string url;
    std::string ext;
    int state = kWaiting;
    CallBack callBack = nullptr;
    ZoHTTPClient* client = nullptr;
    int taskId = 0;
    // -1 the normal picture, else the variant of the high-resolution picture.
    int hdFlag = -1;
    int result = 0;
    int contentLength = -1;
    // Shared with the download's worker while it runs.
    std::shared_ptr<UserImageDownload> download;
};
