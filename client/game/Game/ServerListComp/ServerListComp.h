#pragma once

#include <cstdint>

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

class ServerListWnd;

// The server list scene (world "ServerList", load type 1): shows the server chooser and carries
// out its choices: log in to a server of the list, start without a server, or go straight to a
// level. Main thread only.
class ServerListComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;
    // The connect time-out of the chosen server, seconds.
    static constexpr int kConnectTimeOut = 20;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ServerListComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Takes the chooser from the page registry, becomes its owner and shows it.
    void OnFinalize() override;
    // The chooser forgets its owner.
    void OnDestroy() override;

    // Logs in to entry index of the server table for the platform's log-in kind. An index without
    // an entry, or a host longer than the session's host field, is refused with a log line and the
    // chooser stays. False when refused.
    bool StartLogin(int index);
    // Starts without a server: the lobby world.
    void StartOfflineLogin();
    // Goes straight to a level.
    void StartGame();

    // The chooser; not owned, null until finalised or when the registry has none.
    ServerListWnd* mServerListWnd = nullptr;

private:
    // Removes this scene's entity; it is destroyed at the next update.
    void RemoveScene();
};

}  // namespace VeyGame
