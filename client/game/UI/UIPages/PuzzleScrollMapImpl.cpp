/*
 * Passes the window's load and frame updates on to the scroll helper and logs the calls made back
 * into the page, of which only the small-map change also reaches the player's data.
 */
#include "PuzzleScrollMapImpl.h"

#include "ControlLookup.h"
#include "GameNetHandler.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

const ZoRTTI PuzzleScrollMapImpl::sRTTI("PuzzleScrollMapImpl", &VeyWindow::sRTTI);

void PuzzleScrollMapImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    // Runs after the base class call, because the map container is looked up among the loaded
    // children.
    m_ScrollMapHelper.Initialize(this, FindControl<ZoGUIPanel>(this, kMapContainer), m_SmallMapUIs);
}

void PuzzleScrollMapImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    m_ScrollMapHelper.Update(seconds);
}

void PuzzleScrollMapImpl::SwipSmallMap(int mapId) {
    mSwipCalls.push_back(mapId);
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    if (player != nullptr) {
        player->GetPuzzleSystem().mCurMapID.mapId = mapId;
    }
}

void PuzzleScrollMapImpl::RefreshStageUI(bool refresh, bool moveToCurrent) {
    mRefreshCalls.push_back({refresh, moveToCurrent});
}

void PuzzleScrollMapImpl::ReqMapStageBestReank(int mapId) { mRankRequests.push_back(mapId); }

}  // namespace VeyGame
