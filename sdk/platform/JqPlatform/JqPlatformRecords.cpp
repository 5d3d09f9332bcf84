/*
 * Decides token expiry and converts wake-up records to and from their JSON dictionary. The writer
 * and the reader must agree on the key names and on pairs numbered from vec0; the reader tolerates
 * missing or wrongly typed values.
 */
#include "JqPlatformRecords.h"

// With an expiration of 100 the token is good at 100 and expired at 101.
bool IsTokenExpired(const TokenRet& token, int64_t nowSeconds) {
    return token.value.empty() || token.expiration < nowSeconds;
}

Json::Value WakeupRetToDictionary(const WakeupRet& wakeup) {
    Json::Value out(Json::objectValue);
    out["flag"] = wakeup.flag;
    out["platform"] = wakeup.platform;
    out["media_tag_name"] = wakeup.media_tag_name;
    out["open_id"] = wakeup.open_id;
    out["desc"] = wakeup.desc;
    out["lang"] = wakeup.lang;
    out["country"] = wakeup.country;
    out["messageExt"] = wakeup.messageExt;
    out["vector_num"] = int32_t(wakeup.extInfo.size());
    for (size_t i = 0; i < wakeup.extInfo.size(); ++i) {
        Json::Value pair(Json::objectValue);
        pair["key"] = wakeup.extInfo[i].key;
        pair["value"] = wakeup.extInfo[i].value;
        out["vec" + std::to_string(i)] = pair;
    }
    return out;
}

namespace {

std::string Text(const Json::Value& dictionary, const char* key) {
    const Json::Value& value = dictionary[key];
    // The type test keeps a stored number from being converted to text; a missing key reads as
    // null and also gives an empty string.
    return value.isString() ? value.asString() : std::string();
}

int32_t Number(const Json::Value& dictionary, const char* key, int32_t fallback) {
    const Json::Value& value = dictionary[key];
    // The isInt test also turns away integers beyond the int range, on which asInt would throw.
    return value.isInt() ? value.asInt() : fallback;
}

}  // namespace

WakeupRet WakeupRetFromDictionary(const Json::Value& dictionary) {
    WakeupRet out;
    if (!dictionary.isObject()) return out;
    out.flag = Number(dictionary, "flag", out.flag);
    out.platform = Number(dictionary, "platform", out.platform);
    out.media_tag_name = Text(dictionary, "media_tag_name");
    out.open_id = Text(dictionary, "open_id");
    out.desc = Text(dictionary, "desc");
    out.lang = Text(dictionary, "lang");
    out.country = Text(dictionary, "country");
    out.messageExt = Text(dictionary, "messageExt");
    // The count cannot exceed the entries actually there.
    int32_t count = Number(dictionary, "vector_num", 0);
    // size() counts the nine fixed keys too, so this is only an upper bound. With two pairs the
    // size is 11: a damaged count of 1000 drops to 11, and the absent vec2 to vec10 are skipped
    // below. A negative count reads no pairs.
    if (count > int32_t(dictionary.size())) count = int32_t(dictionary.size());
    for (int32_t i = 0; i < count; ++i) {
        const Json::Value& pair = dictionary["vec" + std::to_string(i)];
        if (!pair.isObject()) continue;  // a damaged entry is skipped, the rest kept
        out.extInfo.push_back(KVPair{Text(pair, "key"), Text(pair, "value")});
    }
    return out;
}
