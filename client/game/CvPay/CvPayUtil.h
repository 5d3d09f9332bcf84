#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VeyGame {

// A purchase result as the payment events carry it: code 0 is success.
struct CvPayResult {
    std::int32_t code = 0;
    std::int32_t values[5] = {0, 0, 0, 0, 0};
    std::string text1;
    std::string text2;
};

// The payment bridge's polled observer. Each poll delivers one result the payment SDK stored with
// the platform bridge's observer, in arrival order, with its messages and game events; the SDK's
// thread never shows or posts anything itself. Main thread only.
class CvPayObserver {
public:
    // Kinds of mLastRetType.
    enum : std::int32_t { kRetNone = 0, kRetPay = 1, kRetLoginInvalid = 2, kRetPromotion = 3 };
    // The purchase's loading indicator.
    static constexpr unsigned kPayLoadingId = 77777;

    // Once a frame: a pending result of this observer, then one stored SDK result.
    void OnDataPolling();
    // Delivers the pending result when type differs from it, then records type.
    void SetLastRetType(std::int32_t type);
    void NotifyPayResult();
    void NotifyMpGotResult();

    std::int32_t mLastRetType = kRetNone;
    CvPayResult mPayResult;
    std::int32_t mPromotionError = 0;
    bool mPollMode = true;

private:
    void DeliverStored();
};

// The bridge to the payment SDK: its polled observer, the custom pf text and the promotion fields
// (which nothing fills on this platform). Made on first use and kept for the run.
class CvPayUtil {
public:
    // The bridge, made on first use.
    static CvPayUtil* GetIns();
    // Deletes the bridge; the next GetIns makes a new one.
    static void Release();
    // Whether the bridge has been made.
    static bool Exists();
    ~CvPayUtil();

    // Once a frame, even while the game is halted: the observer's poll.
    void Update(float seconds);
    // The eight "*"-joined fields of the purchase's custom pf.
    std::string GetCustomPf();
    void Clear();
    // The promotion's entry points have no behaviour on this platform.
    void GoPay(int) {}
    void LaunchMp() {}

    CvPayObserver* mObserver;  // owned
    // The top-up promotion the diamond page shows: known, a plain bonus count, top-up amount to
    // bonus amount, and its end as "Y-M-D h-m-s" in local time. Clear empties them.
    bool mPromotionReady = false;
    std::int32_t mPromotionCount = 0;
    std::map<std::int32_t, std::int32_t> mPromotionTable;
    std::string mPromotionEndTime;

    // Frames polled and the last frame time, for the frame entry's checks.
    std::int32_t mUpdateCalls = 0;
    float mLastUpdate = 0.0f;

private:
    CvPayUtil();
};

}  // namespace VeyGame
