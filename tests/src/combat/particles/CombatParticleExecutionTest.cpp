/*
 * Drives combat particles through an execution and checks where they end up, when they play and
 * when they stop. Build wires a unit, a particle, a getter that yields it, a point and the
 * execution; a test then changes fields and calls Run, which initializes the unit and executes.
 * Results are read from the particle, its system and the recording helpers. The last test leaves
 * that path: it plays a bare particle system directly and then sets sorting orders on a
 * projectile's visuals.
 */
#include "../CombatFixture.h"
#include "combat/CombatActivatedEntityGetter.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatLinks.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/particles/CanShowCharacterParticle.h"
#include "combat/particles/CombatParticle.h"
#include "combat/particles/CombatParticleExecution.h"
#include "combat/particles/CombatParticlePlayExecution.h"
#include "combat/particles/CombatProjectileBulletVisualParticleLayerSetter.h"
#include "combat/projectiles/CombatProjectile.h"
#include "platform/audio/AudioSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/SwfClipController.h"

using namespace CombatTesting;

namespace {

// A point getter backed by a node the fixture supplies, so a test can compare the particle's
// parent and rotation with a known transform.
class NodePoint : public CombatTransformPointGetter {
public:
    Engine::Ref<Engine::Transform> node;
    Engine::Transform* PointNode() override { return node.Get(); }
};

// Notes each call and then passes it to the base class, so the base behaviour still runs and the
// test can check its effect on the particle system as well as the call order.
class RecordingChecker : public CanShowCharacterParticle {
public:
    std::vector<std::string> calls;
    void Show(CombatUnit* viewer) override {
        calls.push_back(viewer ? "show:" + viewer->gameObject()->name() : "show:none");
        CanShowCharacterParticle::Show(viewer);
    }
    void Hide() override {
        calls.push_back("hide");
        CanShowCharacterParticle::Hide();
    }
};

struct HandleLog {
    std::vector<std::string> calls;
};

// Writes into a log held by the test, because the handle itself is given away as a unique_ptr and
// the test has no access to it afterwards. The log has to exist for as long as the handle receives
// calls.
class RecordingHandle : public ICombatVisualHandle {
public:
    explicit RecordingHandle(HandleLog* log) : log_(log) {}
    void Attach(CombatUnit* unit) override { log_->calls.push_back(unit ? "attach:" + unit->gameObject()->name() : "attach:none"); }
    void Detach(bool show) override { log_->calls.push_back(show ? "detach:show" : "detach:hide"); }

private:
    HandleLog* log_;
};

class CombatParticleExecutionTest : public CombatTest {
protected:
    // Each call creates a fresh set of objects and points the fixture fields at them. Nothing here
    // destroys an earlier set, so a pointer read before a second call refers to the old objects.
    void Build(bool withSystem = true, bool handleNeedShowObject = false) {
        unit = Make("Unit")->AddComponent<CombatUnit>();
        // Set up before it wakes, as a template would be.
        Engine::GameObject* go = Make("Flash", unit->gameObject());
        go->SetActive(false);
        particle = go->AddComponent<CombatParticle>();
        particle->combatID = "flash";
        particle->handleNeedShowObject = handleNeedShowObject;
        particle->lifeTime = 0.5f;
        if (withSystem) {
            system = particle->gameObject()->AddComponent<Particles::ParticleSystem>();
            // A looping system sets no end of its own, so the 0.5 s lifeTime decides when the
            // particle stops.
            system->main.loop = true;
            // With automatic start off, isPlaying() turning true is proof that the execution
            // started the system.
            system->main.playOnAwake = false;
            particle->particleSystem = system;
        }
        go->SetActive(true);
        getter = Add<CombatEntityInstanceGetter>("Getter", unit->gameObject(), "getter");
        getter->entity = particle;
        exec = Add<CombatParticleExecution>("Play", unit->gameObject(), "", 1);
        // Reset comes before the getters are assigned, so nothing it writes can overwrite them.
        exec->Reset();
        exec->entityGetter = getter;
        point = Add<NodePoint>("Point", unit->gameObject());
        pointNode = Make("Muzzle");
        // The node gets a position and a rotation that differ from the defaults; with an identity
        // transform the placement checks could pass without anything having been copied or
        // parented.
        pointNode->transform()->SetPosition({5, 0, 0});
        pointNode->transform()->SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
        point->node = pointNode->transform();
        exec->pointGetter = point;
    }
    // Kept apart from Build so that a test can change fields in between; the unit is then
    // initialized with its final setup.
    void Run() {
        unit->Initialize();
        exec->Execute(nullptr, nullptr);
    }

    CombatUnit* unit = nullptr;
    CombatParticle* particle = nullptr;
    Particles::ParticleSystem* system = nullptr;
    CombatEntityInstanceGetter* getter = nullptr;
    CombatParticleExecution* exec = nullptr;
    NodePoint* point = nullptr;
    Engine::GameObject* pointNode = nullptr;
};

// Build creates the particle under the unit, so a null parent in the world-space row means the
// execution detached it. The "tie to me wins" row sets both setParentToPoint and tieToMe and
// expects the execution's own transform, which fixes the priority between the two.
TEST_F(CombatParticleExecutionTest, PlacementParentsToPointTargetSelfOrWorld) {
    struct Case {
        const char* name;
        bool parentToPoint, stick, tie, rotation;
        int expectedParent;  // 0 none, 1 point, 2 the execution's object
        bool zeroLocal;
    } cases[] = {
        {"world space", false, false, false, false, 0, false},
        {"parent to point", true, false, false, false, 1, true},
        {"stick to target", false, true, false, false, 1, true},
        {"tie to me wins", true, false, true, false, 2, false},
        {"rotation from point", false, false, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        exec->setParentToPoint = c.parentToPoint;
        exec->stickToTarget = c.stick;
        exec->tieToMe = c.tie;
        exec->setRotationPoint = c.rotation;
        Run();
        Engine::Transform* parent = particle->transform()->parent();
        // Resolved inside the loop because Build has just replaced both the point node and the
        // execution for this case.
        Engine::Transform* expected = c.expectedParent == 0   ? nullptr
                                      : c.expectedParent == 1 ? pointNode->transform()
                                                              : exec->transform();
        EXPECT_EQ(parent, expected);
        if (c.zeroLocal) {
            EXPECT_EQ(particle->transform()->localPosition(), glm::vec3(0));
        }
        if (c.rotation) {
            // The dot product of two unit quaternions is 1 when they are equal; the tolerance
            // absorbs float rounding.
            EXPECT_NEAR(glm::dot(particle->transform()->rotation(), pointNode->transform()->rotation()), 1.0f, 1e-5f);
        }
        EXPECT_TRUE(system->isPlaying());
        EXPECT_TRUE(particle->HasLifetimeRoutine());
    }
}

// During the wait the entity already counts as activated while its object is switched off, so
// IsActivated() says nothing about whether the particle can be seen.
TEST_F(CombatParticleExecutionTest, TwoFrameDelayHidesThenPlaysUnlessDeactivated) {
    Build();
    exec->waitTwoFramesBeforePlay = true;
    Run();
    EXPECT_TRUE(particle->IsActivated());
    EXPECT_FALSE(particle->gameObject()->activeSelf());
    EXPECT_FALSE(system->isPlaying());
    // The first step must change nothing; the second one turns the object on and starts the
    // system.
    tw.Step(1);
    EXPECT_FALSE(particle->gameObject()->activeSelf());
    tw.Step(1);
    EXPECT_TRUE(particle->gameObject()->activeSelf());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(exec->HasPendingPlay());

    // Deactivated during the wait: it stays off.
    exec->Execute(nullptr, nullptr);
    // Makes sure a wait is really running, since the checks after the deactivation would prove
    // little without one.
    ASSERT_TRUE(exec->HasPendingPlay());
    particle->Deactivate();
    // Three steps go one past the two-frame wait, so a play that survived the deactivation would
    // have shown by now.
    tw.Step(3);
    EXPECT_FALSE(particle->gameObject()->activeSelf());
    EXPECT_FALSE(particle->HasLifetimeRoutine());

    // A second activation replaces the pending play; destroying the execution cancels it.
    exec->Execute(nullptr, nullptr);
    exec->Execute(nullptr, nullptr);
    EXPECT_TRUE(exec->HasPendingPlay());
    // The particle outlives the execution here. Both activations hid its object, and with the
    // pending play gone nothing switches it on again.
    tw.world().Destroy(exec->gameObject());
    tw.Step(3);
    EXPECT_FALSE(particle->gameObject()->activeSelf());
}

// The getter is redirected before Run to an entity of the base type. The execution has to report
// it once and leave the fixture's particle system alone. The error is matched by its literal text,
// Cyrillic part included, so rewording the message in the code breaks this test.
TEST_F(CombatParticleExecutionTest, AnEntityThatIsNoParticleIsRefused) {
    Build();
    auto* plain = Add<CombatEntity>("Plain", unit->gameObject(), "plain");
    getter->entity = plain;
    Run();
    EXPECT_EQ(ErrorsContaining("CombatParticle is null. Такого не должно быть!"), 1);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(CombatParticleExecutionTest, CheckerShowsForTheViewerAndHidesAtTheEnd) {
    // Built without a system of its own, so the particle's lifetime has to come from the checker's
    // system.
    Build(false);
    auto* checker = particle->gameObject()->AddComponent<RecordingChecker>();
    auto* own = particle->gameObject()->AddComponent<Particles::ParticleSystem>();
    own->main.loop = false;
    own->main.duration = 0.2f;  // the checker's system decides the lifetime
    own->main.playOnAwake = false;
    checker->particleSystem = own;
    particle->showParticleChecker = checker;
    particle->lifeTime = 2.0f;
    Run();
    // The non-looping 0.2 s system is shorter than the lifeTime of 2 s, and the shorter value
    // wins.
    EXPECT_FLOAT_EQ(particle->LifeTime(), 0.2f);
    EXPECT_EQ(checker->calls, (std::vector<std::string>{"show:Unit"}));
    EXPECT_TRUE(own->isPlaying());
    // Twenty steps are about 0.33 s: past the 0.2 s taken from the checker, far short of the 2 s
    // in lifeTime. The particle being off therefore shows which value was used.
    tw.Step(20);
    EXPECT_FALSE(particle->IsActivated());
    EXPECT_EQ(checker->calls, (std::vector<std::string>{"show:Unit", "hide"}));
}

TEST_F(CombatParticleExecutionTest, VisibilityHandlePathPlaysNoClipOrSound) {
    HandleLog log;
    // Installed before anything is built, so a handle created at any later moment is a recording
    // one.
    CombatLinks::Hooks().makeVisualHandle = [&log](Engine::GameObject*) {
        return std::make_unique<RecordingHandle>(&log);
    };
    Build(true, true);
    // A sound path and a clip are both supplied, so that their silence comes from the handle path
    // and not from missing data.
    particle->explosionEventPath = "event:/Combat/Boom";
    auto* clip = particle->gameObject()->AddComponent<Particles::SwfClipController>();
    clip->clip = std::make_shared<Particles::SwfClip>();
    particle->swfClips.push_back(clip);
    tw.Step(1);
    Run();
    EXPECT_EQ(ErrorsContaining("visualHandleGameObject is null!"), 0);  // the system object is used
    EXPECT_EQ(Audio::AudioSystem::Current().PlayCount("event:/Combat/Boom"), 0);
    EXPECT_FALSE(clip->isPlaying());
    // back() on an empty vector is undefined, so the test stops here if nothing was logged. Just
    // the last entry is compared, which leaves earlier calls open.
    ASSERT_GE(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.back(), "attach:Unit");
    // Forty steps run past the 0.5 s lifetime; ending it must also release the handle, without
    // showing the object.
    tw.Step(40);
    EXPECT_FALSE(particle->IsActivated());
    EXPECT_EQ(log.calls.back(), "detach:hide");
}

// Two separate checks share one fixture: an execution that plays and stops a system with no combat
// particle involved, and a setter that changes sorting orders on a launched projectile.
TEST_F(CombatParticleExecutionTest, PlayExecutionAndBulletLayerSetter) {
    Build();
    auto* play = Add<CombatParticlePlayExecution>("Direct", unit->gameObject());
    auto* direct = Make("Sparks")->AddComponent<Particles::ParticleSystem>();
    direct->main.playOnAwake = false;
    play->particleSystem = direct;
    unit->Initialize();
    play->Execute(nullptr, nullptr);
    EXPECT_TRUE(direct->isPlaying());
    play->Stop();
    EXPECT_FALSE(direct->isPlaying());

    auto* projectile = Add<CombatProjectile>("Bullet", unit->gameObject(), "bullet");
    auto* enemy = Make("Enemy", projectile->gameObject());
    // Glow sits one level below its visual, while Default carries the renderer itself, so the
    // setter has to cover a visual's node as well as its children. Tinted hangs under the
    // projectile but outside both visuals and must keep order 0.
    auto* enemyRenderer = Make("Glow", enemy)->AddComponent<Particles::ParticleSystemRenderer>();
    auto* def = Make("Default", projectile->gameObject());
    auto* defRenderer = def->AddComponent<Particles::ParticleSystemRenderer>();
    auto* tinted = Make("Tinted", projectile->gameObject())->AddComponent<Particles::ParticleSystemRenderer>();
    projectile->enemyVisual = enemy->transform();
    projectile->defaultVisual = def->transform();
    getter->entity = projectile;
    auto* fire = Add<CombatEntityActivationExecution>("Fire", unit->gameObject(), "", 2);
    fire->entityGetter = getter;
    auto* activated = Add<CombatActivatedEntityGetter>("Fired", unit->gameObject());
    // This getter takes its entity from what the Fire execution activated, so Fire has to run
    // before the setter does.
    activated->entityActivationExecution = fire;
    auto* setter = Add<CombatProjectileBulletVisualParticleLayerSetter>("Layer", unit->gameObject());
    setter->combatEntityGetter = activated;
    setter->neededOrder = 7;
    // Initialized a second time because the projectile and these executions were added after the
    // first call.
    unit->Initialize();
    fire->Execute(nullptr, nullptr);
    setter->Execute(nullptr, nullptr);
    EXPECT_EQ(enemyRenderer->sortingOrder, 7);
    EXPECT_EQ(defRenderer->sortingOrder, 7);
    EXPECT_EQ(tinted->sortingOrder, 0);
}

}  // namespace
