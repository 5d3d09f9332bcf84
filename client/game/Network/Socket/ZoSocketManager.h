#pragma once

#include <vector>

class ZoBaseSocket;
class ZoSocketCallBack;
class ZoSocketService;

// Makes sockets, deletes them once their session is done with them, and pumps every socket and
// session once per frame (the game's after-AI hook). Main thread only.
class ZoSocketManager {
public:
    // A new socket reporting to owner; the manager keeps it until it is handed back.
    static ZoBaseSocket* CreateSocket(ZoSocketCallBack* owner);
    // Hands a closed socket back: it is deleted in the next pump's deletion step (or at exit, if no
    // pump comes), never while a session's code may still run on it.
    static void DeleteSocket(ZoBaseSocket* socket);
    // Sessions register themselves when made and leave when destroyed; pumped in this order.
    static void AddSocketService(ZoSocketService* service);
    static void RemoveSocketService(ZoSocketService* service);

    // The per-frame pump: takes in new sockets, polls every socket, updates every session, then
    // deletes the sockets handed back.
    static void Update(float dt);

    static std::vector<ZoBaseSocket*> m_toAddSocketsVec;
    static std::vector<ZoBaseSocket*> m_socketsVec;
    static std::vector<ZoBaseSocket*> m_toDeleteSocketsVec;
    static std::vector<ZoSocketService*> m_socketServiceVec;
};
