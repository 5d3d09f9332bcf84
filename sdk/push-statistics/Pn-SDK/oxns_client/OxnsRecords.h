#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PnOqsObject.h"

// The records of the push protocol, one definition for both copies of the push client: Base is
// PnOqsObjectV2 (the app's records, "Pn" names) or PnqOqsObjectV2 (the platform SDK's, "Pnq"
// names). Each class states its field declarations once; the platform copy leaves out the fields
// its server never had. Type names ("Oxns_CLIENT_PROTOCOL.<name>") are the same in both copies.

// One field declaration; "$" in it stands for the copy's class prefix.
struct OxnsField {
    const char* declaration;
    const char* typeCode;
    bool appOnly;  // not declared by the platform copy
};

// The declarations of one copy, prefix filled in.
std::vector<OqsFieldDeclaration> OxnsFields(OqsCopy copy, const std::vector<OxnsField>& fields);

// Registers record class T under its copy's name.
template <class T>
const OqsClassInfo* OxnsRegisterClass(OqsCopy copy, const char* name, const std::vector<OxnsField>& fields,
                                      const std::vector<const OqsClassInfo* (*)()>& loads) {
    OqsClassInfo info;
    info.name = std::string(copy == OqsCopy::kApp ? "Pn" : "Pnq") + name;
    info.oqsType = std::string("Oxns_CLIENT_PROTOCOL.") + name;
    info.copy = copy;
    info.make = []() -> std::shared_ptr<PnOqsObject> { return std::make_shared<T>(); };
    info.fields = OxnsFields(copy, fields);
    return OqsRegisterClass(std::move(info), loads);
}

// The records of a list field.
template <class T>
std::vector<std::shared_ptr<T>> OxnsRecords(const OqsValue& list) {
    std::vector<std::shared_ptr<T>> records;
    for (const OqsValue& item : list.list()) {
        if (auto record = std::dynamic_pointer_cast<T>(item.record())) records.push_back(record);
    }
    return records;
}

template <class T>
OqsValue OxnsList(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<OqsValue> items;
    for (const auto& record : records) items.push_back(OqsValue::Record(record));
    return OqsValue::List(items);
}

template <class Base>
class AppInfoT;
template <class Base>
class DeviceInfoT;
template <class Base>
class MutableInfoT;
template <class Base>
class UnregInfoT;
template <class Base>
class OxnsRegisterReqT;
template <class Base>
class OxnsUnregisterReqT;
template <class Base>
class OxnsTokenTagReqT;
template <class Base>
class OxnsClickClientReportT;
template <class Base>
class OxnsPushClickReqT;
template <class Base>
class OxnsPushClientReportT;
template <class Base>
class OxnsPushMsgT;
template <class Base>
class OxnsReconnectReqT;
template <class Base>
class OxnsReconnectRspT;

inline const std::vector<OxnsField> kAppInfoFields = {
    {"oqsv2_p_0_r_accessId", "I", false},
    {"oqsv2_p_1_r_accessKey", "@\"NSString\"", false},
    {"oqsv2_p_2_r_appCert", "@\"NSString\"", false},
    {"oqsv2_p_3_o_keyEncrypted", "c", false},
};

inline const std::vector<OxnsField> kDeviceInfoFields = {
    {"oqsv2_p_0_o_imei", "@\"NSString\"", false},
    {"oqsv2_p_1_o_model", "@\"NSString\"", false},
    {"oqsv2_p_2_o_os", "@\"NSString\"", false},
    {"oqsv2_p_3_o_network", "@\"NSString\"", false},
    {"oqsv2_p_4_o_sdCard", "@\"NSString\"", false},
    {"oqsv2_p_5_o_sdDouble", "@\"NSString\"", false},
    {"oqsv2_p_6_o_resolution", "@\"NSString\"", false},
    {"oqsv2_p_7_o_manu", "@\"NSString\"", false},
    {"oqsv2_p_8_o_apiLevel", "@\"NSString\"", false},
    {"oqsv2_p_9_o_sdkVersion", "@\"NSString\"", false},
    {"oqsv2_p_10_o_sdkVersionName", "@\"NSString\"", true},
    {"oqsv2_p_11_o_isRooted", "I", true},
    {"oqsv2_p_12_o_appList", "@\"NSString\"", true},
    {"oqsv2_p_13_o_cpuInfo", "@\"NSString\"", true},
    {"oqsv2_p_14_o_language", "@\"NSString\"", true},
    {"oqsv2_p_15_o_timezone", "@\"NSString\"", true},
    {"oqsv2_p_16_o_launcherName", "@\"NSString\"", true},
    {"oqsv2_p_17_o_pnAppList", "@\"NSString\"", true},
};

inline const std::vector<OxnsField> kMutableInfoFields = {
    {"oqsv2_p_0_o_ssid", "@\"NSString\"", false},
    {"oqsv2_p_1_o_bssid", "@\"NSString\"", false},
    {"oqsv2_p_2_o_mac", "@\"NSString\"", false},
    {"oqsv2_p_3_o_wflist", "@\"NSString\"", false},
};

inline const std::vector<OxnsField> kUnregInfoFields = {
    {"oqsv2_p_0_r_appInfo", "@\"$AppInfo\"", false},
    {"oqsv2_p_1_r_isUninstall", "c", false},
    {"oqsv2_p_2_o_timestamp", "I", false},
};

inline const std::vector<OxnsField> kOxnsRegisterReqFields = {
    {"oqsv2_p_0_r_accessId", "I", false},
    {"oqsv2_p_1_r_accessKey", "@\"NSString\"", false},
    {"oqsv2_p_2_r_deviceId", "@\"NSString\"", false},
    {"oqsv2_p_3_r_appCert", "@\"NSString\"", false},
    {"oqsv2_p_4_o_account", "@\"NSString\"", false},
    {"oqsv2_p_5_o_ticket", "@\"NSString\"", false},
    {"oqsv2_p_6_o_ticketType", "C", false},
    {"oqsv2_p_7_o_deviceType", "C", false},
    {"oqsv2_p_8_o_deviceInfo", "@\"$DeviceInfo\"", false},
    {"oqsv2_p_9_o_token", "@\"NSString\"", false},
    {"oqsv2_p_10_o_version", "C", false},
    {"oqsv2_p_11_o_keyEncrypted", "c", false},
    {"oqsv2_p_12_o_mutableInfo", "@\"$MutableInfo\"", false},
    {"oqsv2_p_13_o_updateAutoTag", "C", false},
    {"oqsv2_p_14_o_appVersion", "@\"NSString\"", false},
    {"oqsv2_p_15_o_reserved", "@\"NSString\"", true},
};

inline const std::vector<OxnsField> kOxnsUnregisterReqFields = {
    {"oqsv2_p_0_r_unregInfo", "@\"$UnregInfo\"", false},
    {"oqsv2_p_1_o_deviceType", "C", false},
};

inline const std::vector<OxnsField> kOxnsTokenTagReqFields = {
    {"oqsv2_p_0_r_accessId", "I", false},
    {"oqsv2_p_1_r_tag", "@\"NSString\"", false},
    {"oqsv2_p_2_r_flag", "i", false},
};

inline const std::vector<OxnsField> kOxnsClickClientReportFields = {
    {"oqsv2_p_0_r_msgId", "I", false},       {"oqsv2_p_1_r_accessId", "I", false},
    {"oqsv2_p_2_o_broadcastId", "I", false}, {"oqsv2_p_3_o_timestamp", "I", false},
    {"oqsv2_p_4_o_type", "I", false},        {"oqsv2_p_5_o_clickTime", "I", false},
    {"oqsv2_p_6_o_action", "I", true},
};

inline const std::vector<OxnsField> kOxnsPushClickReqFields = {
    {"oqsv2_p_1_r_msgClickList__b0x9i_VO$OxnsClickClientReport", "@\"NSArray\"", false},
};

inline const std::vector<OxnsField> kOxnsPushClientReportFields = {
    {"oqsv2_p_0_r_msgId", "I", false},
    {"oqsv2_p_1_r_accessId", "I", false},
    {"oqsv2_p_2_o_isp", "c", false},
    {"oqsv2_p_3_o_apn", "c", false},
    {"oqsv2_p_4_o_pack", "c", false},
    {"oqsv2_p_5_o_qua", "@\"NSString\"", false},
    {"oqsv2_p_6_o_locip", "I", false},
    {"oqsv2_p_7_o_locport", "S", false},
    {"oqsv2_p_8_o_serviceHost", "@\"NSString\"", false},
    {"oqsv2_p_9_o_timeUs", "q", false},
    {"oqsv2_p_10_o_confirmMs", "I", false},
    {"oqsv2_p_11_o_broadcastId", "I", false},
    {"oqsv2_p_12_o_timestamp", "I", false},
    {"oqsv2_p_13_o_type", "I", false},
    {"oqsv2_p_14_o_receiveTime", "I", false},
};

inline const std::vector<OxnsField> kOxnsPushMsgFields = {
    {"oqsv2_p_0_r_msgId", "I", false},
    {"oqsv2_p_1_r_accessId", "I", false},
    {"oqsv2_p_2_r_busiMsgId", "I", false},
    {"oqsv2_p_3_r_title", "@\"NSString\"", false},
    {"oqsv2_p_4_r_content", "@\"NSString\"", false},
    {"oqsv2_p_5_r_type", "I", false},
    {"oqsv2_p_6_o_appPkgName", "@\"NSString\"", false},
    {"oqsv2_p_7_o_timestamp", "I", false},
    {"oqsv2_p_8_o_multiPkg", "I", false},
    {"oqsv2_p_9_o_date", "@\"NSString\"", true},
    {"oqsv2_p_10_o_serverTime", "I", true},
    {"oqsv2_p_11_o_ttl", "i", true},
};

inline const std::vector<OxnsField> kOxnsReconnectReqFields = {
    {"oqsv2_p_0_r_token", "@\"NSString\"", false},
    {"oqsv2_p_1_r_deviceId", "@\"NSString\"", false},
    {"oqsv2_p_2_r_networkType", "C", false},
    {"oqsv2_p_3_o_unregInfoList__b0x9i_VO$UnregInfo", "@\"NSArray\"", false},
    {"oqsv2_p_4_o_recvMsgList__b0x9i_VO$OxnsPushClientReport", "@\"NSArray\"", false},
    {"oqsv2_p_5_o_mutableInfo", "@\"$MutableInfo\"", false},
    {"oqsv2_p_6_o_deviceType", "C", false},
    {"oqsv2_p_7_o_msgClickList__b0x9i_VO$OxnsClickClientReport", "@\"NSArray\"", false},
    {"oqsv2_p_8_o_sdkVersion", "@\"NSString\"", true},
    {"oqsv2_p_9_o_reserved", "@\"NSString\"", true},
};

inline const std::vector<OxnsField> kOxnsReconnectRspFields = {
    {"oqsv2_p_0_r_confVersion", "I", false},
    {"oqsv2_p_1_o_appOfflinePushMsgList__b0x9i_VO$OxnsPushMsg", "@\"NSArray\"", false},
    {"oqsv2_p_2_o_timeUs", "q", false},
};

template <class Base>
class AppInfoT : public Base {
public:
    AppInfoT() {
        this->SetText("oqs_accessKey", "");
        this->SetText("oqs_appCert", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<AppInfoT>(Base::kCopy, "AppInfo", kAppInfoFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    std::string oqs_accessKey() const { return this->TextFor("oqs_accessKey"); }
    void setOqs_accessKey(const std::string& value) { this->SetText("oqs_accessKey", value); }
    std::string oqs_appCert() const { return this->TextFor("oqs_appCert"); }
    void setOqs_appCert(const std::string& value) { this->SetText("oqs_appCert", value); }
    int8_t oqs_keyEncrypted() const { return static_cast<int8_t>(this->NumberFor("oqs_keyEncrypted")); }
    void setOqs_keyEncrypted(int8_t value) { this->SetInt("oqs_keyEncrypted", value); }
};

template <class Base>
class DeviceInfoT : public Base {
public:
    DeviceInfoT() {
        this->SetText("oqs_imei", "");
        this->SetText("oqs_model", "");
        this->SetText("oqs_os", "");
        this->SetText("oqs_network", "");
        this->SetText("oqs_sdCard", "");
        this->SetText("oqs_sdDouble", "");
        this->SetText("oqs_resolution", "");
        this->SetText("oqs_manu", "");
        this->SetText("oqs_apiLevel", "");
        this->SetText("oqs_sdkVersion", "");
        this->SetText("oqs_sdkVersionName", "");
        this->SetText("oqs_appList", "");
        this->SetText("oqs_cpuInfo", "");
        this->SetText("oqs_language", "");
        this->SetText("oqs_timezone", "");
        this->SetText("oqs_launcherName", "");
        this->SetText("oqs_pnAppList", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<DeviceInfoT>(Base::kCopy, "DeviceInfo", kDeviceInfoFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::string oqs_imei() const { return this->TextFor("oqs_imei"); }
    void setOqs_imei(const std::string& value) { this->SetText("oqs_imei", value); }
    std::string oqs_model() const { return this->TextFor("oqs_model"); }
    void setOqs_model(const std::string& value) { this->SetText("oqs_model", value); }
    std::string oqs_os() const { return this->TextFor("oqs_os"); }
    void setOqs_os(const std::string& value) { this->SetText("oqs_os", value); }
    std::string oqs_network() const { return this->TextFor("oqs_network"); }
    void setOqs_network(const std::string& value) { this->SetText("oqs_network", value); }
    std::string oqs_sdCard() const { return this->TextFor("oqs_sdCard"); }
    void setOqs_sdCard(const std::string& value) { this->SetText("oqs_sdCard", value); }
    std::string oqs_sdDouble() const { return this->TextFor("oqs_sdDouble"); }
    void setOqs_sdDouble(const std::string& value) { this->SetText("oqs_sdDouble", value); }
    std::string oqs_resolution() const { return this->TextFor("oqs_resolution"); }
    void setOqs_resolution(const std::string& value) { this->SetText("oqs_resolution", value); }
    std::string oqs_manu() const { return this->TextFor("oqs_manu"); }
    void setOqs_manu(const std::string& value) { this->SetText("oqs_manu", value); }
    std::string oqs_apiLevel() const { return this->TextFor("oqs_apiLevel"); }
    void setOqs_apiLevel(const std::string& value) { this->SetText("oqs_apiLevel", value); }
    std::string oqs_sdkVersion() const { return this->TextFor("oqs_sdkVersion"); }
    void setOqs_sdkVersion(const std::string& value) { this->SetText("oqs_sdkVersion", value); }
    std::string oqs_sdkVersionName() const { return this->TextFor("oqs_sdkVersionName"); }
    void setOqs_sdkVersionName(const std::string& value) { this->SetText("oqs_sdkVersionName", value); }
    uint32_t oqs_isRooted() const { return static_cast<uint32_t>(this->NumberFor("oqs_isRooted")); }
    void setOqs_isRooted(uint32_t value) { this->SetInt("oqs_isRooted", value); }
    std::string oqs_appList() const { return this->TextFor("oqs_appList"); }
    void setOqs_appList(const std::string& value) { this->SetText("oqs_appList", value); }
    std::string oqs_cpuInfo() const { return this->TextFor("oqs_cpuInfo"); }
    void setOqs_cpuInfo(const std::string& value) { this->SetText("oqs_cpuInfo", value); }
    std::string oqs_language() const { return this->TextFor("oqs_language"); }
    void setOqs_language(const std::string& value) { this->SetText("oqs_language", value); }
    std::string oqs_timezone() const { return this->TextFor("oqs_timezone"); }
    void setOqs_timezone(const std::string& value) { this->SetText("oqs_timezone", value); }
    std::string oqs_launcherName() const { return this->TextFor("oqs_launcherName"); }
    void setOqs_launcherName(const std::string& value) { this->SetText("oqs_launcherName", value); }
    std::string oqs_pnAppList() const { return this->TextFor("oqs_pnAppList"); }
    void setOqs_pnAppList(const std::string& value) { this->SetText("oqs_pnAppList", value); }
};

template <class Base>
class MutableInfoT : public Base {
public:
    MutableInfoT() {
        this->SetText("oqs_ssid", "");
        this->SetText("oqs_bssid", "");
        this->SetText("oqs_mac", "");
        this->SetText("oqs_wflist", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<MutableInfoT>(Base::kCopy, "MutableInfo", kMutableInfoFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::string oqs_ssid() const { return this->TextFor("oqs_ssid"); }
    void setOqs_ssid(const std::string& value) { this->SetText("oqs_ssid", value); }
    std::string oqs_bssid() const { return this->TextFor("oqs_bssid"); }
    void setOqs_bssid(const std::string& value) { this->SetText("oqs_bssid", value); }
    std::string oqs_mac() const { return this->TextFor("oqs_mac"); }
    void setOqs_mac(const std::string& value) { this->SetText("oqs_mac", value); }
    std::string oqs_wflist() const { return this->TextFor("oqs_wflist"); }
    void setOqs_wflist(const std::string& value) { this->SetText("oqs_wflist", value); }
};

template <class Base>
class UnregInfoT : public Base {
public:
    UnregInfoT() { this->setValueForKey("oqs_appInfo", OqsValue::Record(std::make_shared<AppInfoT<Base>>())); }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<UnregInfoT>(Base::kCopy, "UnregInfo", kUnregInfoFields, {&AppInfoT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::shared_ptr<AppInfoT<Base>> oqs_appInfo() const {
        return std::dynamic_pointer_cast<AppInfoT<Base>>(this->valueForKey("oqs_appInfo").record());
    }
    void setOqs_appInfo(const std::shared_ptr<AppInfoT<Base>>& value) {
        this->setValueForKey("oqs_appInfo", OqsValue::Record(value));
    }
    int8_t oqs_isUninstall() const { return static_cast<int8_t>(this->NumberFor("oqs_isUninstall")); }
    void setOqs_isUninstall(int8_t value) { this->SetInt("oqs_isUninstall", value); }
    uint32_t oqs_timestamp() const { return static_cast<uint32_t>(this->NumberFor("oqs_timestamp")); }
    void setOqs_timestamp(uint32_t value) { this->SetInt("oqs_timestamp", value); }
};

template <class Base>
class OxnsRegisterReqT : public Base {
public:
    OxnsRegisterReqT() {
        this->SetText("oqs_accessKey", "");
        this->SetText("oqs_deviceId", "");
        this->SetText("oqs_appCert", "");
        this->SetText("oqs_account", "");
        this->SetText("oqs_ticket", "");
        this->SetText("oqs_token", "");
        this->SetText("oqs_appVersion", "");
        this->SetText("oqs_reserved", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<OxnsRegisterReqT>(Base::kCopy, "OxnsRegisterReq", kOxnsRegisterReqFields,
                                                {&DeviceInfoT<Base>::oqsClass, &MutableInfoT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    std::string oqs_accessKey() const { return this->TextFor("oqs_accessKey"); }
    void setOqs_accessKey(const std::string& value) { this->SetText("oqs_accessKey", value); }
    std::string oqs_deviceId() const { return this->TextFor("oqs_deviceId"); }
    void setOqs_deviceId(const std::string& value) { this->SetText("oqs_deviceId", value); }
    std::string oqs_appCert() const { return this->TextFor("oqs_appCert"); }
    void setOqs_appCert(const std::string& value) { this->SetText("oqs_appCert", value); }
    std::string oqs_account() const { return this->TextFor("oqs_account"); }
    void setOqs_account(const std::string& value) { this->SetText("oqs_account", value); }
    std::string oqs_ticket() const { return this->TextFor("oqs_ticket"); }
    void setOqs_ticket(const std::string& value) { this->SetText("oqs_ticket", value); }
    uint8_t oqs_ticketType() const { return static_cast<uint8_t>(this->NumberFor("oqs_ticketType")); }
    void setOqs_ticketType(uint8_t value) { this->SetInt("oqs_ticketType", value); }
    uint8_t oqs_deviceType() const { return static_cast<uint8_t>(this->NumberFor("oqs_deviceType")); }
    void setOqs_deviceType(uint8_t value) { this->SetInt("oqs_deviceType", value); }
    std::shared_ptr<DeviceInfoT<Base>> oqs_deviceInfo() const {
        return std::dynamic_pointer_cast<DeviceInfoT<Base>>(this->valueForKey("oqs_deviceInfo").record());
    }
    void setOqs_deviceInfo(const std::shared_ptr<DeviceInfoT<Base>>& value) {
        this->setValueForKey("oqs_deviceInfo", OqsValue::Record(value));
    }
    std::string oqs_token() const { return this->TextFor("oqs_token"); }
    void setOqs_token(const std::string& value) { this->SetText("oqs_token", value); }
    uint8_t oqs_version() const { return static_cast<uint8_t>(this->NumberFor("oqs_version")); }
    void setOqs_version(uint8_t value) { this->SetInt("oqs_version", value); }
    int8_t oqs_keyEncrypted() const { return static_cast<int8_t>(this->NumberFor("oqs_keyEncrypted")); }
    void setOqs_keyEncrypted(int8_t value) { this->SetInt("oqs_keyEncrypted", value); }
    std::shared_ptr<MutableInfoT<Base>> oqs_mutableInfo() const {
        return std::dynamic_pointer_cast<MutableInfoT<Base>>(this->valueForKey("oqs_mutableInfo").record());
    }
    void setOqs_mutableInfo(const std::shared_ptr<MutableInfoT<Base>>& value) {
        this->setValueForKey("oqs_mutableInfo", OqsValue::Record(value));
    }
    uint8_t oqs_updateAutoTag() const { return static_cast<uint8_t>(this->NumberFor("oqs_updateAutoTag")); }
    void setOqs_updateAutoTag(uint8_t value) { this->SetInt("oqs_updateAutoTag", value); }
    std::string oqs_appVersion() const { return this->TextFor("oqs_appVersion"); }
    void setOqs_appVersion(const std::string& value) { this->SetText("oqs_appVersion", value); }
    std::string oqs_reserved() const { return this->TextFor("oqs_reserved"); }
    void setOqs_reserved(const std::string& value) { this->SetText("oqs_reserved", value); }
};

template <class Base>
class OxnsUnregisterReqT : public Base {
public:
    OxnsUnregisterReqT() {
        this->setValueForKey("oqs_unregInfo", OqsValue::Record(std::make_shared<UnregInfoT<Base>>()));
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsUnregisterReqT>(
            Base::kCopy, "OxnsUnregisterReq", kOxnsUnregisterReqFields, {&UnregInfoT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::shared_ptr<UnregInfoT<Base>> oqs_unregInfo() const {
        return std::dynamic_pointer_cast<UnregInfoT<Base>>(this->valueForKey("oqs_unregInfo").record());
    }
    void setOqs_unregInfo(const std::shared_ptr<UnregInfoT<Base>>& value) {
        this->setValueForKey("oqs_unregInfo", OqsValue::Record(value));
    }
    uint8_t oqs_deviceType() const { return static_cast<uint8_t>(this->NumberFor("oqs_deviceType")); }
    void setOqs_deviceType(uint8_t value) { this->SetInt("oqs_deviceType", value); }
};

template <class Base>
class OxnsTokenTagReqT : public Base {
public:
    OxnsTokenTagReqT() { this->SetText("oqs_tag", ""); }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<OxnsTokenTagReqT>(Base::kCopy, "OxnsTokenTagReq", kOxnsTokenTagReqFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    std::string oqs_tag() const { return this->TextFor("oqs_tag"); }
    void setOqs_tag(const std::string& value) { this->SetText("oqs_tag", value); }
    int32_t oqs_flag() const { return static_cast<int32_t>(this->NumberFor("oqs_flag")); }
    void setOqs_flag(int32_t value) { this->SetInt("oqs_flag", value); }
};

template <class Base>
class OxnsClickClientReportT : public Base {
public:
    OxnsClickClientReportT() {}
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsClickClientReportT>(
            Base::kCopy, "OxnsClickClientReport", kOxnsClickClientReportFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_msgId() const { return static_cast<uint32_t>(this->NumberFor("oqs_msgId")); }
    void setOqs_msgId(uint32_t value) { this->SetInt("oqs_msgId", value); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    uint32_t oqs_broadcastId() const { return static_cast<uint32_t>(this->NumberFor("oqs_broadcastId")); }
    void setOqs_broadcastId(uint32_t value) { this->SetInt("oqs_broadcastId", value); }
    uint32_t oqs_timestamp() const { return static_cast<uint32_t>(this->NumberFor("oqs_timestamp")); }
    void setOqs_timestamp(uint32_t value) { this->SetInt("oqs_timestamp", value); }
    uint32_t oqs_type() const { return static_cast<uint32_t>(this->NumberFor("oqs_type")); }
    void setOqs_type(uint32_t value) { this->SetInt("oqs_type", value); }
    uint32_t oqs_clickTime() const { return static_cast<uint32_t>(this->NumberFor("oqs_clickTime")); }
    void setOqs_clickTime(uint32_t value) { this->SetInt("oqs_clickTime", value); }
    uint32_t oqs_action() const { return static_cast<uint32_t>(this->NumberFor("oqs_action")); }
    void setOqs_action(uint32_t value) { this->SetInt("oqs_action", value); }
};

template <class Base>
class OxnsPushClickReqT : public Base {
public:
    OxnsPushClickReqT() { this->setValueForKey("oqs_msgClickList", OqsValue::List({})); }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsPushClickReqT>(
            Base::kCopy, "OxnsPushClickReq", kOxnsPushClickReqFields, {&OxnsClickClientReportT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::vector<std::shared_ptr<OxnsClickClientReportT<Base>>> oqs_msgClickList() const {
        return OxnsRecords<OxnsClickClientReportT<Base>>(this->valueForKey("oqs_msgClickList"));
    }
    void setOqs_msgClickList(const std::vector<std::shared_ptr<OxnsClickClientReportT<Base>>>& value) {
        this->setValueForKey("oqs_msgClickList", OxnsList(value));
    }
};

template <class Base>
class OxnsPushClientReportT : public Base {
public:
    OxnsPushClientReportT() {
        this->SetText("oqs_qua", "");
        this->SetText("oqs_serviceHost", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsPushClientReportT>(Base::kCopy, "OxnsPushClientReport",
                                                                                   kOxnsPushClientReportFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_msgId() const { return static_cast<uint32_t>(this->NumberFor("oqs_msgId")); }
    void setOqs_msgId(uint32_t value) { this->SetInt("oqs_msgId", value); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    int8_t oqs_isp() const { return static_cast<int8_t>(this->NumberFor("oqs_isp")); }
    void setOqs_isp(int8_t value) { this->SetInt("oqs_isp", value); }
    int8_t oqs_apn() const { return static_cast<int8_t>(this->NumberFor("oqs_apn")); }
    void setOqs_apn(int8_t value) { this->SetInt("oqs_apn", value); }
    int8_t oqs_pack() const { return static_cast<int8_t>(this->NumberFor("oqs_pack")); }
    void setOqs_pack(int8_t value) { this->SetInt("oqs_pack", value); }
    std::string oqs_qua() const { return this->TextFor("oqs_qua"); }
    void setOqs_qua(const std::string& value) { this->SetText("oqs_qua", value); }
    uint32_t oqs_locip() const { return static_cast<uint32_t>(this->NumberFor("oqs_locip")); }
    void setOqs_locip(uint32_t value) { this->SetInt("oqs_locip", value); }
    uint16_t oqs_locport() const { return static_cast<uint16_t>(this->NumberFor("oqs_locport")); }
    void setOqs_locport(uint16_t value) { this->SetInt("oqs_locport", value); }
    std::string oqs_serviceHost() const { return this->TextFor("oqs_serviceHost"); }
    void setOqs_serviceHost(const std::string& value) { this->SetText("oqs_serviceHost", value); }
    int64_t oqs_timeUs() const { return static_cast<int64_t>(this->NumberFor("oqs_timeUs")); }
    void setOqs_timeUs(int64_t value) { this->SetInt("oqs_timeUs", value); }
    uint32_t oqs_confirmMs() const { return static_cast<uint32_t>(this->NumberFor("oqs_confirmMs")); }
    void setOqs_confirmMs(uint32_t value) { this->SetInt("oqs_confirmMs", value); }
    uint32_t oqs_broadcastId() const { return static_cast<uint32_t>(this->NumberFor("oqs_broadcastId")); }
    void setOqs_broadcastId(uint32_t value) { this->SetInt("oqs_broadcastId", value); }
    uint32_t oqs_timestamp() const { return static_cast<uint32_t>(this->NumberFor("oqs_timestamp")); }
    void setOqs_timestamp(uint32_t value) { this->SetInt("oqs_timestamp", value); }
    uint32_t oqs_type() const { return static_cast<uint32_t>(this->NumberFor("oqs_type")); }
    void setOqs_type(uint32_t value) { this->SetInt("oqs_type", value); }
    uint32_t oqs_receiveTime() const { return static_cast<uint32_t>(this->NumberFor("oqs_receiveTime")); }
    void setOqs_receiveTime(uint32_t value) { this->SetInt("oqs_receiveTime", value); }
};

template <class Base>
class OxnsPushMsgT : public Base {
public:
    OxnsPushMsgT() {
        this->SetText("oqs_title", "");
        this->SetText("oqs_content", "");
        this->SetText("oqs_appPkgName", "");
        this->SetText("oqs_date", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info =
            OxnsRegisterClass<OxnsPushMsgT>(Base::kCopy, "OxnsPushMsg", kOxnsPushMsgFields, {});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_msgId() const { return static_cast<uint32_t>(this->NumberFor("oqs_msgId")); }
    void setOqs_msgId(uint32_t value) { this->SetInt("oqs_msgId", value); }
    uint32_t oqs_accessId() const { return static_cast<uint32_t>(this->NumberFor("oqs_accessId")); }
    void setOqs_accessId(uint32_t value) { this->SetInt("oqs_accessId", value); }
    uint32_t oqs_busiMsgId() const { return static_cast<uint32_t>(this->NumberFor("oqs_busiMsgId")); }
    void setOqs_busiMsgId(uint32_t value) { this->SetInt("oqs_busiMsgId", value); }
    std::string oqs_title() const { return this->TextFor("oqs_title"); }
    void setOqs_title(const std::string& value) { this->SetText("oqs_title", value); }
    std::string oqs_content() const { return this->TextFor("oqs_content"); }
    void setOqs_content(const std::string& value) { this->SetText("oqs_content", value); }
    uint32_t oqs_type() const { return static_cast<uint32_t>(this->NumberFor("oqs_type")); }
    void setOqs_type(uint32_t value) { this->SetInt("oqs_type", value); }
    std::string oqs_appPkgName() const { return this->TextFor("oqs_appPkgName"); }
    void setOqs_appPkgName(const std::string& value) { this->SetText("oqs_appPkgName", value); }
    uint32_t oqs_timestamp() const { return static_cast<uint32_t>(this->NumberFor("oqs_timestamp")); }
    void setOqs_timestamp(uint32_t value) { this->SetInt("oqs_timestamp", value); }
    uint32_t oqs_multiPkg() const { return static_cast<uint32_t>(this->NumberFor("oqs_multiPkg")); }
    void setOqs_multiPkg(uint32_t value) { this->SetInt("oqs_multiPkg", value); }
    std::string oqs_date() const { return this->TextFor("oqs_date"); }
    void setOqs_date(const std::string& value) { this->SetText("oqs_date", value); }
    uint32_t oqs_serverTime() const { return static_cast<uint32_t>(this->NumberFor("oqs_serverTime")); }
    void setOqs_serverTime(uint32_t value) { this->SetInt("oqs_serverTime", value); }
    int32_t oqs_ttl() const { return static_cast<int32_t>(this->NumberFor("oqs_ttl")); }
    void setOqs_ttl(int32_t value) { this->SetInt("oqs_ttl", value); }
};

template <class Base>
class OxnsReconnectReqT : public Base {
public:
    OxnsReconnectReqT() {
        this->SetText("oqs_token", "");
        this->SetText("oqs_deviceId", "");
        this->SetText("oqs_sdkVersion", "");
        this->SetText("oqs_reserved", "");
    }
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsReconnectReqT>(
            Base::kCopy, "OxnsReconnectReq", kOxnsReconnectReqFields,
            {&MutableInfoT<Base>::oqsClass, &OxnsClickClientReportT<Base>::oqsClass,
             &OxnsPushClientReportT<Base>::oqsClass, &UnregInfoT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    std::string oqs_token() const { return this->TextFor("oqs_token"); }
    void setOqs_token(const std::string& value) { this->SetText("oqs_token", value); }
    std::string oqs_deviceId() const { return this->TextFor("oqs_deviceId"); }
    void setOqs_deviceId(const std::string& value) { this->SetText("oqs_deviceId", value); }
    uint8_t oqs_networkType() const { return static_cast<uint8_t>(this->NumberFor("oqs_networkType")); }
    void setOqs_networkType(uint8_t value) { this->SetInt("oqs_networkType", value); }
    std::vector<std::shared_ptr<UnregInfoT<Base>>> oqs_unregInfoList() const {
        return OxnsRecords<UnregInfoT<Base>>(this->valueForKey("oqs_unregInfoList"));
    }
    void setOqs_unregInfoList(const std::vector<std::shared_ptr<UnregInfoT<Base>>>& value) {
        this->setValueForKey("oqs_unregInfoList", OxnsList(value));
    }
    std::vector<std::shared_ptr<OxnsPushClientReportT<Base>>> oqs_recvMsgList() const {
        return OxnsRecords<OxnsPushClientReportT<Base>>(this->valueForKey("oqs_recvMsgList"));
    }
    void setOqs_recvMsgList(const std::vector<std::shared_ptr<OxnsPushClientReportT<Base>>>& value) {
        this->setValueForKey("oqs_recvMsgList", OxnsList(value));
    }
    std::shared_ptr<MutableInfoT<Base>> oqs_mutableInfo() const {
        return std::dynamic_pointer_cast<MutableInfoT<Base>>(this->valueForKey("oqs_mutableInfo").record());
    }
    void setOqs_mutableInfo(const std::shared_ptr<MutableInfoT<Base>>& value) {
        this->setValueForKey("oqs_mutableInfo", OqsValue::Record(value));
    }
    uint8_t oqs_deviceType() const { return static_cast<uint8_t>(this->NumberFor("oqs_deviceType")); }
    void setOqs_deviceType(uint8_t value) { this->SetInt("oqs_deviceType", value); }
    std::vector<std::shared_ptr<OxnsClickClientReportT<Base>>> oqs_msgClickList() const {
        return OxnsRecords<OxnsClickClientReportT<Base>>(this->valueForKey("oqs_msgClickList"));
    }
    void setOqs_msgClickList(const std::vector<std::shared_ptr<OxnsClickClientReportT<Base>>>& value) {
        this->setValueForKey("oqs_msgClickList", OxnsList(value));
    }
    std::string oqs_sdkVersion() const { return this->TextFor("oqs_sdkVersion"); }
    void setOqs_sdkVersion(const std::string& value) { this->SetText("oqs_sdkVersion", value); }
    std::string oqs_reserved() const { return this->TextFor("oqs_reserved"); }
    void setOqs_reserved(const std::string& value) { this->SetText("oqs_reserved", value); }
};

template <class Base>
class OxnsReconnectRspT : public Base {
public:
    OxnsReconnectRspT() {}
    static const OqsClassInfo* oqsClass() {
        static const OqsClassInfo* info = OxnsRegisterClass<OxnsReconnectRspT>(
            Base::kCopy, "OxnsReconnectRsp", kOxnsReconnectRspFields, {&OxnsPushMsgT<Base>::oqsClass});
        return info;
    }
    const OqsClassInfo& classInfo() const override { return *oqsClass(); }
    uint32_t oqs_confVersion() const { return static_cast<uint32_t>(this->NumberFor("oqs_confVersion")); }
    void setOqs_confVersion(uint32_t value) { this->SetInt("oqs_confVersion", value); }
    std::vector<std::shared_ptr<OxnsPushMsgT<Base>>> oqs_appOfflinePushMsgList() const {
        return OxnsRecords<OxnsPushMsgT<Base>>(this->valueForKey("oqs_appOfflinePushMsgList"));
    }
    void setOqs_appOfflinePushMsgList(const std::vector<std::shared_ptr<OxnsPushMsgT<Base>>>& value) {
        this->setValueForKey("oqs_appOfflinePushMsgList", OxnsList(value));
    }
    int64_t oqs_timeUs() const { return static_cast<int64_t>(this->NumberFor("oqs_timeUs")); }
    void setOqs_timeUs(int64_t value) { this->SetInt("oqs_timeUs", value); }
};

using PnAppInfo = AppInfoT<PnOqsObjectV2>;
using PnDeviceInfo = DeviceInfoT<PnOqsObjectV2>;
using PnMutableInfo = MutableInfoT<PnOqsObjectV2>;
using PnUnregInfo = UnregInfoT<PnOqsObjectV2>;
using PnOxnsRegisterReq = OxnsRegisterReqT<PnOqsObjectV2>;
using PnOxnsUnregisterReq = OxnsUnregisterReqT<PnOqsObjectV2>;
using PnOxnsTokenTagReq = OxnsTokenTagReqT<PnOqsObjectV2>;
using PnOxnsClickClientReport = OxnsClickClientReportT<PnOqsObjectV2>;
using PnOxnsPushClickReq = OxnsPushClickReqT<PnOqsObjectV2>;
using PnOxnsPushClientReport = OxnsPushClientReportT<PnOqsObjectV2>;
using PnOxnsPushMsg = OxnsPushMsgT<PnOqsObjectV2>;
using PnOxnsReconnectReq = OxnsReconnectReqT<PnOqsObjectV2>;
using PnOxnsReconnectRsp = OxnsReconnectRspT<PnOqsObjectV2>;
using PnqAppInfo = AppInfoT<PnqOqsObjectV2>;
using PnqDeviceInfo = DeviceInfoT<PnqOqsObjectV2>;
using PnqMutableInfo = MutableInfoT<PnqOqsObjectV2>;
using PnqUnregInfo = UnregInfoT<PnqOqsObjectV2>;
using PnqOxnsRegisterReq = OxnsRegisterReqT<PnqOqsObjectV2>;
using PnqOxnsUnregisterReq = OxnsUnregisterReqT<PnqOqsObjectV2>;
using PnqOxnsTokenTagReq = OxnsTokenTagReqT<PnqOqsObjectV2>;
using PnqOxnsClickClientReport = OxnsClickClientReportT<PnqOqsObjectV2>;
using PnqOxnsPushClickReq = OxnsPushClickReqT<PnqOqsObjectV2>;
using PnqOxnsPushClientReport = OxnsPushClientReportT<PnqOqsObjectV2>;
using PnqOxnsPushMsg = OxnsPushMsgT<PnqOqsObjectV2>;
using PnqOxnsReconnectReq = OxnsReconnectReqT<PnqOqsObjectV2>;
using PnqOxnsReconnectRsp = OxnsReconnectRspT<PnqOqsObjectV2>;
