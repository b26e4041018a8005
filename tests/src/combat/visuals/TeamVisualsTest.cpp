/*
 * Hangs visual executions on small object trees under a combat unit, runs them, and checks the
 * looks, materials, colours and line points that result. Which side a unit is on is judged against
 * the local player, which the fixture supplies through a shared hook, so tests about sides set
 * that first. The usual order is to add and configure components, initialize the unit, then
 * Execute and Stop. Several tests change settings between runs to show what a run saved and what
 * Stop puts back.
 */
#include <filesystem>

#include "TeamPlayer.h"
#include "combat/CombatLinks.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/projectiles/IBulletSingleVisualSettings.h"
#include "combat/visuals/ColorStoragerCombatSystem.h"
#include "combat/visuals/CombatDrawLineExecution.h"
#include "combat/visuals/CombatEntityVisualContainerPoolGetter.h"
#include "combat/visuals/CombatRemoteRendererGetter.h"
#include "combat/visuals/CombatRendererInstanceGetter.h"
#include "combat/visuals/CombatSetAmmoBarColorExecution.h"
#include "combat/visuals/CombatSetMaterialExecution.h"
#include "combat/visuals/CombatVisualContainerExcecution.h"
#include "combat/visuals/CombatVisualTeamMaterialsExecution.h"
#include "combat/visuals/ICombatAmmoBar.h"
#include "combat/visuals/ICombatAmmoBarOwner.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

using namespace CombatTesting;

namespace {

class NodePoint : public CombatTransformPointGetter {
public:
    // Set by the test. Callers get the live transform and not a copy of its position, so a later
    // move is visible to whoever reads it again.
    Engine::Ref<Engine::Transform> node;
    Engine::Transform* PointNode() override { return node.Get(); }
};

// Records the calls in order instead of tinting anything, so a test can compare the whole sequence
// and notice an extra or missing call.
class Tinted : public Engine::Behaviour, public IBulletSingleVisualSettings {
public:
    std::vector<std::pair<bool, bool>> calls;  // active, teammate colours
    void SetActive(bool active, bool teammate) override { calls.emplace_back(active, teammate); }
};

// Two stored colours replace a drawn bar. The flag picks charge when true and main when false, for
// reading and painting alike, so a painted colour is read back with the same flag.
class Bar : public ICombatAmmoBar {
public:
    Render::Color main = Render::Color::White(), charge = Render::Color(0, 0, 1, 1);
    Render::Color SlotColor(bool c) const override { return c ? charge : main; }
    void PaintSlots(const Render::Color& color, bool c) override { (c ? charge : main) = color; }
};

class BarPlayer : public TeamPlayer, public ICombatAmmoBarOwner {
public:
    Bar bar;
    bool hasBar = true;
    // Clearing hasBar takes the bar away from an existing player, even between two runs.
    ICombatAmmoBar* AmmoBar() override { return hasBar ? &bar : nullptr; }
};

class TeamVisualsTest : public CombatTest {
protected:
    // Leaves the actor uninitialized, so that a test can hang executions on it before it calls
    // Initialize.
    TeamPlayer* Player(const std::string& name, int32_t team) {
        auto* p = Make(name)->AddComponent<TeamPlayer>();
        p->id = name;
        p->team = team;
        return p;
    }
    // The pointer is captured by value and handed out whenever the hook is asked. A null
    // TeamPlayer converts to a null interface pointer, so passing nullptr really means that there
    // is no local player.
    void SetLocal(TeamPlayer* p) {
        CombatLinks::Hooks().localPlayerEntity = [p]() -> ICombatPlayerEntity* { return p; };
    }
    // Gives a new object on each call, so materials are told apart by name in the checks and not
    // by address.
    std::shared_ptr<Render::Material> Mat(const std::string& name) {
        auto m = std::make_shared<Render::Material>();
        m->SetName(name);
        return m;
    }
};

TEST_F(TeamVisualsTest, TeammateAndEnemyLooksAsEachClientSeesThem) {
    TeamPlayer* me = Player("Me", 1);
    TeamPlayer* mate = Player("Mate", 1);
    TeamPlayer* enemy = Player("Enemy", 2);
    auto* ownerless = Make("Trap")->AddComponent<CombatUnit>();
    // One row is a unit, the player at this client and the expected side. mate and me share team
    // 1, so mate's trap is friendly for me; for enemy, on team 2, the same unit is hostile. Where
    // a team can't be compared, because the unit has no owner or there is no local player, the
    // result is hostile.
    struct Case {
        const char* name;
        CombatUnit* unit;
        TeamPlayer* local;
        bool friendly;
    } cases[] = {
        {"teammate's trap here", mate, me, true},
        {"same trap on the enemy's client", mate, enemy, false},
        {"own trap", me, me, true},
        {"enemy's trap", enemy, me, false},
        {"no network owner", ownerless, me, false},
        {"no local player yet", mate, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal(c.local);
        auto* exec = Add<CombatVisualContainerExcecution>("Looks", c.unit->gameObject());
        Engine::GameObject* mateLook = Make("MateLook", exec->gameObject());
        Engine::GameObject* enemyLook = Make("EnemyLook", exec->gameObject());
        exec->temmeateVisual = mateLook;
        exec->enemyVisual = enemyLook;
        auto* r = Make("Body", exec->gameObject())->AddComponent<Render::MeshRenderer>();
        auto* mats = Add<CombatVisualTeamMaterialsExecution>("Mats", c.unit->gameObject());
        mats->rendererMaterials.push_back({r, Mat("friend"), Mat("foe")});
        // Units come back in several rows (mate in three), so Initialize runs again on a unit that
        // still carries earlier executions. Just the ones added in this row are executed and
        // checked.
        c.unit->Initialize();
        exec->Execute(nullptr, nullptr);
        mats->Execute(nullptr, nullptr);
        EXPECT_EQ(mateLook->activeSelf(), c.friendly);
        EXPECT_EQ(enemyLook->activeSelf(), !c.friendly);
        EXPECT_EQ(r->sharedMaterial()->name(), c.friendly ? "friend" : "foe");
        // Stop hides both looks whichever one was showing. The material execution isn't stopped
        // here, so nothing is said about its return.
        exec->Stop();
        EXPECT_FALSE(mateLook->activeSelf());
        EXPECT_FALSE(enemyLook->activeSelf());
    }
}

TEST_F(TeamVisualsTest, MaterialSwapAppliesOnceAndReturnsOnlyWhenAsked) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* body = Make("Body", unit->gameObject())->AddComponent<Render::MeshRenderer>();
    body->SetSharedMaterials({Mat("skin"), Mat("eyes")});
    auto* getter = body->gameObject()->AddComponent<CombatRendererInstanceGetter>();  // its object's renderer
    // The remote getter finds the renderer by this id, so it has to equal the remote's
    // targetCombatId.
    getter->combatID = "body";
    auto* remote = Add<CombatRemoteRendererGetter>("Remote", unit->gameObject());
    remote->targetCombatId = "body";
    auto* swap = Add<CombatSetMaterialExecution>("Frozen", unit->gameObject());
    swap->rendererGetter = remote;
    swap->materials = {Mat("ice")};
    unit->Initialize();
    ASSERT_EQ(remote->Get(), body);
    (void)getter;

    swap->Execute(nullptr, nullptr);
    swap->materials = {Mat("fire")};
    swap->Execute(nullptr, nullptr);  // applied already
    // The body had two slots and the swap brings one, so a size of 1 shows that the whole list is
    // replaced, not just its first slot. The saved list keeps the two old ones, and fire is
    // ignored while ice is applied.
    ASSERT_EQ(body->sharedMaterials().size(), 1u);
    EXPECT_EQ(body->sharedMaterials()[0]->name(), "ice");
    ASSERT_EQ(swap->SavedMaterials().size(), 2u);

    swap->Stop();  // without return: keeps the swapped materials
    EXPECT_EQ(body->sharedMaterials()[0]->name(), "ice");

    // The stop above ended the run without restoring, so the next run takes the ice now on the
    // body as its original. The return therefore gives back ice and not skin.
    swap->needReturnMaterialOnReset = true;
    swap->Execute(nullptr, nullptr);  // saves ice, applies fire
    swap->Stop();
    EXPECT_EQ(body->sharedMaterials()[0]->name(), "ice");

    // Two kinds of null follow: first a getter that finds no renderer, then no getter at all. Each
    // logs its own error, and the body keeps its ice through both.
    remote->targetCombatId = "missing";
    swap->Execute(nullptr, nullptr);
    EXPECT_EQ(ErrorsContaining("Renderer is null!"), 1);
    swap->rendererGetter = nullptr;
    swap->Stop();
    swap->Execute(nullptr, nullptr);
    // Stop and Execute both ran without a getter, and together they logged this error once.
    EXPECT_EQ(ErrorsContaining("rendererGetter is null!"), 1);
    EXPECT_EQ(body->sharedMaterials()[0]->name(), "ice");
}

TEST_F(TeamVisualsTest, ColourTableLaterEntryWinsUnknownIsMagenta) {
    ColorStoragerCombatSystem table;
    // Ally is listed twice, blue and then green, and the lookup gives green. The list is filled
    // before Build, and questions are asked after it.
    table.colors = {{"Ally", Render::Color(0, 0, 1, 1)}, {"Enemy", Render::Color(1, 0, 0, 1)},
                    {"Ally", Render::Color(0, 1, 0, 1)}};
    table.Build();
    EXPECT_EQ(table.Get("Ally"), Render::Color(0, 1, 0, 1));
    EXPECT_EQ(table.Get("Enemy"), Render::Color(1, 0, 0, 1));
    EXPECT_TRUE(table.Contains("Enemy"));
    EXPECT_FALSE(table.Contains("Neutral"));
    // Magenta is also a valid colour, so Contains is the way to tell a missing name from a real
    // entry.
    EXPECT_EQ(table.Get("Neutral"), Render::Color::Magenta());

    // Without the asset the table is empty: everything is magenta.
    const auto shipped = tw.world().resources().dataRoot();
    // A folder that doesn't exist makes the load come up empty instead of failing. The real root
    // was kept above so that it can be put back.
    tw.world().resources().SetDataRoot(std::filesystem::temp_directory_path() / "no-such-assets");
    EXPECT_EQ(ColorStoragerCombatSystem::Instance().Get("Ally"), Render::Color::Magenta());
    EXPECT_EQ(&ColorStoragerCombatSystem::Instance(), &ColorStoragerCombatSystem::Instance());

    // The shipped table reads: the sides' colours and the team colours by rank.
    tw.world().Statics<ColorStoragerCombatSystem>().loaded.reset();
    // The empty table is held in the world's statics. Without the reset just above, Instance would
    // go on returning it after the root is restored.
    tw.world().resources().SetDataRoot(shipped);
    const auto& loaded = ColorStoragerCombatSystem::Instance();
    for (const char* name : {"Ally", "Enemy", "Self", "Team0", "Team1", "Team9"}) EXPECT_TRUE(loaded.Contains(name)) << name;
    EXPECT_NE(loaded.Get("Team0"), loaded.Get("Team1"));
}

TEST_F(TeamVisualsTest, DrawLineSetsTwoPointsOnceAndHidesOnReset) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* line = Make("Line", unit->gameObject())->AddComponent<Render::LineRenderer>();
    Engine::GameObject* go = Make("Draw", unit->gameObject());
    // Inactive while its fields are set, so that on waking the line and both point getters are in
    // place. The line must then be off before the first run.
    go->SetActive(false);
    auto* exec = go->AddComponent<CombatDrawLineExecution>();
    exec->_lineRenderer = line;
    auto* a = Add<NodePoint>("A", unit->gameObject());
    auto* b = Add<NodePoint>("B", unit->gameObject());
    a->node = Make("From")->transform();
    b->node = Make("To")->transform();
    a->node->SetPosition({1, 0, 0});
    b->node->SetPosition({4, 0, 2});
    exec->startPointGetter = a;
    exec->endPointGetter = b;
    go->SetActive(true);
    EXPECT_FALSE(line->enabled());
    unit->Initialize();
    exec->Execute(nullptr, nullptr);
    EXPECT_TRUE(line->enabled());
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(4, 0, 2));
    b->node->SetPosition({9, 9, 9});
    tw.Step(1);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(4, 0, 2));  // not followed
    exec->Stop();
    EXPECT_FALSE(line->enabled());
}

TEST_F(TeamVisualsTest, AmmoBarColourAndItsReturn) {
    auto* player = Make("Player")->AddComponent<BarPlayer>();
    auto* paint = Add<CombatSetAmmoBarColorExecution>("Paint", player->gameObject());
    paint->colorTo = Render::Color(1, 0, 0, 1);
    paint->needChangeChargeColor = true;
    player->Initialize();
    paint->Execute(nullptr, nullptr);
    EXPECT_EQ(player->bar.charge, Render::Color(1, 0, 0, 1));
    EXPECT_EQ(player->bar.main, Render::Color::White());
    paint->Stop();  // no return asked
    EXPECT_EQ(player->bar.charge, Render::Color(1, 0, 0, 1));
    // The bar is still red from the first run, so this run saves red, paints green, and its Stop
    // gives red back. The starting blue is gone, because the first Stop kept the paint.
    paint->needReturnColorOnReset = true;
    paint->colorTo = Render::Color(0, 1, 0, 1);
    paint->Execute(nullptr, nullptr);
    paint->Stop();
    EXPECT_EQ(player->bar.charge, Render::Color(1, 0, 0, 1));  // the colour saved by this run
    // No check follows the last run: it passes by getting through with a null bar.
    player->hasBar = false;
    paint->Execute(nullptr, nullptr);  // no bar: nothing
}

TEST_F(TeamVisualsTest, APoolThatYieldsNothingIsLoggedAndGivesNoEntity) {
    auto* trap = Make("Trap")->AddComponent<CombatUnit>();  // no owner: the hostile pool
    auto* getter = Add<CombatEntityVisualContainerPoolGetter>("Looks", trap->gameObject());
    getter->mainPoolItem.recordName = "FriendlySpikes";
    getter->noMainPoolItem.recordName = "HostileSpikes";
    trap->Initialize();
    EXPECT_EQ(getter->Entity(), nullptr);
    EXPECT_EQ(ErrorsContaining("Can't get combat entity HostileSpikes from pool!"), 1);
    // The quote after the name matches a different message from the one above, which has none, so
    // two separate errors are proven, both naming the hostile record.
    EXPECT_EQ(ErrorsContaining("HostileSpikes' from"), 1);  // asked the hostile pool
}

TEST_F(TeamVisualsTest, TintedLookTakesTheSideAndHidesOnReset) {
    TeamPlayer* me = Player("Me", 1);
    TeamPlayer* enemy = Player("Enemy", 2);
    SetLocal(me);
    for (TeamPlayer* owner : {me, enemy}) {
        auto* exec = Add<CombatVisualContainerExcecution>("Looks", owner->gameObject());
        auto* tinted = Make("Tint", exec->gameObject())->AddComponent<Tinted>();
        // With this flag the run goes to tintedVisual; the two plain looks are left unset here.
        exec->useTintedVisualSettings = true;
        exec->tintedVisual = tinted;
        owner->Initialize();
        exec->Execute(nullptr, nullptr);
        exec->Stop();
        const bool friendly = owner == me;
        // For me the calls are (true, true) then (false, true), for enemy (true, false) then
        // (false, true). The second flag tells the side just when showing; on hiding it is true
        // for both.
        EXPECT_EQ(tinted->calls, (std::vector<std::pair<bool, bool>>{{true, friendly}, {false, true}}))
            << owner->id;
    }
}

}  // namespace
