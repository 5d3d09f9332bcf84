/*
 * Brings up the entity framework, the item template, the configuration and the player data for
 * tests, and takes them down again. The constructor moves to the fixture root before LoadConfig,
 * and the destructor moves back after the singletons are gone.
 */
#include "HeadlessWorld.h"

#include <tinyxml.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "ItemVisualDouble.h"
#include "PlayerData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "XpkBinLoader.h"

namespace VeyGame {

namespace {

const char kItemTemplate[] =
    "<Template><TemplateName>VeyItem</TemplateName><TemplateType>Normal</TemplateType>"
    "<Component><ClassName>TransformComponent</ClassName></Component>"
    "<Component><ClassName>ItemVisualDouble</ClassName></Component></Template>";

}  // namespace

void HeadlessWorld::RegisterItemTemplate() {
    Talum::EntityManager& entities = *Talum::EntityManager::self;
    entities.AddComponentPrototype(new ItemVisualDouble());
    TiXmlDocument doc;
    doc.Parse(kItemTemplate);
    entities.AddEntityTemplate(new Talum::EntityTemplate(*doc.RootElement()));
}

HeadlessWorld::HeadlessWorld(const std::string& root) {
    app.CreateManagers();
    app.RegisterComponentPrototypes();
    RegisterItemTemplate();
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) != nullptr) oldDir = cwd;
    // An unreachable root ends the set-up here, with the templates registered but no configuration
    // loaded and no player data created.
    if (chdir(root.c_str()) != 0) return;
    ConfigCenter::Create();
    ConfigCenter::self->LoadConfig(0x8);
    if (PlayerData::self == nullptr) PlayerData::Create();
}

HeadlessWorld::~HeadlessWorld() {
    delete PlayerData::self;
    // Cleared as well as deleted: the constructor creates player data only when the pointer is
    // null, so the next world gets fresh data.
    PlayerData::self = nullptr;
    SecurityFlowUtil::Release();
    delete ConfigCenter::self;
    ConfigCenter::self = nullptr;
    delete XpkBinLoader::self;
    XpkBinLoader::self = nullptr;
    if (!oldDir.empty() && chdir(oldDir.c_str()) != 0) return;
}

}  // namespace VeyGame
