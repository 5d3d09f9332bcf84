/*
 * Completes the preview picture of a link message, one task at a time, and then sends the message.
 * A posted task claims gCurrent or joins gWaiting; its main checks the link and calls Start, which
 * opens the request and arms a time-out. An answer, an error or the time-out leads to
 * resendShareMessage, which cancels the timer that holds the task. When the last reference goes,
 * the destructor frees the slot and posts the next task.
 */
#include "KoApiTask.h"

#include <atomic>
#include <cmath>
#include <deque>

#include "CwSettings.h"
#include "KoApi.h"
#include "KoApiLog.h"

namespace {

std::atomic<const KoApiTask*> gCurrent{nullptr};
// Owns the tasks that found the slot taken. It has no lock, so internalMain and the release of a
// task must stay on the main thread.
std::deque<std::shared_ptr<KoApiTask>> gWaiting;

}  // namespace

const KoApiTask* KoApiTask::CurrentTask() { return gCurrent.load(); }

KoApiTask::~KoApiTask() {
    // The exchange succeeds only for the holder, so destroying a task that never got the slot
    // leaves the queue alone.
    const KoApiTask* self = this;
    if (gCurrent.compare_exchange_strong(self, nullptr) && !gWaiting.empty()) {
        // The slot is free again: the task that waited longest runs next.
        std::shared_ptr<KoApiTask> next = gWaiting.front();
        gWaiting.pop_front();
        next->postOnMainThread();
    }
}

void KoApiTask::postOnMainThread() {
    std::shared_ptr<KoApiTask> self = shared_from_this();
    DispatchMainAsync([self]() { self->internalMain(); });
}

void KoApiTask::internalMain() {
    const KoApiTask* none = nullptr;
    if (!gCurrent.compare_exchange_strong(none, this)) {
        // Another task holds the slot: this one waits instead of dropping its message.
        gWaiting.push_back(shared_from_this());
        return;
    }
    std::shared_ptr<KoApiTask> keep = shared_from_this();
    main();
}

// Runs before the base destructor, so the request is detached and cancelled before the slot passes
// to the next task.
KoApiPreviewTask::~KoApiPreviewTask() {
    if (mTimeout) MainQueue::Get()->cancelTimer(mTimeout);
    if (request_) {
        request_->delegate = nullptr;
        request_->cancel();
    }
}

// Null once resendShareMessage has let the message go, so late calls find nothing left to send.
KoApiURLObject* KoApiPreviewTask::Link() const {
    return urlMsg ? dynamic_cast<KoApiURLObject*>(urlMsg->object.get()) : nullptr;
}

void KoApiPreviewTask::Start(const std::string& url, const std::string& method, const CorvaneParams& params) {
    if (request_) {
        request_->delegate = nullptr;
        request_->cancel();
    }
    request_ = CorvaneRequest::getRequestWithParams(params, method, this, url);
    request_->connect();
    // The pending time-out keeps the task alive until the message has been sent.
    std::shared_ptr<KoApiTask> self = shared_from_this();
    mTimeout = MainQueue::Get()->addTimer(static_cast<int64_t>(kTimeoutSeconds * 1e6), 0,
                                          [self]() { static_cast<KoApiPreviewTask*>(self.get())->onTimeout(); });
}

void KoApiPreviewTask::onTimeout() {
    if (request_) {
        request_->delegate = nullptr;
        request_->cancel();
    }
    resendShareMessage();
}

void KoApiPreviewTask::resendShareMessage() {
    // Cancelling the timer can drop the last other reference; without this one, clearing mTimeout
    // would write to a destroyed object.
    std::shared_ptr<KoApiTask> keep = shared_from_this();
    if (Link()) {
        std::shared_ptr<KoApiMessage> message = urlMsg;
        // Let go before sending, so a nested or second call finds no link and cannot send the
        // message twice.
        urlMsg.reset();
        message->setAssociatedTask(true);
        KoApi::sendMessage(message);
    }
    if (mTimeout) MainQueue::Get()->cancelTimer(mTimeout);
    mTimeout = 0;
}

void KoApiPreviewTask::request(CorvaneRequest* request, const CorvaneError& error) {
    (void)request;
    (void)error;
    resendShareMessage();
}

void KoApiTaskDownloadURLObjectPreviewData::main() {
    KoApiURLObject* link = Link();
    if (!link || link->previewImageURL.empty()) return;
    Start(link->previewImageURL, "GET", {});
}

void KoApiTaskDownloadURLObjectPreviewData::request(CorvaneRequest* request, const std::vector<uint8_t>& raw) {
    (void)request;
    std::shared_ptr<KoApiTask> keep = shared_from_this();
    Picture picture;
    if (KoApiURLObject* link = Link()) {
        // Bytes are stored only if they decode as a picture; otherwise the message goes out with
        // the preview it had.
        if (Picture::Decode(raw, &picture)) link->previewImageData = raw;
    }
    resendShareMessage();
}

void KoApiTaskUploadURLObjectPreviewData::main() {
    KoApiURLObject* link = Link();
    if (!link || link->previewImageData.empty()) return;
    Picture picture;
    const std::string host = CwSettings::UploadHost();
    // Decoding is tested first so that picture is filled even without a host. An empty picture
    // below then means bad bytes, while good ones stay in the message.
    if (!Picture::Decode(link->previewImageData, &picture) || host.empty()) {
        if (picture.empty()) link->previewImageData.clear();
        if (host.empty()) KOAPI_LOG("no upload host is set; the preview picture is not uploaded");
        std::shared_ptr<KoApiTask> self = shared_from_this();
        DispatchMainAsync([self]() { static_cast<KoApiPreviewTask*>(self.get())->resendShareMessage(); });
        return;
    }
    std::vector<uint8_t> jpeg;
    UIImageScaleSizeToFill(picture, 140.0f, 140.0f).EncodeJPEG(0.8f, &jpeg);
    Start(host + kUploadPath, "POST", {{"share_image", CorvaneParam::Data(jpeg)}});
}

void KoApiTaskUploadURLObjectPreviewData::request(CorvaneRequest* request, const Json::Value& result,
                                                  const std::vector<uint8_t>& raw) {
    (void)request;
    (void)raw;
    std::shared_ptr<KoApiTask> keep = shared_from_this();
    KoApiURLObject* link = Link();
    // The outer type is tested first because JsonCpp allows a lookup by name only on an object or
    // null.
    if (link && result.isObject() && result["result"].isObject() && result["result"]["url"].isString()) {
        link->previewImageURL = result["result"]["url"].asString();
    }
    resendShareMessage();
}

Picture UIImageScaleSizeToFill(const Picture& picture, float width, float height) {
    if (picture.empty() || width < 0.0f || height < 0.0f) return Picture();
    const float sourceWidth = static_cast<float>(picture.width());
    const float sourceHeight = static_cast<float>(picture.height());
    if (width >= sourceWidth && height >= sourceHeight) return picture;
    // The shorter side sets the ratio: 800 x 600 into 140 x 140 gives 140.01 / 600.01, about
    // 0.2333, so 186 x 140. The added 0.01 keeps rounding from flooring the short side to 139.
    const float ratio = sourceWidth < sourceHeight ? (width + 0.01f) / (sourceWidth + 0.01f)
                                                   : (height + 0.01f) / (sourceHeight + 0.01f);
    Picture scaled = picture;
    if (ratio < 1.0f) {
        scaled = picture.Scaled(static_cast<int32_t>(std::floor(sourceWidth * ratio)),
                                static_cast<int32_t>(std::floor(sourceHeight * ratio)));
    }
    const int32_t canvasWidth = std::min(scaled.width(), static_cast<int32_t>(width));
    const int32_t canvasHeight = std::min(scaled.height(), static_cast<int32_t>(height));
    if (canvasWidth <= 0 || canvasHeight <= 0) return Picture();
    Picture canvas(canvasWidth, canvasHeight);
    // Centres the cut: 186 x 140 loses 23 columns on the left. A 100 x 300 picture has a ratio
    // above 1, so it keeps its scale and is cut to 100 x 140 from row 80.
    const int32_t left = (scaled.width() - canvasWidth) / 2;
    const int32_t top = (scaled.height() - canvasHeight) / 2;
    for (int32_t y = 0; y < canvasHeight; ++y) {
        const uint8_t* from = &scaled.pixels()[(static_cast<size_t>(y + top) * scaled.width() + left) * 4];
        std::copy(from, from + static_cast<size_t>(canvasWidth) * 4,
                  &canvas.pixels()[static_cast<size_t>(y) * canvasWidth * 4]);
    }
    return canvas;
}
