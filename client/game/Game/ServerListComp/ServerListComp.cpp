/*
 * Ties the server chooser page to its scene and turns the chooser's choices into world changes.
 * OnFinalize and OnDestroy set and clear the back pointer through which the page calls StartLogin,
 * StartOfflineLogin and StartGame. These three remove the scene's entity and then ask WorldHooks
 * for the next world; without hooks the scene still goes and nothing is loaded. StartLogin alone
 * can refuse, and it does so before it changes anything.
 */
#include "ServerListComp.h"

#include <cstring>
#include <vector>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "PanelCenter.h"
#include "ServerConfig.h"
#include "ServerListWnd.h"
#include "WorldHooks.h"
#include "ZoCSSocketService.h"
#include "ZoHostInfo.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {
// Log-in kinds of the platform bridge that have a server type of their own.
constexpr std::int32_t kLoginChat = 1;
constexpr std::int32_t kLoginGuest = 5;
}  // namespace

const Talum::RTTI ServerListComp::sRTTI("ServerListComp", &Talum::GUIComponent::sRTTI);

void ServerListComp::OnFinalize() {
    GUIComponent::OnFinalize();
    PanelCenter* pages = PanelCenter::self;
    mServerListWnd =
        pages != nullptr ? ZoDynamicCast<ServerListWnd>(pages->GetPanel(PanelType_ServerList, true)) : nullptr;
    if (mServerListWnd == nullptr) {
        ubxLog("ServerListComp: the server chooser is missing\n");
        return;
    }
    // Set before the page shows, so a button tap finds its scene.
    mServerListWnd->mServerListComp = this;
    mServerListWnd->Show(true);
}

void ServerListComp::OnDestroy() {
    GUIComponent::OnDestroy();
    // The world switch may have had the registry let go of the page already: ask it again.
    ZoGUIControl* held =
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_ServerList, false) : nullptr;
    // The page is read through only after the registry proves to hold that same pointer, since a
    // released page must not be touched. The last test leaves alone a page that another component
    // has taken over.
    if (mServerListWnd != nullptr && held == mServerListWnd && mServerListWnd->mServerListComp == this) {
        mServerListWnd->mServerListComp = nullptr;
    }
    mServerListWnd = nullptr;
}

bool ServerListComp::StartLogin(int index) {
    const std::int32_t kind = CvPlatformUtil::GetIns()->GetLoginPlatform();
    // Kinds other than 1 and 5 fall back to kServerTypeIm.
    const ServerType type = kind == kLoginChat    ? kServerTypeChat
                            : kind == kLoginGuest ? kServerTypeGuest
                                                  : kServerTypeIm;
    ServerConfig* servers = ConfigCenter::self != nullptr ? ConfigCenter::self->GetServerConfig() : nullptr;
    const ServerInfo* entry = servers != nullptr ? servers->GetServer(index, type) : nullptr;
    if (entry == nullptr) {
        ubxLog("ServerListComp::StartLogin: no server entry %d of type %d\n", index, int(type));
        return false;
    }
    ZoHostInfo host;
    // The terminating null needs a byte too: a 64-byte field would take 63 characters and refuse
    // 64.
    if (entry->mHost.size() >= sizeof host.host) {
        ubxLog("ServerListComp::StartLogin: the host of entry %d is longer than %d bytes\n", index,
               int(sizeof host.host - 1));
        return false;
    }
    host.SetHost(entry->mHost.c_str());
    host.port = entry->mPort;
    host.timeOut = kConnectTimeOut;
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->ClearStandAlone();
    ZoCSSocketService::GetInstance()->SetHostInfoVec(std::vector<ZoHostInfo>{host});
    // The log-in scene connects to the chosen entry's server: the choice must be the table's too.
    servers->SetChosenIndex(index);
    RemoveScene();
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->Load(LOAD_LOGIN, true);
    return true;
}

void ServerListComp::StartOfflineLogin() {
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->ClearStandAlone();
    RemoveScene();
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->Load(LOAD_MAINWINDOW, true);
}

void ServerListComp::StartGame() {
    RemoveScene();
    if (WorldHooks::Get() == nullptr) return;
    // The reason is set first, so it is in place when the level entry runs.
    WorldHooks::Get()->SetEntryReason(1);
    WorldHooks::Get()->EnterPuzzleGame();
}

void ServerListComp::RemoveScene() {
    // Without an entity or an entity manager nothing is removed, and the callers carry on
    // regardless.
    if (GetEntity() != nullptr && Talum::EntityManager::self != nullptr) {
        Talum::EntityManager::self->RemoveEntity(GetEntity()->GetID(), true);
    }
}

}  // namespace VeyGame
