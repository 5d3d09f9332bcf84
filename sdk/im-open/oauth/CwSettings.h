#pragma once

#include <string>

// The IM SDK's settings, read from the environment on every use so that tests can change them.
// A host carries its scheme ("http://127.0.0.1:8080"); one given without a scheme is reached over
// https. An unset host leaves its requests unsent: no built-in host points off this machine.
namespace CwSettings {

// "scheme://host[:port]" of the setting, or empty when it is unset.
std::string Host(const char* variable);

// The open API server (VEYGAME_KO_OPENAPI_HOST), the policy service (VEYGAME_KO_POLICY_HOST), the
// usage-report service (VEYGAME_KO_REPORT_HOST), the mobile web host of the share page
// (VEYGAME_KO_SHARE_HOST), the open-platform web server that takes share pictures
// (VEYGAME_KO_UPLOAD_HOST), and the web authorisation server whose name marks the share page's
// return (VEYGAME_KO_AUTH_HOST).
std::string OpenApiHost();
std::string PolicyHost();
std::string ReportHost();
std::string ShareHost();
std::string UploadHost();
std::string AuthHost();
// The host name alone of the web authorisation server; empty when unset.
std::string AuthHostName();
// The IM app's store page (VEYGAME_KO_STORE_URL); empty when unset.
std::string StoreURL();
// The three letters before the decimal app id in the statistics app key (VEYGAME_KO_STAT_PREFIX,
// "Kos" when unset).
std::string StatisticsKeyPrefix();
// The app-id table file (VEYGAME_KO_APPID_TABLE); the SDK's own table in the resources when unset.
std::string AppIdTablePath();

}  // namespace CwSettings
