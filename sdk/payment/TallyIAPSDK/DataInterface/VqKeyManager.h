#pragma once

#include <functional>
#include <memory>
#include <string>

#include <plist/plist.h>

#include "SingalHttpSubject.h"

namespace Corvane {
namespace Tally {
namespace IAP {

class BaseHttpResovle;
class RequestInfo;

// The functions through which the rest of the SDK reaches the keys.
struct VqKeyProcessor {
    // The base key shared with the payment server (the flags are accepted and not needed here).
    std::function<std::string(bool, bool, bool)> getBaseKey;
    std::function<std::string()> getPayKey;
    std::function<std::string()> getSecretKey;
    std::function<std::string()> getKeyTime;
    // A stored piece as text: its first character is a width w, then each group of w decimal
    // digits is the code of one character.
    std::function<std::string(const std::string&)> decode;
};

// Hears about new keys and failed key changes (the pay flow).
class VqKeyChangeObserver {
public:
    virtual void onUpdateSecKey(const std::string& secretKey, const std::string& payKey, const std::string& keyTime,
                                const std::shared_ptr<RequestInfo>& originalRequestInfo, const std::string& offerId,
                                const std::string& openId) = 0;
    virtual void onKeyUpdateError(int code, const std::string& message, const std::shared_ptr<RequestInfo>& requestInfo,
                                  const std::string& offerId, const std::string& openId) = 0;
    virtual void onUpdateKeyNetworkError(int code, BaseHttpResovle* resolve, const std::string& offerId,
                                         const std::string& openId) = 0;

protected:
    ~VqKeyChangeObserver() = default;
};

// The player's session keys: the secret key, the pay key and its key time, held as texts in
// fixed-size buffers, stored per offer id and open id in the owner-only key file
// "VqNewKeyInfo.plist" (the secret key enciphered under the base key, the others under the secret
// key, as the payment server's format has it) and renewed through the change-key command. Keys
// never reach a log. Main thread.
class VqKeyManager final : public HttpControlDelegate {
public:
    static constexpr size_t kPayKeySize = 64;
    static constexpr size_t kSecretKeySize = 64;
    static constexpr size_t kKeyTimeSize = 128;
    static constexpr int kStateLoaded = 4;

    static VqKeyManager* sharedInstance();
    // Tests: forgets the manager and its keys.
    static void releaseInstance();
    ~VqKeyManager();

    const VqKeyProcessor& getProcessor() const { return mProcessor; }
    // The base key: the "VqTallyBaseKey" setting, a text of 16 or 32 characters; empty otherwise.
    static std::string PAY_IAP_BASEKEY();

    VqKeyChangeObserver* observer = nullptr;  // not owned
    bool updating() const { return mUpdating; }
    int state() const { return mState; }

    // Switches to this player's stored keys (nothing for an empty id) and tells the observer.
    void loadKeyByOfferid(const std::string& offerId, const std::string& openId);
    // Starts a key change for reason state (a pay-key change when a secret key is held, else a
    // full one); ignored while a change runs, unless that one is a background refresh (state 4).
    void updateKeyWithRequestInfo(const std::shared_ptr<RequestInfo>& requestInfo, int state);
    // 1: a new pay key; 0: a new secret and pay key; anything else does nothing.
    void updateKeyByKeyType(int keyType);
    void updatePayKey();
    void updateSecretKeyAndPayKey();
    std::shared_ptr<RequestInfo> constructRequestInfo() const;
    void notifyKeyUpdate();

    // Stores the keys of the offer and player in the key file, beside those of others, on the
    // background writer (the keys come at log-in, on the frame's thread, which must not wait for
    // the disk); false when the file cannot be written as far as looking at its folder tells. A
    // write the disk refuses is logged. While a save's write is on its way, the next save and the
    // readers below take the file as that save left it, without waiting; deleting the file waits.
    bool saveKeysToLocalPersistence();
    void readKeysFromLocalPersistence();
    static bool checkOldKeyPersistenceFileExist();
    static bool checkNewKeyPersistenceFileExist();
    static void deleteOldPersistenceFile();
    static void deleteNewPersistenceFile();

    // Replaces the current values (each cut to fit its buffer); an empty text clears one.
    void setSecretKey(const std::string& key);
    void setPayKey(const std::string& key);
    void setKeyTime(const std::string& time);
    void clearKeys();

    void onFinish(BaseHttpResovle* resolver) override;
    void onError(BaseHttpResovle* resolver) override;

private:
    VqKeyManager();
    void initAllKeys();
    void sendChange(int keyType, bool isRetry);
    // The file is unusable: keys cleared and the file deleted.
    void destroyKeys();

    VqKeyProcessor mProcessor;
    char mPayKey[kPayKeySize] = {};
    char mSecretKey[kSecretKeySize] = {};
    char mKeyTime[kKeyTimeSize] = {};
    bool mUpdating = false;
    int mState = kStateLoaded;
    std::string mOfferId;
    std::string mOpenId;
    std::shared_ptr<RequestInfo> mOriginalRequestInfo;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
