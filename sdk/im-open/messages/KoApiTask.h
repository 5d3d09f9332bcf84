#pragma once

#include <memory>

#include "CorvaneRequest.h"
#include "KoApiMessage.h"
#include "MainQueue.h"
#include "Picture.h"

// One preview-picture task of a link message. One task runs at a time: the one that holds the
// process-wide slot, taken when it starts and freed when it is destroyed. A task posted while
// another holds the slot waits and runs after it. Main thread; tasks are held by shared pointers.
class KoApiTask : public std::enable_shared_from_this<KoApiTask> {
public:
    virtual ~KoApiTask();
    // Runs internalMain on the main thread, later.
    void postOnMainThread();
    // Takes the slot and runs main, or waits for the slot when another task holds it.
    void internalMain();
    virtual void main() = 0;
    void cancel() {}

    // The task that holds the slot; null when none.
    static const KoApiTask* CurrentTask();
};

// Shared by the download and upload tasks: the message, its request and the 5-second time-out.
class KoApiPreviewTask : public KoApiTask, public CorvaneRequestDelegate {
public:
    static constexpr double kTimeoutSeconds = 5.0;

    explicit KoApiPreviewTask(const std::shared_ptr<KoApiMessage>& message) : urlMsg(message) {}
    ~KoApiPreviewTask() override;

    // Cancels the request and sends the message as it stands.
    void onTimeout();
    // Sends a link message again (marked as resent by a task) and lets it go; ends the time-out,
    // which releases the task.
    void resendShareMessage();
    using CorvaneRequestDelegate::request;
    void request(CorvaneRequest* request, const CorvaneError& error) override;

    std::shared_ptr<KoApiMessage> urlMsg;
    std::shared_ptr<CorvaneRequest> request_;  // the running request (the name request is the delegate's)

protected:
    void Start(const std::string& url, const std::string& method, const CorvaneParams& params);
    KoApiURLObject* Link() const;

private:
    MainQueue::TimerId mTimeout = 0;
};

// Fetches the preview picture a link names by URL, then sends the message with its bytes.
class KoApiTaskDownloadURLObjectPreviewData : public KoApiPreviewTask {
public:
    using KoApiPreviewTask::KoApiPreviewTask;
    void main() override;
    using KoApiPreviewTask::request;
    void request(CorvaneRequest* request, const std::vector<uint8_t>& raw) override;
};

// Uploads the preview bytes of a link, scaled to fill 140 x 140, and sends the message with the URL
// the service gives back.
class KoApiTaskUploadURLObjectPreviewData : public KoApiPreviewTask {
public:
    static constexpr const char* kUploadPath = "/koconnectopen/upload_share_image";
    using KoApiPreviewTask::KoApiPreviewTask;
    void main() override;
    using KoApiPreviewTask::request;
    void request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) override;
};

// The picture scaled by one ratio so that it covers width x height as far as it is larger, then cut
// to that size around its centre; the picture itself when it fits already. Empty for an empty
// picture or a negative size.
Picture UIImageScaleSizeToFill(const Picture& picture, float width, float height);
