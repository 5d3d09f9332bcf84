#include "ZoSocketManager.h"

#include <algorithm>

#include "ZoIOSLoginService.h"
#include "ZoIOSSocket.h"
#include "ZoSocketService.h"

std::vector<ZoBaseSocket*> ZoSocketManager::m_toAddSocketsVec;
std::vector<ZoBaseSocket*> ZoSocketManager::m_socketsVec;
std::vector<ZoBaseSocket*> ZoSocketManager::m_toDeleteSocketsVec;
std::vector<ZoSocketService*> ZoSocketManager::m_socketServiceVec;

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
bool Contains(const std::vector<T*>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Sockets handed back after the last pump would otherwise outlive the lists that hold them.
// Nothing refers to a handed-back socket any more, so deleting it at exit is safe; sockets still in
// a session's hands stay with that session. Defined after the lists, so it runs before they go.
struct HandedBackSockets {
    ~HandedBackSockets() {
        std::vector<ZoBaseSocket*> doomed;
        doomed.swap(ZoSocketManager::m_toDeleteSocketsVec);
        for (ZoBaseSocket* socket : doomed) {
            Erase(ZoSocketManager::m_socketsVec, socket);
            Erase(ZoSocketManager::m_toAddSocketsVec, socket);
            delete socket;
        }
    }
};
HandedBackSockets gHandedBackAtExit;

}  // namespace

ZoBaseSocket* ZoSocketManager::CreateSocket(ZoSocketCallBack* owner) {
    ZoBaseSocket* socket = new ZoIOSSocket(owner);
    m_toAddSocketsVec.push_back(socket);
    return socket;
}

void ZoSocketManager::DeleteSocket(ZoBaseSocket* socket) {
    if (socket && !Contains(m_toDeleteSocketsVec, socket)) m_toDeleteSocketsVec.push_back(socket);
}

void ZoSocketManager::AddSocketService(ZoSocketService* service) {
    if (service && !Contains(m_socketServiceVec, service)) m_socketServiceVec.push_back(service);
}

void ZoSocketManager::RemoveSocketService(ZoSocketService* service) { Erase(m_socketServiceVec, service); }

void ZoSocketManager::Update(float dt) {
    m_socketsVec.insert(m_socketsVec.end(), m_toAddSocketsVec.begin(), m_toAddSocketsVec.end());
    m_toAddSocketsVec.clear();

    // Copies: a socket's or session's code may make sockets or sessions while the list is walked;
    // those wait for the next pump.
    const std::vector<ZoBaseSocket*> sockets = m_socketsVec;
    for (ZoBaseSocket* socket : sockets) {
        if (!Contains(m_toDeleteSocketsVec, socket)) socket->Update();
    }
    const std::vector<ZoSocketService*> services = m_socketServiceVec;
    for (ZoSocketService* service : services) {
        if (Contains(m_socketServiceVec, service)) service->Update(dt);
    }

    const std::vector<ZoBaseSocket*> doomed = std::move(m_toDeleteSocketsVec);
    m_toDeleteSocketsVec.clear();
    for (ZoBaseSocket* socket : doomed) {
        Erase(m_socketsVec, socket);
        Erase(m_toAddSocketsVec, socket);
        delete socket;
    }
    ZoIOSLoginService::GetInstance()->Update(dt);
    // The avatar manager runs from the game's after-HUD hook, once a frame.
}
