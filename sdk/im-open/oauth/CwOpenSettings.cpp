/*
 * Answers each address request from an environment variable or, failing that, a local default.
 */
#include "CwOpenSettings.h"

#include <cstdlib>

namespace {

// A variable that is set but empty counts as unset, so callers get the fallback and not an empty
// address.
std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

namespace CwOpenSettings {

std::string OAuthBaseUrl() { return Setting("VEYGAME_KO_OAUTH_BASE", "https://localhost/oauth2.0/"); }
std::string OAuthCallbackHost() { return Setting("VEYGAME_KO_OAUTH_CALLBACK_HOST", "oauthcb"); }
std::string WebHost() { return Setting("VEYGAME_KO_WEB_HOST", "localhost"); }
std::string SocialWebHost() { return Setting("VEYGAME_KO_SOCIAL_WEB_HOST", "localhost"); }

}  // namespace CwOpenSettings
