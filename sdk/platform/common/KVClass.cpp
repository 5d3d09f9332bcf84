/*
 * Carries a key/value pair to keyed-archive bytes and back, with a JSON object as the step between
 * in both directions.
 */
#include "KVClass.h"

#include "KeyedArchive.h"

KVClass::KVClass(const char* k, const char* v) : key(k ? k : ""), value(v ? v : "") {}

void KVClass::encodeWithCoder(Json::Value* coder) const {
    (*coder)["key"] = key;
    (*coder)["value"] = value;
}

bool KVClass::initWithCoder(const Json::Value& coder) {
    // Both members are tested before either is assigned, so a refused coder leaves the pair as it
    // was.
    if (!coder.isObject() || !coder["key"].isString() || !coder["value"].isString()) return false;
    key = coder["key"].asString();
    value = coder["value"].asString();
    return true;
}

std::vector<uint8_t> KVClass::archive() const {
    Json::Value coder(Json::objectValue);
    encodeWithCoder(&coder);
    return KeyedArchive::archivedDataWithRootObject(coder);
}

bool KVClass::unarchive(const std::vector<uint8_t>& bytes, KVClass* pair) {
    Json::Value coder;
    return KeyedArchive::unarchiveObjectWithData(bytes, &coder) && pair->initWithCoder(coder);
}
