#pragma once

#include <memory>
#include <string>

#include <json/value.h>

#include "BaseHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// Reads one exchange's reply and forwards its events to the subject. Failures travel in it:
// IsEorror, EorrorCode and EorrorMessage.
class BaseHttpResovle : public HttpDelegate, public std::enable_shared_from_this<BaseHttpResovle> {
public:
    static constexpr int kErrorReading = 1000001;

    BaseHttpResovle() = default;
    virtual ~BaseHttpResovle() = default;

    std::shared_ptr<RequestInfo> Info;
    int EorrorCode = 0;
    bool IsEorror = false;
    std::string EorrorMessage;
    std::string needChaneKey;
    VqBytes content;

    // The exchange this resolver reads, held until its final event.
    void attach(std::shared_ptr<BaseHttp> http) { mHttp = std::move(http); }
    BaseHttp* http() const { return mHttp.get(); }

    void onReady(BaseHttp* http) override;
    void onStart(BaseHttp* http) override;
    void onPause(BaseHttp* http) override;
    void onError(BaseHttp* http) override;
    void onFinish(BaseHttp* http) override;

protected:
    virtual void onReadyResovle() {}
    virtual void onStartResovle() {}
    virtual void onPauseResovle() {}
    virtual void onErrorResovle() {}
    // Parses the reply; false is a reading failure (error 1000001). The base reads the JSON and
    // "need_change_key"; mJson holds the reply object afterwards (null when not JSON).
    virtual bool onFinishResovle(const VqBytes& bytes);

    Json::Value mJson;
    bool mIsJson = false;

private:
    void removeFromTable(BaseHttp* http);

    std::shared_ptr<BaseHttp> mHttp;
};

// A payment command's reply: the ret/msg check, then the command's reader on ret 0.
class BasePayResovle : public BaseHttpResovle {
protected:
    bool onFinishResovle(const VqBytes& bytes) override;
    // Reads a successful reply; false is a reading failure.
    virtual bool ResovleProtocol(const Json::Value&) { return true; }
};

// Sends a command: the resolver becomes the exchange's delegate, the frame keeps both until the
// final event, and the exchange connects. Nothing for a missing object.
void VqSendExchange(const std::shared_ptr<BaseHttp>& http, const std::shared_ptr<BaseHttpResovle>& resolver);

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
