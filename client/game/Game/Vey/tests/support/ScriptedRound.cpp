#include "ScriptedRound.h"

#include <tinyxml.h>

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/InterAction/IAData.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "Event/Event.h"
#include "ItemVisualDouble.h"
#include "TimerManager.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyGameIA.h"

namespace VeyGame {

const Talum::RTTI RoundPresenterDouble::sRTTI{"RoundPresenterDouble", &Talum::Component::sRTTI};
const Talum::RTTI EffectDouble::sRTTI{"EffectDouble", &Talum::Component::sRTTI};

namespace {

// All of these names get the same component; EffectDouble tells them apart by the entity's name.
const char* const kEffectNames[] = {"CrashEffectPlayer",    "BombEffectPlayer",  "TipsEffectPlayer",
                                    "BossEffectPlayer",     "PvpMyAttackPlayer", "PvpEneAttackPlayer",
                                    "SmileRayEffectPlayer", "ChessSkillEffect",  "SnakeSkillEffect"};

void PostToAI(std::int32_t id, void* data) {
    // With no AI manager the event is simply dropped.
    if (Talum::AIManager::self == nullptr) return;
    Talum::Event event(10, id, data);
    Talum::AIManager::self->OnEvent(&event);
}

void AddTemplate(const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    // Text that yields no root element adds no template and raises no error.
    if (doc.RootElement() != nullptr)
        Talum::EntityManager::self->AddEntityTemplate(new Talum::EntityTemplate(*doc.RootElement()));
}

}  // namespace

void RoundPresenterDouble::OnEvent(Talum::Event* event) {
    if (event->mType != 10) return;
    heard.push_back(event->mID);
    // Events are noted even with answering off; a test can then send the replies itself.
    if (!answering) return;
    switch (event->mID) {
        case kEvtTimedRoundReadyGo:
            pending.push_back(kEvtTimedRoundGo);
            break;
        case kEvtTimedRoundTimeOver:
            pending.push_back(kEvtTimedRoundTryLastBlik);
            break;
        case kEvtMissileLaunch:
            pending.push_back(kEvtToolItemLanded);
            break;
        case 222:
            pending.push_back(220);
            break;
        default:
            break;
    }
}

void RoundPresenterDouble::Flush() {
    std::vector<std::int32_t> due;
    // Emptied before posting, since a reply can make the AI raise another event that lands in
    // pending; that one waits for the next Flush.
    due.swap(pending);
    for (std::int32_t id : due) PostToAI(id, nullptr);
}

void EffectDouble::OnEvent(Talum::Event* event) {
    if (event->mType != 10) return;
    heard.push_back(event->mID);
    // Just a flag, so several smile changes before one Flush are answered by a single
    // kEvtCrashEffectOver.
    if (mEntity != nullptr && mEntity->GetName() == "CrashEffectPlayer" && event->mID == kEvtSmileChangeEffect)
        crashOverDue = true;
}

void EffectDouble::Flush() {
    if (!crashOverDue) return;
    // Cleared before the post, so a smile change raised by the answer is kept for the next Flush.
    crashOverDue = false;
    std::int32_t mark = 1;
    PostToAI(kEvtCrashEffectOver, &mark);
}

void ScriptedRound::RegisterTemplates() {
    Talum::EntityManager& entities = *Talum::EntityManager::self;
    // The player template doubles as the mark that everything below is registered, so later rounds
    // on the same entity manager add nothing twice.
    if (entities.GetEntityTemplate("VeyGamePlayer") != nullptr) return;
    entities.AddComponentPrototype(new VeyGameAI());
    entities.AddComponentPrototype(new VeyGameIA());
    entities.AddComponentPrototype(new RoundPresenterDouble());
    entities.AddComponentPrototype(new EffectDouble());
    AddTemplate(
        "<Template><TemplateName>VeyGamePlayer</TemplateName><TemplateType>Normal</TemplateType>"
        "<Component><ClassName>VeyGameAI</ClassName></Component>"
        "<Component><ClassName>VeyGameIA</ClassName></Component>"
        "<Component><ClassName>RoundPresenterDouble</ClassName></Component></Template>");
    for (const char* name : kEffectNames) {
        AddTemplate(std::string("<Template><TemplateName>") + name +
                    "</TemplateName><TemplateType>Normal</TemplateType><Component><ClassName>EffectDouble</ClassName>"
                    "</Component></Template>");
    }
}

// Overwrites the first entry with this key or appends a new one. Without a loaded configuration it
// does nothing, so the tables must be in place before it is called.
void ScriptedRound::SetKernel(int key, int value) {
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    for (auto& entry : config->kernel) {
        if (entry.key == key) {
            entry.value = value;
            return;
        }
    }
    ConfigData entry{};
    entry.key = key;
    entry.value = value;
    config->kernel.push_back(entry);
}

ScriptedRound::ScriptedRound() {
    if (TimerManager::self == nullptr) TimerManager::Create();
    TimerManager::self->RegisterTimer();
    RegisterTemplates();
    Talum::EntityManager& entities = *Talum::EntityManager::self;
    entity = entities.CreateEntity("VeyGamePlayer", "VeyGamePlayer", true);
    entities.Update(0.0f);
    // Without an entity the component pointers are not filled in, and Start and Step need them.
    if (entity == nullptr) return;
    ai = static_cast<VeyGameAI*>(entity->GetComponent(Talum::kFamilyAI));
    ia = static_cast<VeyGameIA*>(entity->GetComponent(Talum::kFamilyInteraction));
    presenter = static_cast<RoundPresenterDouble*>(entity->GetComponent(RoundPresenterDouble::kFamily));
    entities.Update(0.0f);
}

ScriptedRound::~ScriptedRound() {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    if (entities != nullptr && entity != nullptr) {
        // The effects go first: their ids are kept in the AI component, which belongs to the
        // player entity removed next.
        for (unsigned id : ai->effectIds) {
            if (id != 0) entities->RemoveEntity(id, true);
        }
        entities->RemoveEntity(entity, true);
        entities->Update(0.0f);
    }
    // Deleted even if it existed before this round; the next round's constructor creates a new
    // one.
    delete TimerManager::self;
    TimerManager::self = nullptr;
}

// Runs no frames itself; the stage moves on with the Steps that follow.
void ScriptedRound::Start() {
    ai->StartStage(1);
    Post(kEvtTimedRoundSceneLoaded);
}

void ScriptedRound::Post(std::int32_t id, void* data) { PostToAI(id, data); }

void ScriptedRound::Step() {
    // Zero time, because the components that need the clock are updated by hand below, in a fixed
    // order.
    Talum::EntityManager::self->Update(0.0f);
    // Replies to what was heard in the previous frame go out before this frame's touches and
    // updates.
    presenter->Flush();
    for (unsigned id : ai->effectIds) {
        Talum::Entity* effect = id != 0 ? Talum::EntityManager::self->GetEntity(id) : nullptr;
        if (effect != nullptr) static_cast<EffectDouble*>(effect->GetComponent(Talum::kFamilyVisual))->Flush();
    }
    for (const ScriptedTouch& touch : touches) {
        // Matched by exact frame number: a touch added for a frame already played is never sent.
        // Touches of one frame go out in list order.
        if (touch.frame != frame) continue;
        Talum::InputData data({touch.x, touch.y}, {touch.x, touch.y}, touch.id);
        // The interaction manager hands touches to the input component itself.
        Talum::Event event(Talum::kEventTypeInput, touch.kind, &data);
        ia->OnEvent(&event);
    }
    TimerManager::self->Update(kFrame);
    ia->OnUpdate(kFrame);
    ai->OnUpdate(kFrame);
    // Last in the frame, so the AI's own update comes before the item visuals report what has
    // ended.
    ItemVisualDouble::UpdateAll(kFrame);
    ++frame;
}

void ScriptedRound::Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// A round that has left Playing counts as settled too, so a caller that wants to go on sliding
// should look at the status as well.
bool ScriptedRound::Settle(int limit) {
    return StepUntil(
        [this] { return ai->status != VeyGameAI::GameStatus::Playing || ai->playStatus == VeyGameAI::Input; }, limit);
}

}  // namespace VeyGame
