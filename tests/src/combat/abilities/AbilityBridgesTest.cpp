#include "../CombatFixture.h"
#include "abilities/BuffsManager.h"
#include "abilities/IBuffReceiver.h"
#include "combat/abilities/CombatAbilityComponentMediator.h"
#include "combat/abilities/CombatBuffExecution.h"
#include "combat/abilities/CombatBuffTagsStorager.h"
#include "combat/abilities/CombatBulletEvents.h"
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"
#include "combat/abilities/ICombatWeaponHolder.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "platform/engine/Time.h"

using namespace CombatTesting;
using Quillory::Abilities::BuffsManager;
using Quillory::Abilities::BuffType;

namespace {

class Player : public FakeActor, public Quillory::Abilities::IBuffReceiver, public ICombatWeaponHolder {
public:
    Engine::Component* weapon = nullptr;
    std::string BuffReceiverID() const override { return id; }
    Engine::Component* CurrentWeapon() const override { return weapon; }
};

class AbilityBridgesTest : public CombatTest {
protected:
    void SetUp() override {
        CombactEffectMarksListSO::Install(
            CombactEffectMarksListSO::FromEntries({{"Haste", MarkStackType::StackMark, CombatEffectType::None, true, false}}));
        marks = Make("Marks")->AddComponent<CombatEffectMarksController>();
        player = Make("Player")->AddComponent<Player>();
        player->weapon = player->transform();
    }
    CombatBuffExecution* Buff(float time) {
        auto* b = Add<CombatBuffExecution>("Buff", player->gameObject(), "", 12);
        b->Reset();
        b->buffType = BuffType::WalkSpeed;
        b->multiplier.defaultValue = 1.5f;
        b->actionTime.defaultValue = time;
        b->checkNeedAddMark = true;
        b->checkTime = true;
        b->markType = "Haste";
        player->Initialize();
        return b;
    }
    size_t Buffs() { return BuffsManager::Of(tw.world()).Count(player->id); }
    CombatEffectMarksController* marks = nullptr;
    Player* player = nullptr;
};

TEST_F(AbilityBridgesTest, StoppingTheBuffExecutionRemovesItsBuffsAndMark) {
    CombatBuffExecution* b = Buff(3);
    b->Execute(nullptr, nullptr);
    b->Execute(nullptr, nullptr);
    EXPECT_EQ(Buffs(), 2u);
    EXPECT_FLOAT_EQ(BuffsManager::Of(tw.world()).GetMultiplier(player->id, BuffType::WalkSpeed), 2.25f);
    ASSERT_TRUE(marks->HasMark(player, "Haste"));
    b->Stop();
    EXPECT_EQ(Buffs(), 0u);
    EXPECT_TRUE(b->AppliedBuffIds().empty());
    EXPECT_FALSE(marks->HasMark(player, "Haste"));

    // Not the owner's: nothing is applied.
    player->mine = false;
    b->Execute(nullptr, nullptr);
    EXPECT_EQ(Buffs(), 0u);
}

TEST_F(AbilityBridgesTest, RefusalsAreKeptAsMinusOneAndAnUntimedMarkIsAdded) {
    // A temporary buff with ActionTime -1 is refused, and its mark has no time.
    CombatBuffExecution* b = Buff(-1);
    b->Execute(nullptr, nullptr);
    EXPECT_EQ(b->AppliedBuffIds(), std::vector<int32_t>{-1});
    EXPECT_EQ(Buffs(), 0u);
    auto list = marks->GetMarks(player);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LE(list[0].time, 0) << "untimed";
    b->Stop();
    EXPECT_FALSE(marks->HasMark(player, "Haste"));
}

TEST_F(AbilityBridgesTest, BuffTagsByIndex) {
    auto tags = std::make_shared<Quillory::Buffs::CombatBuffTagsStorager>();
    tags->tags = {"Speed", "Rage"};
    Quillory::Buffs::CombatBuffTagsStorager::Install(tags);
    EXPECT_EQ(tags->IndexOfTag("Rage"), 1);
    EXPECT_EQ(tags->IndexOfTag("Absent"), -1);
    EXPECT_EQ(tags->TagAt(-1), "");
    EXPECT_EQ(tags->TagAt(2), "");
}

class BulletHitTest : public CombatTest {
protected:
    void SetUp() override {
        player = Make("Player")->AddComponent<Player>();
        player->weapon = player->transform();
        ability = Make("Ability")->AddComponent<Quillory::Abilities::PlayerAbility>();
        ability->owner = player;
        ability->ownerIsLocalPlayer = true;
        mediator = Make("Mediator")->AddComponent<CombatBulletHitMediatorAbilityComponent>();
        mediator->BindAbility(ability, "Burst");
        heard = Add<Probe>("Heard", nullptr);
        mediator->Execute.Add(heard);
    }
    CombatBulletHitInfo Hit(float launchTime) {
        CombatBulletHitInfo h;
        h.owner = player;
        h.weapon = player->weapon;
        h.launchTime = launchTime;
        h.position = {1, 2, 3};
        return h;
    }
    Player* player = nullptr;
    Quillory::Abilities::PlayerAbility* ability = nullptr;
    CombatBulletHitMediatorAbilityComponent* mediator = nullptr;
    Probe* heard = nullptr;
};

TEST_F(BulletHitTest, OnlyOwnBulletsFiredAfterTheStartCount) {
    ability->startTime = 10;
    mediator->Activate();
    CombatBulletEvents::BulletHit().Raise(Hit(9.9f));
    EXPECT_EQ(heard->runs, 0) << "fired 0.1 s before the ability started";
    CombatBulletEvents::BulletHit().Raise(Hit(10));
    EXPECT_EQ(heard->runs, 1);
    EXPECT_EQ(mediator->HitPosition(), glm::vec3(1, 2, 3));
    CombatBulletHitInfo other = Hit(11);
    other.weapon = mediator;  // another weapon
    CombatBulletEvents::BulletHit().Raise(other);
    player->mine = false;
    CombatBulletEvents::BulletHit().Raise(Hit(11));
    EXPECT_EQ(heard->runs, 1);
    player->mine = true;
    mediator->Deactivate();
    CombatBulletEvents::BulletHit().Raise(Hit(12));
    EXPECT_EQ(heard->runs, 1) << "unsubscribed";
}

TEST_F(BulletHitTest, DeactivationCancelsADelayedActivation) {
    auto* m = Make("Mediator2")->AddComponent<CombatAbilityComponentMediator>();
    m->activationDelay = 0.5f;
    std::vector<std::string> trace;
    auto* on = Add<Probe>("On", nullptr);
    auto* off = Add<Probe>("Off", nullptr);
    on->trace = off->trace = &trace;
    m->activateAbilityExecution.Add(on);
    m->deactivateAbilityExecution.Add(off);
    m->Activate();
    tw.Step(12);  // 0.2 s
    m->Deactivate();
    tw.Step(60);
    EXPECT_EQ(trace, std::vector<std::string>{"Off"});
    m->activationDelay = 0;
    m->Activate();
    EXPECT_EQ(on->runs, 1);
}

}  // namespace
