/*
 * Builds small trees of probes, entities and listeners under a unit and checks what the unit makes
 * of them: lookup by component id and by synch id, modifiers that expire, event bindings, damage
 * handlers and log names. Children go in first and Initialize then gathers them, so a tree has to
 * be complete before that call. A clash or a bad id is not thrown but logged while the rest of the
 * setup goes on, so the tests count log lines by their text.
 */
#include "CombatFixture.h"
#include "combat/CombatBaseListner.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatLinks.h"
#include "combat/CombatParameterModifiers.h"

using namespace CombatTesting;

namespace {

class CombatUnitTest : public CombatTest {};

// The tree mixes several clashes: First and Second share a component id but have synch ids 3 and
// 4, Clash repeats 3, and NoId has -1. Each bad entry must cost one logged error, and the entry
// registered earlier must stay.
TEST_F(CombatUnitTest, InitialisationBuildsTheRegistries) {
    auto* unit = Make("Unit")->AddComponent<FakeActor>();
    auto* first = Add<Probe>("First", unit->gameObject(), "hit", 3);
    auto* second = Add<Probe>("Second", unit->gameObject(), "hit", 4);
    auto* noId = Add<Probe>("NoId", unit->gameObject(), "", -1);
    auto* clash = Add<Probe>("Clash", unit->gameObject(), "", 3);
    auto* shieldA = Add<CombatEntity>("ShieldA", unit->gameObject(), "a");
    auto* shieldB = Add<CombatEntity>("ShieldB", unit->gameObject(), "b");
    shieldA->startIsActive = shieldB->startIsActive = true;
    unit->Initialize();

    EXPECT_EQ(unit->GetComponentById("hit"), first);  // first in depth-first order wins
    EXPECT_EQ(ErrorsContaining("CombatUnit [Unit] already contains component id [hit]!"), 1);
    // The typed lookup gives null when the id exists but belongs to another type, so null does not
    // prove that the id is free.
    EXPECT_EQ(unit->GetCombatComponent<CombatEntity>("hit"), nullptr);
    EXPECT_EQ(unit->GetCombatComponent<Probe>("hit"), first);

    EXPECT_EQ(unit->GetExecution(-1), nullptr);
    EXPECT_EQ(ErrorsContaining("Cant register in Unit with synch ID < 0!"), 1);
    EXPECT_EQ(unit->GetExecution(3), first);
    EXPECT_EQ(unit->GetExecution(4), second);
    EXPECT_EQ(ErrorsContaining("Another CombatExecution on [First] with ID [3] already registered in Unit!"), 1);
    (void)noId;
    (void)clash;

    // Start-active entities stand active with the owner's damageable and consecutive ids.
    for (auto* e : {shieldA, shieldB}) {
        EXPECT_TRUE(e->IsActivated());
        EXPECT_TRUE(e->gameObject()->activeSelf());
        // The unit has several bases, so the cast picks its IDamageable part, which is the pointer
        // an entity holds.
        EXPECT_EQ(e->Target(), static_cast<IDamageable*>(unit));
    }
    // Entity ids start at 1 and follow the order in which the entities are activated.
    EXPECT_EQ(shieldA->EntityId(), 1);
    EXPECT_EQ(shieldB->EntityId(), 2);
}

TEST_F(CombatUnitTest, ReinitialisingRebuildsAndStopsTheOldExpiry) {
    auto* unit = Make("Unit")->AddComponent<FakeActor>();
    Add<Probe>("P", unit->gameObject(), "p", 1);
    auto* e = Add<CombatEntity>("E", unit->gameObject(), "e");
    e->startIsActive = true;
    unit->Initialize();
    // The count before any modifier is the baseline. Registering an entry adds one routine for its
    // expiry, and that routine must be gone after the second Initialize.
    const size_t idle = tw.world().Routines().ActiveCount();
    unit->ParameterModifiers()->Register(std::make_shared<CombatParameterEffectEntry>());
    EXPECT_EQ(tw.world().Routines().ActiveCount(), idle + 1);
    CombatParameterModifiers* old = unit->ParameterModifiers();
    // Clearing the log here lets the later count of registration errors cover the second
    // Initialize alone.
    tw.ClearLogs();

    unit->Initialize();
    // The old pointer is only compared and must not be followed, because the second Initialize
    // replaces the object it points to.
    EXPECT_NE(unit->ParameterModifiers(), old);
    EXPECT_EQ(unit->ParameterModifiers()->Count(), 0u);
    // These steps give the stopped routine time to leave the active count.
    tw.Step(2);
    EXPECT_EQ(tw.world().Routines().ActiveCount(), idle);
    EXPECT_EQ(ErrorsContaining("Already registered in Unit"), 0);
    EXPECT_NE(unit->GetExecution(1), nullptr);
    // The entity is activated again and takes the next id after its first 1, since the counter
    // does not start over.
    EXPECT_EQ(e->EntityId(), 2);
}

TEST_F(CombatUnitTest, AUnitThatIsNeverInitialisedStillAnswers) {
    auto* mob = Make("Mob")->AddComponent<FakeActor>();
    ASSERT_NE(mob->ParameterModifiers(), nullptr);
    ASSERT_NE(mob->EventsExecutions(), nullptr);
    ASSERT_NE(mob->EntityGetterReplacements(), nullptr);
    // A multiplier of 1 leaves a value unchanged, so code that asks a bare unit needs no special
    // case.
    EXPECT_EQ(mob->ParameterModifiers()->GetMultiplier("any", "Damage"), 1.0f);
}

TEST_F(CombatUnitTest, LogIdentityNamesEntityClassAndUnit) {
    auto* unit = Make("Unit")->AddComponent<FakeActor>();
    unit->localPlayer = true;
    auto* shield = Add<CombatEntity>("Shield", unit->gameObject(), "shield");
    auto* hit = Add<Probe>("Hit", shield->gameObject(), "hit", 1);
    auto* plain = Add<Probe>("Plain", unit->gameObject(), "", 2);
    unit->Initialize();
    shield->Activate(nullptr, false, nullptr, nullptr, false);
    // Hit sits under an active entity, so the entity's name comes first. Plain has none and its
    // name begins with a space, which is why the expected log line has two spaces after the last
    // bracket.
    EXPECT_EQ(hit->ChachedComponentId(), "[Shield] > [Probe(hit)]");
    EXPECT_EQ(plain->ChachedComponentId(), " [Probe]");
    plain->SubLogger().LogError("x");
    EXPECT_TRUE(tw.HasLine("[CombatSystem] :: [Unit:Cat:My] >  [Probe] x"));
}

// onSpawn and onKill are the runs each event adds. Both events are raised in every case, so a
// listener bound to the wrong one shows up as well as a silent one.
struct ListenerCase {
    const char* name;
    CombatListnerEvent kind;
    bool skipIfNotMine;
    bool localPlayer;
    int onSpawn, onKill;
};

TEST_F(CombatUnitTest, ListenerFiresOnItsPlayerEvent) {
    const ListenerCase cases[] = {
        {"spawn", CombatListnerEvent::CombatUnitPlayerOnSpawned, false, false, 1, 0},
        {"kill", CombatListnerEvent::CombatUnitOnKilledPlayer, false, false, 0, 1},
        {"bot skipped", CombatListnerEvent::CombatUnitPlayerOnSpawned, true, false, 0, 0},
        {"local player kept", CombatListnerEvent::CombatUnitOnKilledPlayer, true, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* unit = Make("Unit")->AddComponent<FakeActor>();
        unit->localPlayer = c.localPlayer;
        auto* listener = Add<CombatBaseListner>("L", unit->gameObject());
        listener->_combatListnerEvent = c.kind;
        listener->skipListnerIfNotMy = c.skipIfNotMine;
        auto* probe = Add<Probe>("P", unit->gameObject(), "", 1);
        listener->OnDetectedEventExecution.Add(probe);
        unit->Initialize();
        unit->Initialize();  // binding again does not subscribe twice
        unit->spawned.Raise();
        EXPECT_EQ(probe->runs, c.onSpawn);
        unit->killedEvent.Raise("killer");
        EXPECT_EQ(probe->runs, c.onSpawn + c.onKill);
        // Destroying the listener must take its handlers off both events, or a later Raise would
        // call into a destroyed component.
        tw.world().DestroyImmediate(listener);
        EXPECT_EQ(unit->spawned.Count() + unit->killedEvent.Count(), 0u);
    }
}

// Absorb returns a set amount whatever the damage is, so the expected remainders can be worked out
// by hand, and heard counts the notifications.
class Absorber : public CombatDamageHandlerExecution {
public:
    float absorbs = 0;
    int heard = 0;
    float Absorb(float, IDamageDealer*) override { return absorbs; }
    void HandleGetDamage(float, IDamageDealer*) override { ++heard; }
};

TEST_F(CombatUnitTest, DamageHandlersAndEffectQueries) {
    auto* plain = Make("Plain")->AddComponent<CombatUnit>();
    auto* actor = Make("Actor")->AddComponent<FakeActor>();
    auto* handler = Add<Absorber>("H", actor->gameObject());
    handler->absorbs = 4;
    actor->AddDamageHandler(handler);
    // If the handler were kept twice, 10 would fall by 4 two times and leave 2 instead of 6.
    actor->AddDamageHandler(handler);
    EXPECT_EQ(actor->ApplyDamageHandlers(10, nullptr), 10.0f);  // not executed: absorbs nothing
    handler->Execute(nullptr, nullptr);
    EXPECT_EQ(actor->ApplyDamageHandlers(10, nullptr), 6.0f);  // one entry, though added twice
    actor->NotifyDamageHandlers(10, nullptr);
    EXPECT_EQ(handler->heard, 1);

    EXPECT_FALSE(plain->IsEffectTypeActive(CombatEffectType::Stun));
    EXPECT_FALSE(actor->IsEffectTypeActive(CombatEffectType::Stun));  // no marks controller
    // The hook is needed but not enough: it says yes for Stun, yet the plain unit still answers
    // false because it has no owner to pass on.
    CombatLinks::Hooks().isEffectTypeActive = [](IDamageable&, CombatEffectType t) { return t == CombatEffectType::Stun; };
    EXPECT_FALSE(plain->IsEffectTypeActive(CombatEffectType::Stun));  // no network owner
    EXPECT_TRUE(actor->IsEffectTypeActive(CombatEffectType::Stun));
    EXPECT_FALSE(actor->IsEffectTypeActive(CombatEffectType::LockInput));
}

}  // namespace
