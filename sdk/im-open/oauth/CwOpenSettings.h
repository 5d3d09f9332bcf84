#pragma once

#include <string>

// The IM service's addresses that the OAuth client, its web page and screens use, read from the
// environment on each call; none defaults to a host off this machine.
namespace CwOpenSettings {

// The OAuth base address, ending in "oauth2.0/" (VEYGAME_KO_OAUTH_BASE).
std::string OAuthBaseUrl();
// The host the browser way returns to after "corvane<app id>://" (VEYGAME_KO_OAUTH_CALLBACK_HOST).
std::string OAuthCallbackHost();
// The IM service's web host: the web page's redirect host and the reachability target
// (VEYGAME_KO_WEB_HOST, a host name without scheme).
std::string WebHost();
// The social-space service's web host name (VEYGAME_KO_SOCIAL_WEB_HOST).
std::string SocialWebHost();

}  // namespace CwOpenSettings
