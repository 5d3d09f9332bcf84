#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

#include "CvPlatformUtil.h"
#include "FakePaymentPeer.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"

// Registers the payment session of a player of the platform with the payment-server peer: the
// bridge's tokens, the platform SDK's log-in record (pf and pf key), the peer handing out the pay
// key. True once the SDK has reported the session to the peer.
inline bool RegisterPaymentSession(FakePaymentPeer& peer, std::int32_t platform) {
    VeyGame::CvPlatformUtil* bridge = VeyGame::CvPlatformUtil::GetIns();
    bridge->mAuthData.platform = platform;
    bridge->mAuthData.openId = "open-" + std::to_string(platform);
    bridge->SetToken(VeyGame::kTokenAccess, "access-secret", 1700000000, false);
    bridge->SetToken(VeyGame::kTokenPay, "pay-secret", 1700000000, false);
    LoginRet login;
    login.flag = eFlag_Succ;
    login.platform = platform;
    login.open_id = bridge->mAuthData.openId;
    login.pf = "desktop_m_qq-2001-iap";
    login.pf_key = "pfkey-" + login.open_id;
    JqAuthRecord::SaveLoginRecord(login);
    Json::Value keys;
    keys["keyInfo"]["key"] = "SECRETKEY-16CHRS";
    keys["keyInfo"]["cryptkey"] = "PAYKEY-16-CHARS!";
    keys["keyInfo"]["cryptkeytime"] = "1700000000";
    Json::Value replies(Json::arrayValue);
    replies.append(keys);
    peer.Script("mobile_get_key", replies);
    bridge->RegisterPay();
    return PumpUntil([&] {
        for (const Json::Value& request : peer.Requests()) {
            if (request["key"].asString() == "report_record") return true;
        }
        return false;
    });
}
