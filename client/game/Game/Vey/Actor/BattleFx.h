#pragma once

#include <cstdint>
#include <string>

#include "BattleFxEvents.h"
#include "BattlePetVO.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
class EntityManager;
}  // namespace Talum

class TiXmlNode;
class Zo2DSActorRef;
class ZoNode;

namespace VeyGame {

class JqVisualComponent;

// Helpers the timed round's effects and actors share; main thread only.
namespace BattleFx {

// Adds the prototypes of the effect, boss, pet and attack-layer components to the entity manager.
void RegisterPrototypes(Talum::EntityManager& entities);

// The text of a child element of a template's component settings; empty when there is none.
const char* SettingText(TiXmlNode* settings, const char* name);
// The "Layer" setting (decimal), 0 without one.
int LayerSetting(TiXmlNode* settings);
// The action file the "SpritePath" and "SpriteName" settings name, loaded; 0xFFFFFFFF for none.
std::uint32_t ActionFileSetting(TiXmlNode* settings);
// The world point of a cell's centre of the round's board; the origin without the tables.
ZoVector3 CellPoint(int row, int col);
// Takes every child off node and destroys it.
void DestroyChildren(ZoNode* node);

// Plays name of the action file on actor through owner's animation table, keeping the actor's
// place, scale and turn, which switching its animation would reset.
void PlayInPlace(JqVisualComponent& owner, Zo2DSActorRef* actor, std::uint32_t file, const std::string& name,
                 bool loop);

// The name of the animation actor plays; empty when it plays none.
std::string AnimName(const Zo2DSActorRef* actor);

// Game event (kind 10) to the audio manager's entities: play sound-effect index sound.
void PostSound(std::int32_t sound);
// Broadcast to every entity.
void PostToAllEntities(std::int32_t id, void* data = nullptr);

// The battle settings record value at index (0 to 9); 0 without the tables.
float BattleValue(int index);
// The device adaptation scale; 1 without the tables.
float DeviceScale();

// The absolute render point of a control of the display page, or of the page of pageType
// (ControlPositionQuery); (0, 0, 0) when nobody answers.
ZoVector3 ControlPosition(const std::string& name, PanelType pageType = kBattlePageType);
// A draw of the standard generator below n; 0 for n under one (no room to scatter in).
int RandBelow(float n);

// The entity of id, or null.
Talum::Entity* FindEntity(unsigned id);
// Creates an entity of the template, or null when there is no such template.
Talum::Entity* CreateFromTemplate(const char* templateName);
// Removes the entity (deleted at the end of the frame); nothing for 0 or an unknown id.
void RemoveEntity(unsigned id);
// Sets the depth of the entity's transform, when it has one.
void SetDepth(Talum::Entity* entity, float depth);

// The named round values of a battle pet record.
inline std::int32_t& AttackTotal(BattlePetVO& pet) { return pet.damage; }
inline std::int32_t& ConsumedAttack(BattlePetVO& pet) { return pet.damageLimit; }
inline std::int32_t& NormalAttackTotal(BattlePetVO& pet) { return pet.attackCount; }
inline std::int32_t& CurrentBossIndex(BattlePetVO& pet) { return pet.valueG; }
inline std::int32_t& LastPetAttackDamage(BattlePetVO& pet) { return pet.valueM; }
inline std::int32_t& PendingSlipperDamage(BattlePetVO& pet) { return pet.valueK; }
inline std::int32_t& LastSlipperDamage(BattlePetVO& pet) { return pet.valueN; }

}  // namespace BattleFx
}  // namespace VeyGame
