/*
 * Tests how pooled visual effects are picked, shown, timed and given back, against the shipped
 * pool records. The fixture builds a world with a pool manager, a coroutine runner and two damage
 * dealers; the tests then drive the showers of players and mobs, or start effects themselves. Time
 * moves through tw.Step at 60 frames a second, so durations are checked by frame counts. Returns
 * to the pool are read from the object going inactive and from the free count of its record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../match/player/entity/PlayerServiceFakes.h"
#include "core/pools/PoolManager.h"
#include "platform/audio/AudioSystem.h"
#include "core/pools/CorePoolsModule.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/companions/BasePlayerEffect.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/SwfClipController.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "support/TestWorld.h"
#include "visuals/EffectsShower.h"
#include "visuals/InGameCombinedEffect.h"
#include "visuals/InGameParticleEffect.h"
#include "visuals/rendering/CircleDrawer.h"
#include "visuals/ParticlesManager.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerOwnEffects.h"
#include "visuals/VisualsModule.h"
#include "visuals/rendering/RenderingModule.h"

using Quillory::EffectsShower;
using Quillory::PlayerEffectsShower;
using Quillory::TranferEffectData;
using Quillory::Match::PlayerEffectType;

namespace {

// A damage dealer of some team, registered by id.
class Dealer : public CombatConstructionSystem::IDamageDealer {
public:
    Dealer(std::string id, int32_t team) : id_(std::move(id)), team_(team) {}
    std::string idDealer() const override { return id_; }
    // The choice of an enemy variant rests on this value and the local team, which the fixture
    // sets to 1: a dealer of team 2 counts as an enemy, one of team 1 does not.
    int32_t CurrentTeam() const override { return team_; }
    // The tests need the id and the team, so the rest of the interface answers with fixed values.
    bool IsMine() const override { return false; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }

private:
    std::string id_;
    int32_t team_;
};

// The shipped player-effect records on a pool manager; the local client is on team 1.
class EffectsShowersTest : public ::testing::Test {
protected:
    // The order matters: component types are registered before the objects that may need them, and
    // the runner and the pool manager exist before a shower asks for an effect. The closing step
    // lets the new components run a frame before the test body starts.
    void SetUp() override {
        auto& reg = tw.world().Registry();
        Core::CorePoolsModule::RegisterTypes(reg);
        Particles::RegisterParticleComponents(reg);
        Render::RegisterRenderComponents(reg);
        Quillory::VisualsModule::RegisterTypes(reg);
        Quillory::RenderingModule::RegisterTypes(reg);
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        Engine::GameObject::Create("Pools")->AddComponent<Core::PoolManager>();
        targets = Engine::GameObject::Create("Targets")->AddComponent<Quillory::Match::InGameTargets>();
        targets->RegisterDealer(teammate);
        targets->RegisterDealer(enemy);
        // BindFake gives back the fake it bound, so the local team can be set on it. With team 1,
        // the dealer mate is an ally and foe an enemy.
        Testing::BindFake<Quillory::Match::ILocalPlayerSource>(Engine::World::Current(),
                                                               std::make_shared<Testing::FixedLocalTeam>())
            ->team = 1;
        tw.Step();
    }
    // A dealer of the shipped record, held by the test.
    Core::PoolItemDealer* Record(const std::string& name) {
        // The vector holds unique pointers, so the raw pointer given out stays good when a later
        // call makes the vector grow.
        dealers.push_back(std::make_unique<Core::PoolItemDealer>());
        dealers.back()->recordName = name;
        return dealers.back().get();
    }
    // Builds a player shower with templates for three types, which leaves SpeedUp and StopDamageUp
    // without one for the calls that must fail. Init runs after the list is filled because it
    // turns the entries into the lookup by type.
    PlayerEffectsShower* Shower() {
        auto* go = Engine::GameObject::Create("Player");
        auto* s = go->AddComponent<PlayerEffectsShower>();
        for (auto [type, name] : {std::pair{PlayerEffectType::Healing, "HealingEffect"},
                                  std::pair{PlayerEffectType::KillParticle, "KillParticleEffect"},
                                  std::pair{PlayerEffectType::Immortality, "ImmortalityEffect"}}) {
            Quillory::PlayerEffectPoolItem item;
            item.effetType = type;
            item.poolItemDealer = std::make_unique<Core::PoolItemDealer>();
            item.poolItemDealer->recordName = name;
            s->listPoolEffects.push_back(std::move(item));
        }
        s->Init(nullptr, nullptr);
        return s;
    }
    size_t Free(const std::string& record) const { return Core::PoolManager::Instance()->FreeCount(record); }

    Testing::TestWorld tw;
    Quillory::Match::InGameTargets* targets = nullptr;
    Dealer teammate{"mate", 1}, enemy{"foe", 2};
    std::vector<std::unique_ptr<Core::PoolItemDealer>> dealers;
};

// Walks one shower through a refused type, a repeated show, a timed end and HideAll. Healing is
// shown without a duration, KillParticle with 0, which falls back to the effect's own play time.
TEST_F(EffectsShowersTest, EffectsByTypeShowOnceAndEndOnTheClock) {
    PlayerEffectsShower* s = Shower();
    EXPECT_FALSE(s->Show(PlayerEffectType::SpeedUp, 1)) << "no template for the type";
    EXPECT_FALSE(s->Hide(PlayerEffectType::StopDamageUp));

    ASSERT_TRUE(s->ShowEffect(PlayerEffectType::Healing));
    auto* first = s->ShownEffect("HealingEffect");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(s->ShowEffect(PlayerEffectType::Healing)) << "already shown still reports true";
    EXPECT_EQ(s->ShownEffect("HealingEffect"), first);
    EXPECT_EQ(s->ShownCount(), 1u);

    // Duration 0: the effect's own play time, its particles' length (1 s in the shipped template).
    ASSERT_TRUE(s->Show(PlayerEffectType::KillParticle, 0));
    auto* kill = s->ShownEffect("KillParticleEffect");
    ASSERT_NE(kill, nullptr);
    EXPECT_FLOAT_EQ(kill->playTime, 1.0f);
    // The play time of 1 s is 60 frames: after 50 the effect must still be out, after 65 it must
    // be gone.
    tw.Step(50);
    EXPECT_EQ(s->ShownEffect("KillParticleEffect"), kill);
    tw.Step(15);
    EXPECT_EQ(s->ShownEffect("KillParticleEffect"), nullptr);
    EXPECT_FALSE(kill->gameObject()->activeSelf()) << "back in its pool";

    s->HideAll();
    EXPECT_EQ(s->ShownCount(), 0u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

// The dealer a type names: the character's own effect first, then the first default of the type;
// a type outside the enumeration is kept as well, and a second Init starts from the new lists.
TEST_F(EffectsShowersTest, EachTypeNamesItsFirstDealerWithTheCharactersOwnFirst) {
    auto item = [](PlayerEffectType type, const char* record) {
        Quillory::PlayerEffectPoolItem i;
        i.effetType = type;
        if (record) {
            i.poolItemDealer = std::make_unique<Core::PoolItemDealer>();
            i.poolItemDealer->recordName = record;
        }
        return i;
    };
    const auto outside = static_cast<PlayerEffectType>(42);
    auto* go = Engine::GameObject::Create("Player");
    auto* own = go->AddComponent<Quillory::PlayerSpecificEffects>();
    own->listSpecificEffects.push_back(item(PlayerEffectType::Healing, "OwnHealing"));
    auto* s = go->AddComponent<PlayerEffectsShower>();
    s->listPoolEffects.push_back(item(PlayerEffectType::None, "NoneEffect"));
    s->listPoolEffects.push_back(item(PlayerEffectType::Healing, "HealingEffect"));
    // An entry without a dealer does not take the type: the next SpeedUp entry still supplies it.
    s->listPoolEffects.push_back(item(PlayerEffectType::SpeedUp, nullptr));
    s->listPoolEffects.push_back(item(PlayerEffectType::SpeedUp, "SpeedUpEffect"));
    s->listPoolEffects.push_back(item(PlayerEffectType::HealParticleLoop, "LoopA"));
    s->listPoolEffects.push_back(item(PlayerEffectType::HealParticleLoop, "LoopB"));
    s->listPoolEffects.push_back(item(outside, "OutsideA"));
    s->listPoolEffects.push_back(item(outside, "OutsideB"));
    s->Init(own, nullptr);
    const struct {
        PlayerEffectType type;
        const char* record;  // none: no dealer
    } cases[] = {{PlayerEffectType::None, "NoneEffect"},
                 {PlayerEffectType::Healing, "OwnHealing"},
                 {PlayerEffectType::SpeedUp, "SpeedUpEffect"},
                 {PlayerEffectType::DamageUp, nullptr},
                 {PlayerEffectType::HealParticleLoop, "LoopA"},
                 {outside, "OutsideA"},
                 {static_cast<PlayerEffectType>(-1), nullptr},
                 {static_cast<PlayerEffectType>(10), nullptr}};
    // DamageUp, -1 and 10 have no entry, so the lookup must give null for them, the negative value
    // included.
    for (const auto& c : cases) {
        Core::PoolItemDealer* d = s->DealerOf(c.type);
        if (!c.record) {
            EXPECT_EQ(d, nullptr) << static_cast<int>(c.type);
            continue;
        }
        ASSERT_NE(d, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(d->recordName, std::string(c.record)) << static_cast<int>(c.type);
    }
    // Being in a list is not enough to count as configured: the record must have won its type.
    // LoopB, OutsideB and the default HealingEffect each came second and are refused.
    EXPECT_TRUE(s->IsConfiguredRecord("OwnHealing"));
    EXPECT_FALSE(s->IsConfiguredRecord("HealingEffect")) << "a later dealer of a taken type is not kept";
    EXPECT_FALSE(s->IsConfiguredRecord("LoopB"));
    EXPECT_FALSE(s->IsConfiguredRecord("OutsideB"));
    // Without the character's own list the default of the type serves; dropped entries are gone.
    s->listPoolEffects.clear();
    // Init has to run again after the list changes. Healing now resolves to the default because no
    // own effects are passed, and None, SpeedUp and 42 lose the dealers they had.
    s->listPoolEffects.push_back(item(PlayerEffectType::Healing, "HealingEffect"));
    s->Init(nullptr, nullptr);
    ASSERT_NE(s->DealerOf(PlayerEffectType::Healing), nullptr);
    EXPECT_EQ(s->DealerOf(PlayerEffectType::Healing)->recordName, "HealingEffect");
    EXPECT_EQ(s->DealerOf(PlayerEffectType::None), nullptr);
    EXPECT_EQ(s->DealerOf(PlayerEffectType::SpeedUp), nullptr);
    EXPECT_EQ(s->DealerOf(outside), nullptr);
}

// Two timers run on one record here. The first show would end at frame 60 but is hidden at once;
// the second starts at frame 30 and lasts 300 frames. At frame 70 the first timer is over while
// the newer effect has played 40 frames, so a timer that went by the record name alone would end
// the wrong one.
TEST_F(EffectsShowersTest, ATimedEffectHiddenEarlyIsNotReturnedTwiceAndANewerOneStays) {
    PlayerEffectsShower* s = Shower();
    ASSERT_TRUE(s->Show(PlayerEffectType::Immortality, 1.0f));
    ASSERT_TRUE(s->Hide(PlayerEffectType::Immortality));
    const size_t freeAfterHide = Free("ImmortalityEffect");
    tw.Step(30);
    ASSERT_TRUE(s->Show(PlayerEffectType::Immortality, 5.0f));
    auto* newer = s->ShownEffect("ImmortalityEffect");
    tw.Step(40);  // the first timer has ended
    EXPECT_EQ(s->ShownEffect("ImmortalityEffect"), newer);
    EXPECT_TRUE(newer->gameObject()->activeSelf());
    // One instance is out, so the free count must be one below the count taken after the hide. A
    // second return of the first showing would break that balance.
    EXPECT_EQ(Free("ImmortalityEffect") + 1, freeAfterHide) << "the pooled object was not handed back twice";
}

// The enemy variant is chosen when three things hold: it has a record name, the dealer id is
// registered, and that dealer's team differs from the local one. The empty id and the unknown
// nobody fall back to the normal effect, as does the ally.
TEST_F(EffectsShowersTest, TheEnemyVariantOnlyForAnEnemyDealerAndANamedVariant) {
    EffectsShower* mob = Engine::GameObject::Create("Mob")->AddComponent<EffectsShower>();
    struct Case {
        const char* dealerId;
        const char* enemyRecord;  // "" : the variant has no record name
        const char* shown;
    };
    const Case cases[] = {{"foe", "KillOrderMarkEffect", "KillOrderMarkEffect"},
                          {"mate", "KillOrderMarkEffect", "HealingEffect"},
                          {"", "KillOrderMarkEffect", "HealingEffect"},
                          {"foe", "", "HealingEffect"},
                          {"nobody", "KillOrderMarkEffect", "HealingEffect"}};
    for (const Case& c : cases) {
        TranferEffectData r;
        r.poolItemDealer = Record("HealingEffect");
        r.poolItemDealerEnemy = Record(c.enemyRecord);
        r.dotDealerId = c.dealerId;
        ASSERT_TRUE(mob->Show(r)) << c.dealerId;
        EXPECT_NE(mob->ShownEffect(c.shown), nullptr) << c.dealerId << "/" << c.enemyRecord;
        // One effect is out, so the variant replaces the normal one and is not added to it.
        EXPECT_EQ(mob->ShownCount(), 1u);
        mob->HideAll();
    }
    TranferEffectData none;
    none.poolItemDealer = Record("");
    EXPECT_FALSE(mob->Show(none));
}

// The remote call takes a JSON description and a second value: true shows, false hides, a number
// is a duration in seconds. A true return means that the code was the mob's own, so malformed
// calls return it too and are judged by the shown count.
TEST_F(EffectsShowersTest, TheMobsRemoteCallShowsOnlyItsKnownRecordsAndDropsMalformedOnes) {
    EffectsShower* mob = Engine::GameObject::Create("Mob")->AddComponent<EffectsShower>();
    mob->knownEffects.push_back(std::make_unique<Core::PoolItemDealer>());
    mob->knownEffects.back()->recordName = "HealingEffect";
    const auto code = static_cast<uint8_t>(Quillory::Match::RealtimeRpcCode::VisualPlayerEffectRPC);
    // The JSON is made from the known record itself, so the accepted calls below carry a name that
    // is in knownEffects.
    const std::string healing = TranferEffectData{mob->knownEffects.back().get(), nullptr, ""}.ToJson();
    using Args = Realtime::RealtimeArgs;
    EXPECT_FALSE(mob->OnEventFired(code + 1, Args({healing, true})));
    // In order: text that is no JSON, a record outside knownEffects, a name of the wrong type, a
    // call without its second value, and a first value that is no string.
    const Args dropped[] = {Args({std::string("{not json"), true}),
                            Args({std::string(R"({"poolItemDealer": {"recordName": "BurnZone"}})"), true}),
                            Args({std::string(R"({"poolItemDealer": {"recordName": 5}})"), true}),
                            Args({healing}), Args({int32_t(3), true})};
    for (const auto& a : dropped) {
        EXPECT_TRUE(mob->OnEventFired(code, a));
        EXPECT_EQ(mob->ShownCount(), 0u);
    }
    // A duration beyond the cap ends at the cap; a shown record is not shown twice.
    EXPECT_TRUE(mob->OnEventFired(code, Args({healing, 1e9f})));
    auto* shown = mob->ShownEffect("HealingEffect");
    ASSERT_NE(shown, nullptr);
    // Already shown, so the same object stays. The count after the steps proves that this call did
    // not take away the end time set by the first one.
    EXPECT_TRUE(mob->OnEventFired(code, Args({healing, true})));
    EXPECT_EQ(mob->ShownEffect("HealingEffect"), shown);
    // The five extra frames leave room for the timer to be noticed once the cap has passed.
    tw.Step(static_cast<int>(EffectsShower::kMaxRemoteSeconds * 60) + 5);
    EXPECT_EQ(mob->ShownCount(), 0u);
    EXPECT_TRUE(mob->OnEventFired(code, Args({healing, true})));
    EXPECT_TRUE(mob->OnEventFired(code, Args({healing, false})));
    EXPECT_EQ(mob->ShownCount(), 0u);
}

// Init hands its first parameter to the circle as the _Radius of the ring's material and starts
// the particles. The effect object is put together by hand here, so it is not taken from a pool.
TEST_F(EffectsShowersTest, InGameParticleEffectDrawsItsCircleWithTheFirstParameter) {
    auto* go = Engine::GameObject::Create("Effect");
    auto* effect = go->AddComponent<Quillory::InGameParticleEffect>();
    effect->ps = go->AddComponent<Particles::ParticleSystem>();
    auto* circle = Engine::GameObject::Create("Circle");
    effect->circleDrawer = circle->AddComponent<Quillory::CircleDrawer>();
    effect->circleDrawer->circleMesh = circle->AddComponent<Render::MeshRenderer>();
    effect->circleDrawer->circleMesh->SetSharedMaterial(std::make_shared<Render::Material>("Quillory/Circle"));
    effect->Init(*Record("HealingEffect"), {3.5f});
    EXPECT_FLOAT_EQ(effect->circleDrawer->circleMesh->material()->GetFloat(std::string_view("_Radius")), 3.5f);
    EXPECT_TRUE(effect->ps->isPlaying());
}

// A bullet's hit effect as the pool deals it: the shipped record starts its particles through the
// in-game effect and goes back to its pool by itself once they have played.
TEST_F(EffectsShowersTest, AHitEffectFromThePoolPlaysAndReturnsByItself) {
    Core::PoolItemDealer* hit = Record("BulletHit");
    hit->poolRecordGroup = Core::PoolRecordGroup::Explosions;
    // Counted before the take. The later check allows more than this, since an instance made for
    // the take would join the free ones when it returns.
    const size_t free = Free("BulletHit");
    Engine::GameObject* go = hit->PlayEffect(nullptr, glm::vec3(1, 0, 2));
    ASSERT_NE(go, nullptr);
    auto* effect = go->GetComponent<Quillory::InGameParticleEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->ps.Get(), nullptr);
    EXPECT_TRUE(effect->ps->isPlaying());
    ASSERT_NE(effect->poolReturner.Get(), nullptr);
    EXPECT_TRUE(effect->poolReturner->IsScheduled());
    EXPECT_EQ(go->transform()->position(), glm::vec3(1, 0, 2));
    tw.Step(30);  // half a second: its 0.4 s are over
    EXPECT_FALSE(go->activeSelf());
    EXPECT_GE(Free("BulletHit"), free) << "back in its pool";
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

// The shipped hit and break effects as the pool deals them, one of each in-game effect kind: each
// starts as its kind starts and goes back to its pool by itself. The vector clip's effect goes back
// as soon as its clip stops, before its returner's second.
TEST_F(EffectsShowersTest, TheShippedEffectsOfEveryKindPlayAndReturnByThemselves) {
    using Core::PoolRecordGroup;
    // framesToReturn lies a little above the effect's length: 0.6 s is 36 frames of the 40, 9 clip
    // frames at 30 a second are 0.3 s or 18 of the 20, and 1 s is 60 of the 65.
    struct Case {
        const char* record;
        PoolRecordGroup group;
        std::vector<float> parameters;
        int framesToReturn;
    };
    const Case cases[] = {
        {"BlastRing", PoolRecordGroup::Explosions, {1.5f}, 40},  // particles, 0.6 s
        {"HitSpark", PoolRecordGroup::Explosions, {}, 20},       // a clip of 9 frames at 30 a second
        {"MobSpit", PoolRecordGroup::Explosions, {}, 35},        // plain: its particles play on their own
        {"PropDestroyWood", PoolRecordGroup::Main, {}, 65},      // particles, clip and sound, 1 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Core::PoolItemDealer* dealer = Record(c.record);
        dealer->poolRecordGroup = c.group;
        const size_t free = Free(c.record);
        // The sound log is shared by the rows, so its size is noted to tell a new sound from an
        // earlier one.
        const size_t sounds = Audio::AudioSystem::Current().records().size();
        // Taken, placed and started as a bullet starts its end effect.
        Engine::GameObject* go = dealer->Take(nullptr);
        ASSERT_NE(go, nullptr);
        // The place is set before Init because the sound of a combined effect must be recorded at
        // this position, which is checked below.
        go->transform()->SetPosition(glm::vec3(1, 0, 2));
        go->SetActive(true);
        // Asked for by the base type, which finds whichever kind the record carries; the casts
        // below pick out the extra checks of a kind.
        auto* effect = go->GetComponent<Quillory::InGameEffect>();
        ASSERT_NE(effect, nullptr);
        effect->Init(*dealer, c.parameters);
        ASSERT_NE(effect->poolReturner.Get(), nullptr);
        EXPECT_TRUE(effect->poolReturner->IsScheduled());
        for (auto* ps : go->GetComponentsInChildren<Particles::ParticleSystem>()) EXPECT_TRUE(ps->isPlaying()) << ps->name();
        for (auto* clip : go->GetComponentsInChildren<Particles::SwfClipController>()) EXPECT_TRUE(clip->isPlaying()) << clip->name();
        // The drawer is optional, so the ring is checked when the effect has one. The 1.5 is the
        // parameter of the BlastRing row.
        if (auto* blast = dynamic_cast<Quillory::InGameParticleEffect*>(effect); blast && blast->circleDrawer) {
            auto* ring = blast->circleDrawer->circleMesh.Get();
            ASSERT_NE(ring, nullptr);
            EXPECT_FLOAT_EQ(ring->material()->GetFloat(std::string_view("_Radius")), 1.5f) << "the ring draws the blast's reach";
        }
        if (auto* combined = dynamic_cast<Quillory::InGameCombinedEffect*>(effect)) {
            const auto& records = Audio::AudioSystem::Current().records();
            ASSERT_GT(records.size(), sounds);
            EXPECT_EQ(records.back().path, combined->explosionEventPath);
            EXPECT_EQ(records.back().position, glm::vec3(1, 0, 2));
        }
        tw.Step(c.framesToReturn);
        EXPECT_FALSE(go->activeSelf()) << "still out after " << c.framesToReturn << " frames";
        EXPECT_GE(Free(c.record), free) << "back in its pool";
    }
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

// Renderers that share a material share a sorting order, so the pattern A, B, A, C, B becomes 0,
// 1, 0, 2, 1. The manager also plays the systems briefly as a warm-up and stops them again.
TEST_F(EffectsShowersTest, ParticleRenderersAreSortedByMaterialAndWarmedUpOnce) {
    auto a = std::make_shared<Render::Material>("A"), b = std::make_shared<Render::Material>("B"),
         c = std::make_shared<Render::Material>("C");
    std::vector<Particles::ParticleSystemRenderer*> renderers;
    std::vector<Particles::ParticleSystem*> systems;
    for (const auto& m : {a, b, a, c, b}) {
        auto* go = Engine::GameObject::Create("PS");
        auto* ps = go->AddComponent<Particles::ParticleSystem>();
        // The system is kept from starting on its own, so that playing later on can be put down to
        // the manager.
        ps->main.playOnAwake = false;
        ps->Stop(false);
        auto* r = go->AddComponent<Particles::ParticleSystemRenderer>();
        r->SetSharedMaterial(m);
        renderers.push_back(r);
        systems.push_back(ps);
    }
    // Added after the renderers, because it works on those that exist. No step lies between this
    // and the first checks, so sorting and starting happen while the component is added.
    Engine::GameObject::Create("Particles")->AddComponent<Quillory::ParticlesManager>();
    const int expected[] = {0, 1, 0, 2, 1};
    for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->sortingOrder, expected[i]) << i;
    EXPECT_TRUE(systems[0]->isPlaying());
    tw.Step(40);
    EXPECT_FALSE(systems[0]->isEmitting()) << "stopped after the warm-up";
}

}  // namespace
