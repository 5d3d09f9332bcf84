#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AsyncSocket.h"
#include "MainQueue.h"
#include "OqsValue.h"

// One conversation with the push server over its own TCP connection: connect, one or two pairs of
// request and reply, close. Socket events, replies and callbacks run on the main queue, which
// drives the socket while the exchange lives. An exchange keeps itself alive from `connect` until
// it is closed. Each reply is whole when as many bytes as its length field says have arrived.
// Connecting, writing and each reply have a time-out (the configuration's); every failure before
// the last reply (no connection, a time-out, a dropped connection, a malformed reply) calls the
// error callback once. The push server's protocol is plain TCP: the token travels in the clear.
class PnOxnsExchange : public AsyncSocketDelegate, public std::enable_shared_from_this<PnOxnsExchange> {
public:
    using Callback = std::function<void()>;

    ~PnOxnsExchange() override;
    PnOxnsExchange(const PnOxnsExchange&) = delete;
    PnOxnsExchange& operator=(const PnOxnsExchange&) = delete;

    // Starts connecting to the copy's host and port; false (after "socket get error: ..." and the
    // error callback) when it cannot even start. Then the first send may follow at once.
    bool connect();
    // Closes the connection and ends the exchange; a second call does nothing.
    void closeSocket();

    void onSocketDidConnectToHost(AsyncSocket* sock, const std::string& host, int port) override;
    void onSocketDidReadData(AsyncSocket* sock, const unsigned char* data, std::size_t len) override;
    void onSocketWillDisconnectWithError(AsyncSocket* sock, int code) override;

    // Exchanges that have not ended yet (tests).
    static int LiveCount();

protected:
    PnOxnsExchange(OqsCopy copy, const char* kind);
    OqsCopy copy() const { return mCopy; }
    const char* logTag() const;

    // Frames the encoded record with the command and writes it; the reply that follows is read
    // with the same tag. A record that does not encode, or a frame over 65535 bytes, fails.
    void writeRequest(const std::optional<std::vector<uint8_t>>& body, uint8_t cmd, int tag);
    // The reply's body when it is whole, at least 17 bytes and answered 0.
    std::optional<std::vector<uint8_t>> openReply(const std::vector<uint8_t>& frame) const;
    // A whole reply frame for the request written with tag.
    virtual void handleReply(int tag, const std::vector<uint8_t>& frame) = 0;
    // The error callback (once) and the end of the exchange.
    void fail(const char* why);
    // The success callback when set, else the error callback; then the end.
    void finish(bool accepted);

    Callback mSuccess;
    Callback mError;

private:
    void Poll();
    void ArmTimer();
    void CancelTimer();

    OqsCopy mCopy;
    const char* mKind;
    std::unique_ptr<AsyncSocket> mSocket;
    std::shared_ptr<PnOxnsExchange> mSelf;  // held while the exchange lives
    bool mStarted = false;
    bool mClosed = false;
    bool mAnswered = false;
    int mReadTag = -1;
    std::vector<uint8_t> mReply;
    MainQueue::TimerId mTimer = 0;
};

// Registers the device token (command 4). On an accepted reply with a success callback the
// registration record (Account, registered, now) is stored and the success callback runs.
class PnOxnsRegister : public PnOxnsExchange {
public:
    explicit PnOxnsRegister(OqsCopy copy = OqsCopy::kApp) : PnOxnsExchange(copy, "register") {}
    std::optional<std::string> Account;
    void setRegistersuccessCallback(Callback callback) { mSuccess = std::move(callback); }
    void setRegisterErrorCallback(Callback callback) { mError = std::move(callback); }
    void send(const std::string& token, uint32_t appID, const std::optional<std::string>& appkey,
              const std::optional<std::string>& account);

protected:
    void handleReply(int tag, const std::vector<uint8_t>& frame) override;
};

// The two-step exchanges: the connection opening request (command 6) first, then their own.
class PnOxnsTwoStep : public PnOxnsExchange {
protected:
    PnOxnsTwoStep(OqsCopy copy, const char* kind) : PnOxnsExchange(copy, kind) {}
    // The connection opening request with the given token.
    void sendOpening(const std::optional<std::string>& token);
    virtual void sendSecond() = 0;
    void handleReply(int tag, const std::vector<uint8_t>& frame) override;
};

// Unregisters (command 5). The token it was given goes into both of its requests.
class PnOxnsUnregister : public PnOxnsTwoStep {
public:
    explicit PnOxnsUnregister(OqsCopy copy = OqsCopy::kApp) : PnOxnsTwoStep(copy, "unregister") {}
    void setUnRegistersuccessCallback(Callback callback) { mSuccess = std::move(callback); }
    void setUnRegisterErrorCallback(Callback callback) { mError = std::move(callback); }
    void send(const std::optional<std::string>& token);

protected:
    void sendSecond() override;

private:
    std::optional<std::string> mToken;
};

// Sets (flag 1) or deletes (flag 2) a tag (command 15).
class PnOxnsTokenTag : public PnOxnsTwoStep {
public:
    explicit PnOxnsTokenTag(OqsCopy copy = OqsCopy::kApp) : PnOxnsTwoStep(copy, "tag") {}
    void setTagsuccessCallback(Callback callback) { mSuccess = std::move(callback); }
    void setTagErrorCallback(Callback callback) { mError = std::move(callback); }
    std::string tag;
    uint8_t flag = 0;
    void send(const std::string& tagText, uint8_t flagValue);

protected:
    void sendSecond() override;
};

// Reports a notification clicked (type 1) or received in the foreground (type 2) (command 16).
class PnOxnsPushClick : public PnOxnsTwoStep {
public:
    explicit PnOxnsPushClick(OqsCopy copy = OqsCopy::kApp) : PnOxnsTwoStep(copy, "click") {}
    void setClicksuccessCallback(Callback callback) { mSuccess = std::move(callback); }
    void setClickErrorCallback(Callback callback) { mError = std::move(callback); }
    uint32_t bid = 0;
    uint32_t ts = 0;
    uint32_t type = 0;
    void send(uint32_t typeValue);

protected:
    void sendSecond() override;
};
