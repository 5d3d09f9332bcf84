#include "BaseHttpResovle.h"

#include <memory>
#include <sstream>

#include <json/reader.h>

#include "PayTool.h"
#include "SingalHttpSubject.h"
#include "VqJson.h"

namespace Corvane {
namespace Tally {
namespace IAP {

void BaseHttpResovle::removeFromTable(BaseHttp* http) {
    if (!http || !http->Info) return;
    // Whatever exchange is stored under the key goes, also a later one of the same key.
    SingalHttpSubject::getIntanceHttpSubject()->AllHttpDic.erase(http->Info->RequestKey);
}

void BaseHttpResovle::onReady(BaseHttp* http) {
    Info = http->Info;
    if (Info) SingalHttpSubject::getIntanceHttpSubject()->AllHttpDic[Info->RequestKey] = http;
    onReadyResovle();
    SingalHttpSubject::getIntanceHttpSubject()->notifyReady(this);
}

void BaseHttpResovle::onStart(BaseHttp* http) {
    Info = http->Info;
    onStartResovle();
    SingalHttpSubject::getIntanceHttpSubject()->notifyStart(this);
}

void BaseHttpResovle::onPause(BaseHttp* http) {
    auto keep = shared_from_this();
    removeFromTable(http);
    onPauseResovle();
    SingalHttpSubject::getIntanceHttpSubject()->notifyPause(this);
    mHttp.reset();
}

void BaseHttpResovle::onError(BaseHttp* http) {
    auto keep = shared_from_this();
    Info = http->Info;
    removeFromTable(http);
    onErrorResovle();
    SingalHttpSubject::getIntanceHttpSubject()->notifyError(this);
    mHttp.reset();
}

void BaseHttpResovle::onFinish(BaseHttp* http) {
    auto keep = shared_from_this();
    Info = http->Info;
    content = http->responseData();
    if (!onFinishResovle(content)) {
        const std::string key = Info ? Info->RequestKey : std::string();
        PayTool::singleton()->AppleLog("parse json exception name:reading, reason:reply of " + key +
                                       " not as expected");
        IsEorror = true;
        EorrorCode = kErrorReading;
        EorrorMessage = "parse json exception, protocol changed! request key = " + key;
    }
    removeFromTable(http);
    SingalHttpSubject::getIntanceHttpSubject()->notifyFinish(this);
    mHttp.reset();
}

bool BaseHttpResovle::onFinishResovle(const VqBytes& bytes) {
    mIsJson = VqParseJson(std::string(bytes.begin(), bytes.end()), &mJson);
    if (!mIsJson) return true;
    // Only an object holds the reply's fields.
    if (!mJson.isObject()) return false;
    const Json::Value& change = VqJsonField(mJson, "need_change_key");
    needChaneKey = "0";
    return change.isNull() || VqJsonText(change, &needChaneKey);
}

bool BasePayResovle::onFinishResovle(const VqBytes& bytes) {
    if (bytes.empty()) {
        IsEorror = true;
        EorrorMessage = "服务器错误";
        EorrorCode = -1;
        return true;
    }
    if (!BaseHttpResovle::onFinishResovle(bytes)) return false;
    if (!mIsJson) {
        IsEorror = true;
        EorrorMessage = "系统错误";
        return true;
    }
    long long ret = 0;
    if (!VqJsonInteger(VqJsonField(mJson, "ret"), &ret)) return false;
    if (ret == 0) return ResovleProtocol(mJson);
    IsEorror = true;
    EorrorCode = int(ret);
    const Json::Value& msg = VqJsonField(mJson, "msg");
    EorrorMessage.clear();
    return msg.isNull() || VqJsonText(msg, &EorrorMessage);
}

void VqSendExchange(const std::shared_ptr<BaseHttp>& http, const std::shared_ptr<BaseHttpResovle>& resolver) {
    if (!http || !resolver) return;
    resolver->attach(http);
    http->httpDelegate = resolver.get();
    SingalHttpSubject::getIntanceHttpSubject()->retain(resolver);
    http->connect();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
