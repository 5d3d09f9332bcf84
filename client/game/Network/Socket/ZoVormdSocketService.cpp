/*
 * Adds to the session the listeners and stored log-in data that do not depend on framing. ReqAuth
 * copies its arguments and logs in; success and failure then go to mCallBack, and session errors
 * also go to the error listeners. Slots handed in are owned here and deleted by RemoveSlotsOf or
 * the destructor, while mCallBack stays the caller's.
 */
#include "ZoVormdSocketService.h"

#include <algorithm>
#include <cstring>

ZoVormdSocketService::ZoVormdSocketService() : mBodyBuf(new unsigned char[kBodyBufSize]) {}

ZoVormdSocketService::~ZoVormdSocketService() {
    delete[] mBodyBuf;
    for (ErrorSlot* slot : mErrorNotifications) delete slot;
    for (auto& entry : mNotifications) {
        for (NotifySlot* slot : entry.second) delete slot;
    }
}

void ZoVormdSocketService::Update(float dt) { ZoSocketService::Update(dt); }

void ZoVormdSocketService::OnAuthSuccess() {
    ZoSocketService::OnAuthSuccess();
    // Unlike HandleError, this does not look at mAutoAuth, so the callback hears of an automatic
    // success too.
    if (mCallBack) mCallBack->OnAuthSuccess();
}

void ZoVormdSocketService::OnAuthFailed() { ZoSocketService::OnAuthFailed(); }

void ZoVormdSocketService::HandleError(int code) {
    // Tested before the base closes the session, while mAuthState still describes the attempt that
    // failed.
    if (mAuthState == 1 && !mAutoAuth && mCallBack) mCallBack->OnAuthFailed(code, nullptr);
    ZoSocketService::HandleError(code);
    PostErrorNotification(code, nullptr);
}

bool ZoVormdSocketService::IsValidSequenceID(unsigned) { return true; }

void ZoVormdSocketService::ReqAuth(unsigned uin, unsigned value, int len, char* data, char* ext, int extLen) {
    mAuthUin = uin;
    mAuthValue = value;
    // Clamped to the buffer: a len of 2000 stores 1024 bytes, a negative one stores none.
    mAuthDataLen = std::max(0, std::min(len, static_cast<int>(sizeof(mAuthData))));
    if (data && mAuthDataLen > 0)
        std::memcpy(mAuthData, data, static_cast<std::size_t>(mAuthDataLen));
    else
        mAuthDataLen = 0;
    // Cleared first, so the bytes past a short ext are zero; mAuthData gets no such clearing and
    // counts only up to mAuthDataLen.
    std::memset(mAuthExt, 0, sizeof(mAuthExt));
    mAuthExtLen = 0;
    if (ext) {
        mAuthExtLen = std::max(0, std::min(extLen, static_cast<int>(sizeof(mAuthExt))));
        std::memcpy(mAuthExt, ext, static_cast<std::size_t>(mAuthExtLen));
    }
    // HandleError reports to mCallBack only while this is false, so the attempt is marked before
    // it can fail.
    mAutoAuth = false;
    Login();
}

void ZoVormdSocketService::AddErrorNotification(ErrorSlot* slot) {
    // Null is never stored, so the loops over slots call through them unchecked.
    if (slot) mErrorNotifications.push_back(slot);
}

void ZoVormdSocketService::AddNotification(unsigned cmd, NotifySlot* slot) {
    if (slot) mNotifications[cmd].push_back(slot);
}

void ZoVormdSocketService::RemoveSlotsOf(const void* owner) {
    for (auto& entry : mNotifications) {
        std::vector<NotifySlot*>& slots = entry.second;
        for (auto it = slots.begin(); it != slots.end();) {
            if ((*it)->GetThis() == owner) {
                delete *it;
                // erase returns the following slot, so the iterator advances by hand only past
                // slots that stay.
                it = slots.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = mErrorNotifications.begin(); it != mErrorNotifications.end();) {
        if ((*it)->GetThis() == owner) {
            delete *it;
            it = mErrorNotifications.erase(it);
        } else {
            ++it;
        }
    }
    ForgetRequestsOf(owner);
}

void ZoVormdSocketService::PostNotification(unsigned cmd, unsigned char* body, unsigned len) {
    // Indexed and re-read after every call: a listener may register more listeners.
    for (std::size_t i = 0;; ++i) {
        auto found = mNotifications.find(cmd);
        if (found == mNotifications.end() || i >= found->second.size()) return;
        found->second[i]->Invoke(cmd, body, len);
    }
}

void ZoVormdSocketService::PostErrorNotification(int code, const char* text) {
    for (std::size_t i = 0; i < mErrorNotifications.size(); ++i) mErrorNotifications[i]->Invoke(code, text);
}

void ZoVormdSocketService::UpdateSTSigFailed(int code) { RemoveAllRequest(code, false); }
