/*
 * Drives item visuals by entity messages on a painted board and checks the animations they play,
 * the child marks they show and the events they send out. SetUp builds small sprite files in
 * memory, so a look is told by its animation's name and file, not by its picture. A test paints
 * the board, places items, sends them actions or change messages and advances time with Step; the
 * Listener on a separate entity copies the events it hears into one shared list. Tests empty that
 * list before the part they measure, because the checks depend on exact order and count.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "BoardItemEntityCreator.h"
#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/EntityTemplate.h"
#include "Event/Event.h"
#include "ItemVisual.h"
#include "PlayerData.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyGameTypes.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "Zo2DSSpriteWorld.h"

namespace VeyGame {
namespace {

using zo_sprite_test::SpriteWorld;

// One key frame at 0 and one at length (in frames); a "PetDead" event on frame 1 when asked.
std::string Anim(int id, const std::string& name, int length, bool loop, bool petDead = false) {
    std::string keys = "<FrameRef Resfile=\"200\" Frameid=\"0\"><Time>0</Time></FrameRef>";
    // For a length of 3 the keys lie at 0, 1 and 3. At 0.1 s a frame the event comes at 0.1 s,
    // well before the end at 0.3 s, so a test can tell the two apart.
    if (petDead) keys += "<FrameRef Resfile=\"200\" Frameid=\"0\"><Time>1</Time><Event>PetDead</Event></FrameRef>";
    keys += "<FrameRef Resfile=\"200\" Frameid=\"0\"><Time>" + std::to_string(length) + "</Time></FrameRef>";
    return "<Actor ID=\"" + std::to_string(id) + "\" Name=\"" + name + "\"><Loop>" + (loop ? "yes" : "no") +
           "</Loop><LayerList><Layer Name=\"a\" Lead=\"True\">" + keys + "</Layer></LayerList></Actor>";
}

// Ids count up from 0 in the order of the names, and each animation is three frames long and does
// not loop. A name given only in withPetDead adds nothing.
std::string ActorFile(const std::vector<std::string>& names, const std::vector<std::string>& withPetDead = {}) {
    std::string text = "<ActorList>";
    int id = 0;
    for (const std::string& name : names) {
        bool petDead = false;
        for (const std::string& n : withPetDead) petDead = petDead || n == name;
        text += Anim(id++, name, 3, false, petDead);
    }
    return text + "</ActorList>";
}

// What the AI manager hears, with the drop records whole.
struct Heard {
    // The words stay empty for an event that has no payload or whose payload is not decoded by the
    // listener.
    std::int32_t id;
    std::vector<std::int32_t> words;
};

// Keeps a borrowed pointer to the fixture's list; a clone writes to the same list, so nothing
// heard is split between copies.
class Listener : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"ItemVisualTestListener", &Talum::AIComponent::sRTTI};
    explicit Listener(std::vector<Heard>* sink) : heard(sink) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new Listener(heard); }
    void OnEvent(Talum::Event* event) override {
        if (event->mType != 10) return;
        Heard h{event->mID, {}};
        const void* data = event->mData;
        // The payload is an untyped pointer, so the event's id alone decides the cast. The values
        // are copied out at once, and no pointer into the sender's data is kept.
        if ((event->mID == kEvtItemDropOver || event->mID == kEvtItemDyeDropOver) && data != nullptr) {
            const auto* d = static_cast<const VeyDrop_Data*>(data);
            h.words = {d->row, d->col, d->patch, static_cast<std::int32_t>(d->entityId), d->last ? 1 : 0};
        } else if ((event->mID == kEvtItemExchangeOver || event->mID == kEvtItemMoveBackOver) && data != nullptr) {
            const auto* d = static_cast<const VeyExchanged_Data*>(data);
            h.words = {d->row, d->col, d->patch};
        } else if (event->mID == kEvtReclaimItemEntity && data != nullptr) {
            const auto* w = static_cast<const std::int32_t*>(data);
            h.words = {w[0], w[1]};
        } else if (event->mID == kEvtItemCrashOver && data != nullptr) {
            h.words = {*static_cast<const std::int32_t*>(data)};
        }
        // Events without decoded words are recorded too, so a test sees any unexpected event in
        // its place in the order.
        heard->push_back(h);
    }
    std::vector<Heard>* heard;
};

class ItemVisualTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        sprites = std::make_unique<SpriteWorld>();
        ZoConfig::mActionTime = 100;  // three frames: 0.3 s
        sprites->AddImageFile(100, "img", zo_sprite_test::ImageXml(0, 8, 8));
        sprites->AddFile(Zo2DSFrameFileMgr::sInstance, 200, "frames",
                         "<FrameList><Frame ID=\"0\"><ImageRefList><ImageRef Resfile=\"100\" Imageid=\"0\"/>"
                         "</ImageRefList></Frame></FrameList>");
        // Only "crash3" carries the event here, so a death test on this file hears of the crash
        // only if that very burst is played.
        own = sprites->AddFile(
            Zo2DSActorFileMgr::sInstance, 300, "own",
            ActorFile({"normal", "press", "smile", "crazy", "gold", "goldsmile", "goldpress", "crash3", "goldcrash3"},
                      {"crash3"}));
        special = sprites->AddFile(
            Zo2DSActorFileMgr::sInstance, 301, "special",
            ActorFile({"dizzy", "SpeedJiQi_1", "bomb", "bombgold", "crash", "crash1", "crash1x", "crash2", "crash3"}));
        effect = sprites->AddFile(Zo2DSActorFileMgr::sInstance, 302, "effect",
                                  ActorFile({"light", "timeicon", "gold", "windmill", "Slippers"}));
        pvp = sprites->AddFile(Zo2DSActorFileMgr::sInstance, 303, "pvp",
                               ActorFile({"dark_mark", "lock_mark", "lock01", "lock02"}));
        ItemVisualHelper& helper = ItemVisualContract::sVisualHelper;
        // The helper is shared static state. It is copied before the test's board and file ids go
        // in, and TearDown puts the copy back so that later tests do not inherit them.
        saved = helper;
        helper.board = board.get();
        helper.config = VeyRound::Config();
        helper.effectFileId = effect;
        helper.specialFileId = special;
        helper.pvpEffectFileId = pvp;

        Talum::EntityManager& entities = *Talum::EntityManager::self;
        // The prototype is registered ahead of the template, which names ItemVisual among its
        // components.
        entities.AddComponentPrototype(new ItemVisual());
        TiXmlDocument doc;
        doc.Parse(
            "<Template><TemplateName>VeyItemView</TemplateName><TemplateType>Normal</TemplateType>"
            "<Component><ClassName>TransformComponent</ClassName></Component>"
            "<Component><ClassName>ItemVisual</ClassName><Layer>2</Layer></Component></Template>");
        entities.AddEntityTemplate(new Talum::EntityTemplate(*doc.RootElement()));
        Talum::Entity* ear = new Talum::Entity(9100, "Ear", nullptr);
        ear->AddComponent(new Listener(&heard));
        entities.AddEntity(ear);
        entities.Update(0.0f);
    }
    void TearDown() override {
        ItemVisualContract::sVisualHelper = saved;
        // These pointers are not owned, so they are dropped before the base tear-down. The sprite
        // world goes last and so outlives the visuals that refer to its files.
        items.clear();
        VeyBoardTest::TearDown();
        sprites.reset();
    }

    // A new item visual of the kind's own file, placed on (row, column) as the rules place it.
    ItemVisual* Place(int row, int column) {
        Talum::Entity* entity = Talum::EntityManager::self->CreateEntity("VeyItemView", "item", true);
        Talum::EntityManager::self->Update(0.0f);
        auto* visual = dynamic_cast<ItemVisual*>(ItemVisualContract::Of(entity));
        EXPECT_NE(nullptr, visual);
        visual->SetSpriteFile(static_cast<std::int32_t>(own));
        // This index comes back as the second word when the item returns its own entity after a
        // death: {id, 3}.
        visual->SetItemTypeIndex(3);
        Board::GPosition at{row, column};
        Send(visual, kEvtItemDataSet, &at);
        items.push_back(visual);
        return visual;
    }
    static void Send(ItemVisual* visual, std::int32_t id, void* data = nullptr) {
        // The message is handled before the call returns: tests pass the address of a local and
        // read its taken flag on the very next line.
        VeyRound::PostToEntity(visual->GetEntity(), id, data);
    }
    // Frames of the visuals: their update, then their sprites' animation.
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            // All visuals are updated before any sprite, in the order they were placed, which also
            // fixes the order of reports from different items. With the default dt one pass is one
            // animation frame.
            for (ItemVisual* visual : items) visual->OnUpdate(dt);
            for (ItemVisual* visual : items) visual->GetSprite()->Update(dt);
        }
    }
    static std::string Playing(Zo2DSActorRef* actor) {
        Zo2DSActor* anim = actor->GetActor();
        // No animation gives an empty name, so a comparison fails with a readable message instead
        // of following a null pointer.
        return anim != nullptr ? anim->mName : "";
    }
    std::vector<std::int32_t> HeardIds() {
        std::vector<std::int32_t> ids;
        for (const Heard& h : heard) ids.push_back(h.id);
        // Reading empties the list: the next call returns only what was heard since. Tests that
        // need the words look at the list directly and clear it themselves.
        heard.clear();
        return ids;
    }
    Talum::Vec2D<float> World(int row, int column) const {
        const auto p = VeyRound::Config()->GridToWorld(row, column);
        return {p.first, p.second};
    }

    std::unique_ptr<SpriteWorld> sprites;
    std::uint32_t own = 0, special = 0, effect = 0, pvp = 0;
    ItemVisualHelper saved;
    std::vector<ItemVisual*> items;
    std::vector<Heard> heard;
};

// The entity creator hands the device adaptation on to every item, which takes its scale: on a
// 320 x 480 screen an item is drawn at half the design size, on its cell all the same.
TEST_F(ItemVisualTest, AnItemTakesTheScaleOfTheDeviceAdaptation) {
    Paint({"a a a a a a a"});
    ConfigCenter::self->LoadConfig(0x4);
    DeviceAdaptor* adaptor = ConfigCenter::self->GetDeviceAdaptor();
    ASSERT_NE(nullptr, adaptor);
    adaptor->Adaptor(320, 480);
    adaptor->ComputeScale();
    // Stops the test here if the scale is off, since the checks below all rest on 0.5.
    ASSERT_FLOAT_EQ(0.5f, adaptor->GetScale());
    // Built for its side effect: the constructor leaves the adaptor in the visual helper, as the
    // next line checks. It must come before Place, because the item takes its scale when it is set
    // up.
    BoardItemEntityCreator roundCreator(board.get());
    EXPECT_EQ(adaptor, ItemVisualContract::sVisualHelper.adaptation);
    ItemVisual* visual = Place(0, 3);
    const Talum::Transform& placed = Talum::TransformComponent::FromEntity(visual->GetEntity())->GetTransform();
    EXPECT_EQ(Talum::Vec2D<float>(0.5f, 0.5f), placed.mScale);
    const auto* drawn = static_cast<const Zo2DSTransRef*>(visual->GetSprite());
    EXPECT_FLOAT_EQ(0.5f, drawn->WorldScale.x);
    EXPECT_FLOAT_EQ(0.5f, drawn->WorldScale.y);
    EXPECT_EQ(World(0, 3), placed.mPosition);
}

TEST_F(ItemVisualTest, LooksFollowTheSpecialType) {
    Paint({"a aS aG aB aC aO aM", "aX aP . . . . ."});
    // Set on the board before the item is placed, so the flag is already there when the visual
    // reads its cell. Of the cases below, only this cell expects the fast-power child.
    board->GetItem(0, 2)->fastPowerFlag = true;
    struct Case {
        int row, column;
        const char* anim;
        std::uint32_t file;
        // The glow is expected just for the two smiling looks. The file matters as much as the
        // name, since the looks are split between the item's own file and the special one.
        bool light, fastPower;
    } cases[] = {
        {0, 0, "normal", own, false, false},   {0, 1, "smile", own, true, false},
        {0, 2, "dizzy", special, false, true}, {0, 3, "bomb", special, false, false},
        {0, 4, "crazy", own, false, false},    {0, 5, "gold", own, false, false},
        {0, 6, "goldsmile", own, true, false}, {1, 0, "bombgold", special, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        ItemVisual* visual = Place(c.row, c.column);
        EnhanceActorRef* actor = visual->GetVisualActor();
        EXPECT_EQ(c.anim, Playing(actor));
        EXPECT_EQ(c.file, actor->mActorFile);
        EXPECT_TRUE(visual->WasVisible());
        EXPECT_EQ(c.light, visual->GetChild(ItemVisual::kChildLight)->IsVisible());
        EXPECT_EQ(c.fastPower, visual->GetChild(ItemVisual::kChildFastPower)->IsVisible());
        const auto t = Talum::TransformComponent::FromEntity(visual->GetEntity())->GetTransform().mPosition;
        EXPECT_EQ(World(c.row, c.column).x, t.x);
        EXPECT_EQ(World(c.row, c.column).y, t.y);
    }
    // Crazy and gold set later keep the look until the release.
    ItemVisual* plain = items[0];
    // The board is changed first and the message sent after it, as the message carries no data of
    // its own. The item is the first case's, at (0, 0).
    board->GetItem(0, 0)->special = BoardItem::Crazy;
    Send(plain, kEvtItemSpecialChanged);
    EXPECT_EQ("normal", Playing(plain->GetVisualActor()));
    plain->SetFocus(true);
    // The pressed look wins while the focus is held, even with Crazy already on the board; letting
    // go is what picks the look anew.
    EXPECT_EQ("press", Playing(plain->GetVisualActor()));
    plain->SetFocus(false);
    EXPECT_EQ("crazy", Playing(plain->GetVisualActor()));
}

TEST_F(ItemVisualTest, AttachmentAndLockMarks) {
    // The second letter sets what the cell carries: t, d and s give the three attachments, and L
    // gives a lock.
    Paint({"at ad as", "aL . ."});
    ItemVisual* time = Place(0, 0);
    ItemVisual* dye = Place(0, 1);
    ItemVisual* slippers = Place(0, 2);
    ItemVisual* locked = Place(1, 0);
    EXPECT_EQ("timeicon", Playing(time->GetChild(ItemVisual::kChildAttach)));
    EXPECT_EQ(effect, time->GetChild(ItemVisual::kChildAttach)->mActorFile);
    // The marks come from two files: the time mark from the effect file, the dye mark from the PVP
    // one. Checking the name alone would miss a mix-up of the two.
    EXPECT_EQ("dark_mark", Playing(dye->GetChild(ItemVisual::kChildAttach)));
    EXPECT_EQ(pvp, dye->GetChild(ItemVisual::kChildAttach)->mActorFile);
    EXPECT_TRUE(dye->GetChild(ItemVisual::kChildAttach)->IsVisible());

    // Releasing a plain item with an attachment keeps the glow hidden and the mark shown.
    slippers->SetFocus(true);
    slippers->SetFocus(false);
    EXPECT_FALSE(slippers->GetChild(ItemVisual::kChildLight)->IsVisible());
    EXPECT_TRUE(slippers->GetChild(ItemVisual::kChildAttach)->IsVisible());
    board->GetItem(0, 2)->attach = BoardItem::None;
    Send(slippers, kEvtItemAttachChanged);
    EXPECT_FALSE(slippers->GetChild(ItemVisual::kChildAttach)->IsVisible());

    // Place sends only the data-set message, so the lock message is sent by hand before the mark
    // is checked.
    Send(locked, kEvtItemLockChanged);
    EXPECT_TRUE(locked->GetChild(ItemVisual::kChildLock)->IsVisible());
    EXPECT_EQ("lock01", Playing(locked->GetChild(ItemVisual::kChildLock)));
    board->GetItem(1, 0)->lock = BoardItem::Breaking;
    Send(locked, kEvtItemLockChanged);
    EXPECT_FALSE(locked->GetChild(ItemVisual::kChildLock)->IsVisible());
    EXPECT_TRUE(locked->GetChild(ItemVisual::kChildLockBreak)->IsVisible());
    heard.clear();
    // Six frames are 0.6 s, twice the 0.3 s of the break animation, so its end is surely reached.
    Step(6);
    // The break's end frees the lock and asks for drop checks.
    EXPECT_EQ(BoardItem::Free, board->GetItem(1, 0)->lock);
    EXPECT_FALSE(locked->GetChild(ItemVisual::kChildLockBreak)->IsVisible());
    EXPECT_EQ(std::vector<std::int32_t>{kEvtDropChecks}, HeardIds());
}

// One item goes through the actions in turn, each starting from where the last one ended, so the
// blocks cannot be reordered. What is under test is that a report waits for an update, and that an
// action cut short is still reported before the one that replaced it.
TEST_F(ItemVisualTest, EveryActionReportsItsEndFromTheNextUpdateInOrder) {
    Paint({"a a a", "a a a", "a a a"});
    ItemVisual* item = Place(1, 1);
    heard.clear();

    ItemEnterAction enter;
    enter.Set(World(0, 1), World(1, 1), 0.2f);
    Send(item, kEvtItemActionGot, &enter);
    // The visual sets this flag in the sender's own object, which tells the sender that the action
    // was accepted.
    EXPECT_TRUE(enter.taken);
    EXPECT_TRUE(item->IsActionRunning());

    // A swap takes over: the enter ends first, reported with the swap's end on later updates.
    NeighborMoveAction swap;
    swap.cell = {1, 2};
    swap.originCell = {1, 1};
    swap.patch = 7;
    Send(item, kEvtItemActionGot, &swap);
    // The interrupted enter has ended by now, yet nothing is sent from inside the message handler;
    // its report waits for Step.
    EXPECT_TRUE(heard.empty());
    Step(4);
    ASSERT_EQ((std::vector<std::int32_t>{kEvtItemActionStarted, kEvtItemExchangeOver}), HeardIds());
    // The grid position follows the swap's cell, not its originCell.
    EXPECT_EQ((Board::GPosition{1, 2}), item->GetGridPosition());

    FailedNeighborMoveAction back;
    back.cell = {1, 2};
    back.neighbourCell = {1, 1};
    back.patch = 8;
    Send(item, kEvtItemActionGot, &back);
    Step(5);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(kEvtItemMoveBackOver, heard[0].id);
    // The words are the item's own cell and the patch, not the neighbour's cell {1, 1}.
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 8}), heard[0].words);
    heard.clear();

    // A drop taken over by a drop reports "not last", the second one "last".
    ItemDropAction first;
    first.SetRoad(World(0, 2), World(2, 2), 0.2f, 0.8f);
    first.cell = {2, 2};
    first.patch = 3;
    Send(item, kEvtItemActionGot, &first);
    // Copied after the first was sent, so it has the same road and cell and differs only in its
    // patch: 3 and 4 tell the two reports apart.
    ItemDropAction second = first;
    second.patch = 4;
    Send(item, kEvtItemActionGot, &second);
    Step(4);
    ASSERT_EQ(2u, heard.size());
    const std::int32_t id = static_cast<std::int32_t>(item->GetEntity()->GetID());
    // The final word is the "last" mark: 0 because another drop had taken over, then 1 for the
    // drop that ran to its end. The word before it is the entity's id.
    EXPECT_EQ((std::vector<std::int32_t>{2, 2, 3, id, 0}), heard[0].words);
    EXPECT_EQ((std::vector<std::int32_t>{2, 2, 4, id, 1}), heard[1].words);
    heard.clear();

    // A dyed drop hands the replaced entity back before its end.
    DyeItemDropAction dyed;
    dyed.SetRoad(World(2, 2), World(2, 0), 0.2f, 0.0f);
    dyed.cell = {2, 0};
    dyed.patch = 5;
    dyed.replacedEntityId = 4242;
    // The reclaim event carries the kind plus one, as a type index: kind 2 is reported as 3 below,
    // and kind 1 in the last test as 2.
    dyed.replacedKind = 2;
    Send(item, kEvtItemActionGot, &dyed);
    Step(4);
    ASSERT_EQ((std::vector<std::int32_t>{kEvtReclaimItemEntity, kEvtItemDyeDropOver}),
              (std::vector<std::int32_t>{heard.at(0).id, heard.at(1).id}));
    EXPECT_EQ((std::vector<std::int32_t>{4242, 3}), heard[0].words);
    EXPECT_EQ((std::vector<std::int32_t>{2, 0, 5, id, 1}), heard[1].words);
    heard.clear();

    // A death waits its delay, crashes with "crash3", reports 41 at "PetDead" once, then returns
    // the entity with its type index and ends.
    ItemDeadAction death;
    death.details.row = 2;
    death.details.col = 0;
    death.details.eraseDelay = 0.15f;
    death.waiting = true;
    death.patch = 6;
    Send(item, kEvtItemActionGot, &death);
    EXPECT_TRUE(item->IsDeathRunning());
    // With a delay of 0.15 s the first step, at 0.1 s, still waits; the second, at 0.2 s, is past
    // it, and the burst is playing.
    Step(2);
    EXPECT_EQ("crash3", Playing(item->GetVisualActor()));
    // Eight more frames cover the three of the burst with room to spare, so a crash reported twice
    // would show up in the count of three below.
    Step(8);
    ASSERT_EQ((std::vector<std::int32_t>{kEvtItemCrashOver, kEvtReclaimItemEntity, kEvtItemDeadOver}),
              (std::vector<std::int32_t>{heard.at(0).id, heard.at(1).id, heard.at(2).id}));
    EXPECT_EQ(3u, heard.size());
    EXPECT_EQ(std::vector<std::int32_t>{6}, heard[0].words);
    EXPECT_EQ((std::vector<std::int32_t>{id, 3}), heard[1].words);
    EXPECT_FALSE(item->IsActionRunning());
    EXPECT_FALSE(item->IsDeathRunning());
}

TEST_F(ItemVisualTest, GhostCrashesByIndexAndBonusStagesPlayTheirOwnFirstCrash) {
    Paint({"aG aG"});
    // The plain pass has to run first, because a login stays in force for the rest of the test.
    for (std::uint64_t bonus : {0u, 9u}) {
        SCOPED_TRACE(bonus);
        if (bonus != 0) LogInPlayer(bonus);
        // Each pass uses a ghost of its own, since the first has already crashed by the time of
        // the second.
        ItemVisual* ghost = Place(0, bonus != 0 ? 1 : 0);
        // The index counts from 0 and the animation names from 1: index 0 plays "crash1", or
        // "crash1x" in the pass with the login.
        std::int32_t index = 0;
        Send(ghost, kEvtItemCrashIndex, &index);
        ItemDeadAction death;
        death.details.special = BoardItem::Ghost;
        death.waiting = true;
        Send(ghost, kEvtItemActionGot, &death);
        Step(1);
        EXPECT_EQ(bonus != 0 ? "crash1x" : "crash1", Playing(ghost->GetVisualActor()));
        EXPECT_EQ(special, ghost->GetVisualActor()->mActorFile);
    }
}

TEST_F(ItemVisualTest, ADropHandedToAnItemAlreadyOnItsEndIsReportedOnTheNextUpdate) {
    Paint({"a a", "a a"});
    ItemVisual* item = Place(1, 1);
    ItemVisual* dyedItem = Place(1, 0);
    heard.clear();
    ItemDropAction drop;
    // The road ends on (1, 1), the cell where the item was placed, so there is no way left to go
    // and the drop is over within the message itself.
    drop.SetRoad(World(0, 1), World(1, 1), 0.2f, 0.8f);
    drop.cell = {1, 1};
    drop.patch = 12;
    Send(item, kEvtItemActionGot, &drop);
    // Accepted and already finished: taken is set although no action is running, and the report is
    // still held back.
    EXPECT_TRUE(drop.taken);
    EXPECT_FALSE(item->IsActionRunning());
    EXPECT_TRUE(heard.empty());

    DyeItemDropAction dyed;
    dyed.SetRoad(World(0, 0), World(1, 0), 0.2f, 0.8f);
    dyed.cell = {1, 0};
    dyed.patch = 13;
    dyed.replacedEntityId = 77;
    dyed.replacedKind = 1;
    Send(dyedItem, kEvtItemActionGot, &dyed);
    EXPECT_TRUE(heard.empty());

    Step(1);
    const std::int32_t id = static_cast<std::int32_t>(item->GetEntity()->GetID());
    const std::int32_t dyedId = static_cast<std::int32_t>(dyedItem->GetEntity()->GetID());
    // One update sends all three. The plain drop is first because its item was placed first; the
    // dyed item then hands back the replaced entity ahead of its own end.
    ASSERT_EQ(3u, heard.size());
    EXPECT_EQ(kEvtItemDropOver, heard[0].id);
    EXPECT_EQ((std::vector<std::int32_t>{1, 1, 12, id, 1}), heard[0].words);
    EXPECT_EQ(kEvtReclaimItemEntity, heard[1].id);
    EXPECT_EQ((std::vector<std::int32_t>{77, 2}), heard[1].words);
    EXPECT_EQ(kEvtItemDyeDropOver, heard[2].id);
    EXPECT_EQ((std::vector<std::int32_t>{1, 0, 13, dyedId, 1}), heard[2].words);
    const auto t = Talum::TransformComponent::FromEntity(item->GetEntity())->GetTransform().mPosition;
    EXPECT_EQ(World(1, 1).x, t.x);
    EXPECT_EQ(World(1, 1).y, t.y);
    // Further updates add nothing, so each held report is sent once and then dropped.
    Step(2);
    EXPECT_TRUE(heard.size() == 3u);
}

}  // namespace
}  // namespace VeyGame
