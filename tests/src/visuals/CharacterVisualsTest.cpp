/*
 * Tests what a viewer sees of a character: invisibility, the dissolve at death, fading in grass,
 * effects that follow their owner, bones under a new skin and the turning head. Most tests run two
 * clients on one hub, so each player exists as two copies, and the same grass entry fades the
 * enemy's copy out while the player's own side sees a tint. Calls and events go in through rig.On
 * for the client concerned, the hub then steps, and colours, alphas and flags are read back. The
 * bone and head tests use a plain TestWorld, and the last test follows the local player's choice
 * of target on a one-client rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../match/player/entity/PlayerRig.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/companions/VisibilityState.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/TestWorld.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Transform.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/HandleNeedVisibleParticle.h"
#include "visuals/PlayerCharacterSkin.h"
#include "match/world/grass/GrassCollider.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerGrassVisualController.h"

using namespace Quillory::Match;
using Quillory::PlayerGrassVisualController;
using Testing::PlayerRig;

namespace {

// The alphas differ (0.5, 1 and 0.25), so a colour read back tells which look was applied.
const Render::Color kOwnSeeThrough{1, 1, 1, 0.5f};
const Render::Color kDefault{1, 1, 1, 1};
const Render::Color kEnemySeeThrough{1, 1, 1, 0.25f};
const Render::Color kEnemyOutlineSeeThrough{0, 0, 0, 0};
const Render::Color kEnemyOutline{0, 0, 0, 1};

// Two clients on one hub, teams 1 and 2, each with its own player; every player is drawn by one
// outlined renderer and carries its presentation and grass visuals, as the composition root adds
// them.
class CharacterVisualsTest : public ::testing::Test {
protected:
    PlayerRig rig{2};

    void SetUp() override {
        // Set before anyone joins or spawns, because it dresses each player entity as the rig
        // creates it, on either client.
        rig.configure = [](size_t, PlayerBaseEntity& e) {
            PlayerCharacterView& view = *e.characterView;
            auto* model = view.gameObject()->world()->CreateGameObject("Model", view.transform());
            auto* r = model->AddComponent<Render::MeshRenderer>();
            // A material of its own for each player copy, so a tint or dissolve written to one
            // cannot show on another.
            auto m = std::make_shared<Render::Material>("Quillory/Character Outline");
            // The full width from which the dissolve shrinks the outline and to which a respawn
            // returns it.
            m->SetFloat(std::string_view("_OutlineWidth"), 0.02f);
            r->SetSharedMaterial(m);
            view.playerMainRenderers = {r};
            PlayerPresentation::Attach(e, view);
            auto* common = view.gameObject()->world()->CreateGameObject("Common", e.transform());
            auto* marker = view.gameObject()->world()->CreateGameObject("Marker", common->transform())->AddComponent<Render::MeshRenderer>();
            marker->SetSharedMaterial(std::make_shared<Render::Material>("Quillory/Floor Marker"));
            common->AddComponent<Quillory::PlayerCommonView>()->playerMarkerRenderer = marker;
            auto* g = view.gameObject()->AddComponent<PlayerGrassVisualController>();
            g->ownTransparentColor = kOwnSeeThrough;
            g->defaultColor = kDefault;
            g->enemyTransparentColor = kEnemySeeThrough;
            g->enemyOutlineTransparentColor = kEnemyOutlineSeeThrough;
            g->enemyOutlineDefaultColor = kEnemyOutline;
            // Comes last, when the renderer, the presentation, the marker and the five colours are
            // all in place.
            g->Init();
        };
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        ASSERT_TRUE(rig.Join(1, 2, "p2"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {5, 0, 0});
        rig.hub.Step(5);
    }
    int32_t Actor(size_t i) { return rig.hub.Client(i).LocalActor(); }
    // Client i's copy of client j's player.
    PlayerBaseEntity& P(size_t i, size_t j) { return rig.Of(i, Actor(j)); }
    static Render::Renderer* R(PlayerBaseEntity& e) { return e.characterView->MainRenderers().at(0); }
    static std::shared_ptr<Render::Material> M(PlayerBaseEntity& e) { return R(e)->materials().at(0); }
    static Render::Color Col(PlayerBaseEntity& e, const char* name) { return M(e)->GetColor(std::string_view(name)); }
    static float Float(PlayerBaseEntity& e, const char* name) { return M(e)->GetFloat(std::string_view(name)); }
    static PlayerGrassVisualController& G(PlayerBaseEntity& e) { return *PlayerGrassVisualController::Of(e); }
    static float MarkerAlpha(PlayerBaseEntity& e) { return Quillory::PlayerCommonView::Of(e)->MarkerColor().a; }
    static bool Shown(PlayerBaseEntity& e) { return e.characterView->Visibility()->IsVisible(); }
    // Turns seconds into steps at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // step: 0.35 s gives 21.5 and so 21 steps, and a product that lands just under a whole number
    // does not lose one.
    void Seconds(float s) { rig.hub.Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

// An enemy who turns invisible is not drawn at all, and its colours are left alone. The player's
// own side still draws it, at the hidden alpha, unless the call is forced, which stops the drawing
// for its own side too.
TEST_F(CharacterVisualsTest, InvisibilityHidesEnemiesAndForcedCallsAndTintsTheOwnSide) {
    struct Case {
        size_t owner;
        bool forced;
        bool drawn;
        Render::Color color, outline;
    };
    const Render::Color hidden{1, 1, 1, PlayerCharacterView::kHiddenAlpha};
    const Render::Color hiddenOutline{0, 0, 0, PlayerCharacterView::kHiddenAlpha};
    const Case cases[] = {{1, false, false, kDefault, kDefault},
                          {0, false, true, hidden, hiddenOutline},
                          {0, true, false, kDefault, kDefault}};
    for (const Case& c : cases) {
        rig.On(0, [&] {
            PlayerBaseEntity& e = P(0, c.owner);
            PlayerCharacterView& v = *e.characterView;
            // Puts known colours in place, so rows that must not tint can be checked for unchanged
            // ones.
            M(e)->SetColor(std::string_view("_Color"), kDefault);
            M(e)->SetColor(std::string_view("_OutlineColor"), kDefault);
            std::vector<std::pair<bool, bool>> events;
            // The handler writes into `events`, a local of this pass, so it is removed by its key
            // at the end of the pass, before the vector goes away.
            v.InvisibilityChanged.Add(Engine::EventKey::Of(this), [&](bool i, bool f) { events.emplace_back(i, f); }).Detach();
            v.SetInvisible(true, c.forced);
            v.SetInvisible(true, c.forced);  // the same value changes nothing
            EXPECT_EQ(R(e)->enabled(), c.drawn) << c.owner << c.forced;
            EXPECT_EQ(Col(e, "_Color"), c.color) << c.owner << c.forced;
            EXPECT_EQ(Col(e, "_OutlineColor"), c.outline) << c.owner << c.forced;
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], std::make_pair(true, c.forced));
            v.SetInvisible(false, c.forced);
            EXPECT_TRUE(R(e)->enabled());
            if (c.drawn) {
                // The outline returns to black, not to the white that the test had put there.
                EXPECT_EQ(Col(e, "_OutlineColor"), Render::Color::Black());
            }
            v.InvisibilityChanged.Remove(Engine::EventKey::Of(this));
        });
    }
}

TEST_F(CharacterVisualsTest, DeathDissolvesOverItsTimeAndARespawnRestoresAtOnce) {
    PlayerBaseEntity& e = P(0, 0);
    rig.On(0, [&] { e.Killed.Raise("p2"); });
    EXPECT_FALSE(Shown(e));
    Seconds(0.35f);
    EXPECT_NEAR(Float(e, "_Amount"), 0.5f, 0.03f);
    EXPECT_NEAR(Float(e, "_OutlineWidth"), 0.01f, 0.001f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Float(e, "_Amount"), 0.0f);
    EXPECT_FLOAT_EQ(Float(e, "_OutlineWidth"), 0.0f);
    EXPECT_FALSE(e.characterView->IsDissolving());

    rig.On(0, [&] { e.Killed.Raise("p2"); });
    Seconds(0.2f);
    // Respawns in the middle of a second dissolve. The values are checked without a step in
    // between, so the restoring has to happen inside the event.
    rig.On(0, [&] { e.Respawned.Raise(); });
    EXPECT_FLOAT_EQ(Float(e, "_Amount"), 1.0f);
    EXPECT_FLOAT_EQ(Float(e, "_OutlineWidth"), 0.02f);
    // In all 0.8 s after the death, longer than a full dissolve. An amount still at 1 shows that
    // the interrupted dissolve was dropped and does not go on in later frames.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Float(e, "_Amount"), 1.0f);
    EXPECT_TRUE(Shown(e));
}

TEST_F(CharacterVisualsTest, AnEnemyInGrassFadesOutForTheOtherSideAndAShotRevealsItOnEveryClient) {
    PlayerBaseEntity& enemy = P(0, 1);
    PlayerBaseEntity& own = P(1, 1);
    std::vector<bool> reported;
    rig.On(0, [&] { enemy.characterView->GrassVisibilityChanged.Add(Engine::EventKey::Of(this), [&](bool v) { reported.push_back(v); }).Detach(); });
    // Each client is told separately, for its own copy of player 2. The last argument is the group
    // number read back below.
    for (size_t i : {0u, 1u}) rig.On(i, [&] { G(P(i, 1)).ChangeGrassGroup(true, 0.5f, 4); });
    rig.hub.Step(1);
    EXPECT_EQ(G(enemy).GrassGroupNumber(), 4);
    // Nine more steps, ten in all since the entry, which is well inside the fade.
    Seconds(0.15f);
    // Half way: between the default and the see-through colour, the panel half faded; still seen.
    const Render::Color mid = Col(enemy, "_Color");
    EXPECT_GT(mid.a, kEnemySeeThrough.a);
    EXPECT_LT(mid.a, 1.0f);
    EXPECT_GT(G(enemy).PanelAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(MarkerAlpha(enemy), mid.a);
    EXPECT_TRUE(Shown(enemy));
    Seconds(0.25f);
    // The end of the fade is not the see-through colour: the alpha finishes at 0, below the 0.25
    // of kEnemySeeThrough, and the marker and the panel above the head go with it.
    EXPECT_FLOAT_EQ(Col(enemy, "_Color").a, 0.0f);
    EXPECT_FLOAT_EQ(MarkerAlpha(enemy), 0.0f);
    EXPECT_EQ(Col(enemy, "_OutlineColor"), kEnemyOutlineSeeThrough);
    EXPECT_FLOAT_EQ(enemy.GetComponent<PlayerPresentation>()->Container()->PanelAlpha(), 0.0f);
    EXPECT_FALSE(Shown(enemy));
    ASSERT_FALSE(reported.empty());
    // Listeners of the view are told as well; the objects that hide along with their owner depend
    // on this event.
    EXPECT_FALSE(reported.back());
    // Its own side: drawn see-through, still shown to its team.
    EXPECT_EQ(Col(own, "_Color"), kOwnSeeThrough);
    EXPECT_TRUE(Shown(own));
    EXPECT_TRUE(G(own).IsInGrass());

    // A shot from the grass reveals it on both clients for three seconds.
    rig.On(1, [&] { own.networkController->SendRevealFromGrass(); });
    // Sent by the owner's client; the steps let the reveal reach the other client too.
    rig.hub.Step(3);
    EXPECT_TRUE(G(enemy).IsRevealed());
    EXPECT_TRUE(G(own).IsRevealed());
    EXPECT_EQ(Col(enemy, "_Color"), kDefault);
    EXPECT_EQ(Col(enemy, "_OutlineColor"), kEnemyOutline);
    EXPECT_FLOAT_EQ(G(enemy).PanelAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(MarkerAlpha(enemy), kDefault.a);
    // With the three steps above this makes 2.85 s since the shot, still inside the three seconds;
    // the next 0.3 s makes 3.15 s and ends the reveal.
    Seconds(2.8f);
    EXPECT_TRUE(G(enemy).IsRevealed());
    Seconds(0.3f);
    EXPECT_FALSE(G(enemy).IsRevealed());
    // The enemy never left the grass, so once the reveal ends it fades out again without a new
    // ChangeGrassGroup call.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Col(enemy, "_Color").a, 0.0f);

    // Leaving shows it again after the fade back in.
    for (size_t i : {0u, 1u}) rig.On(i, [&] { G(P(i, 1)).ChangeGrassGroup(false, 0.5f, 4); });
    Seconds(0.4f);
    EXPECT_EQ(Col(enemy, "_Color"), kDefault);
    EXPECT_TRUE(Shown(enemy));
    EXPECT_TRUE(reported.back());
    EXPECT_EQ(Col(own, "_Color"), kDefault);
}

TEST_F(CharacterVisualsTest, WhenTheLocalPlayerIsDeadEnemiesInGrassAreDrawnVisible) {
    PlayerBaseEntity& enemy = P(0, 1);
    rig.On(0, [&] { G(enemy).ChangeGrassGroup(true, 0.5f, 2); });
    // Lets the fade finish first, so the colour that returns below can only be due to the local
    // player's death.
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(Col(enemy, "_Color").a, 0.0f);
    // Kill() rather than a raised Killed event, because IsKilled() itself has to become true.
    rig.On(0, [&] { P(0, 0).Kill(); });
    rig.hub.Step(2);
    ASSERT_TRUE(P(0, 0).IsKilled());
    EXPECT_EQ(Col(enemy, "_Color"), kDefault);
    EXPECT_FLOAT_EQ(MarkerAlpha(enemy), kDefault.a);
    EXPECT_TRUE(G(enemy).IsVisible());

    // The look holds on undrawn frames; the next drawn frame applies it again over anything else.
    const Render::Color other{0.25f, 0.5f, 0.75f, 0.5f};
    rig.On(0, [&] { M(enemy)->SetColor(std::string_view("_Color"), other); });
    // Drawing is off at this point, so two steps leave the foreign colour in place.
    rig.hub.Step(2);
    EXPECT_EQ(Col(enemy, "_Color"), other);
    rig.On(0, [&] { Render::FrameDrawing::SetDrawing(true); });
    rig.hub.Step(1);
    EXPECT_EQ(Col(enemy, "_Color"), kDefault);
    // Overwritten a second time while drawing stays on: the look is written again on later drawn
    // frames, not just on the first one after a pause.
    rig.On(0, [&] { M(enemy)->SetColor(std::string_view("_Color"), other); });
    rig.hub.Step(1);
    EXPECT_EQ(Col(enemy, "_Color"), kDefault);
    rig.On(0, [&] { Render::FrameDrawing::SetDrawing(false); });
}

TEST_F(CharacterVisualsTest, SeeThroughGrassShowsAnEnemyToAimingOnlyWhileItsMarkerIsMoreThanHalfOpaque) {
    PlayerBaseEntity& enemy = P(0, 1);
    Quillory::Match::GrassCollider* patch = nullptr;
    // Asked on client 0, where this copy is an enemy of the local player.
    auto aimable = [&] {
        bool v = false;
        rig.On(0, [&] { v = PlayerGrassVisualController::IsUnitVisible(&enemy); });
        return v;
    };
    rig.On(0, [&] {
        patch = Engine::World::Current().CreateGameObject("Patch")->AddComponent<Quillory::Match::GrassCollider>();
        // Calls the trigger by hand in place of a physics contact, so the patch knows the enemy is
        // inside it; the group is entered separately on the next line.
        patch->OnTriggerEnter(enemy.characterController.Get());
        G(enemy).ChangeGrassGroup(true, 0.5f, 4);
    });
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(MarkerAlpha(enemy), 0.0f);
    EXPECT_FALSE(aimable());
    // The grass turns see-through: the enemy fades back in from the see-through colour, and is aimed
    // at once its marker is past half.
    rig.On(0, [&] { patch->SetGrassTransparent(true); });
    EXPECT_FALSE(aimable()) << "the marker is still clear";
    // Three steps only: the marker has begun its way back from the see-through alpha of 0.25 but
    // has not reached 0.5.
    Seconds(0.05f);
    EXPECT_LT(MarkerAlpha(enemy), 0.5f);
    EXPECT_FALSE(aimable());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(MarkerAlpha(enemy), kDefault.a);
    EXPECT_TRUE(aimable());
    // Out of its group it is aimed at whatever its marker shows.
    rig.On(0, [&] {
        // The marker is cleared by hand and no frame runs before the check, so a true answer
        // cannot come from the marker's alpha.
        Quillory::PlayerCommonView::Of(enemy)->SetMarkerAlpha(Render::Color(0, 0, 0, 0));
        G(enemy).ChangeGrassGroup(false, 0.5f, 4);
        EXPECT_TRUE(PlayerGrassVisualController::IsUnitVisible(&enemy));
    });
}

// The steps form one sequence, each starting from what the one before left, so their order
// matters. Binding to a new player has to drop the old one: the enemy's second death changes
// nothing once the holder follows me. Going into grass hides the object for an enemy owner but not
// for my own side, while death hides it for both.
TEST_F(CharacterVisualsTest, HandlersFollowTheirOwnersDeathAndGrassAndForgetAFormerOwner) {
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* holder = w.CreateGameObject("Trail")->AddComponent<Quillory::CharacterVisualManager::CanShowPlayerGameObject>();
        // A separate object from the holder, so switching it off leaves the holder active.
        holder->mainObject = w.CreateGameObject("TrailObject");
        PlayerBaseEntity& me = P(0, 0);
        PlayerBaseEntity& enemy = P(0, 1);
        struct Step {
            const char* what;
            std::function<void()> act;
            bool active;
        };
        const Step steps[] = {
            {"bound to no player: shown", [&] { holder->Bind(nullptr); }, true},
            {"bound to the enemy", [&] { holder->Bind(&enemy); }, true},
            {"enemy hides in grass", [&] { enemy.characterView->GrassVisibilityChanged.Raise(false); }, false},
            {"enemy leaves", [&] { enemy.characterView->GrassVisibilityChanged.Raise(true); }, true},
            {"enemy dies", [&] { enemy.Killed.Raise("p1"); }, false},
            {"enemy respawns", [&] { enemy.Respawned.Raise(); }, true},
            {"bound to me", [&] { holder->Bind(&me); }, true},
            {"the former owner dies", [&] { enemy.Killed.Raise("p1"); }, true},
            {"I hide in grass: my side sees me", [&] { me.characterView->GrassVisibilityChanged.Raise(false); }, true},
            {"I die", [&] { me.Killed.Raise("p2"); }, false},
            {"shown by hand while dead", [&] { holder->SetVisible(true); }, true},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(holder->mainObject->activeSelf(), s.active) << s.what;
        }
    });
}

// The grass fade binds the shown objects every frame: binding the same player again must neither
// switch the object off and on nor lose the player's changes.
TEST_F(CharacterVisualsTest, BindingTheSamePlayerAgainKeepsTheObjectAndItsFollowing) {
    // Counts the times the object is switched off, which shows an off and on within a single step
    // that the final active flag would hide.
    struct Disables : Engine::Behaviour {
        int count = 0;
        void OnDisable() override { ++count; }
    };
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* holder = w.CreateGameObject("Trail")->AddComponent<Quillory::CharacterVisualManager::CanShowPlayerGameObject>();
        holder->mainObject = w.CreateGameObject("TrailObject");
        auto* disables = holder->mainObject->AddComponent<Disables>();
        Engine::GameObject* spare = w.CreateGameObject("SpareTrailObject");
        PlayerBaseEntity& me = P(0, 0);
        PlayerBaseEntity& enemy = P(0, 1);
        struct Step {
            const char* what;
            std::function<void()> act;
            bool active;
            int disables;
        };
        // The expected counts add up over the sequence. Binding the same player again adds
        // nothing, dead or alive, while a fresh binding switches the object off once: from 1 to 2
        // after showing it by hand, and to 3 for the new owner.
        const Step steps[] = {
            {"bound to the enemy", [&] { holder->Bind(&enemy); }, true, 0},
            {"bound to it again, twice", [&] { holder->Bind(&enemy); holder->Bind(&enemy); }, true, 0},
            {"enemy dies", [&] { enemy.Killed.Raise("p1"); }, false, 1},
            {"bound to it again while dead", [&] { holder->Bind(&enemy); }, false, 1},
            {"enemy respawns", [&] { enemy.Respawned.Raise(); }, true, 1},
            // No longer following: bound afresh.
            {"shown by hand, then bound again", [&] { holder->SetVisible(true); holder->Bind(&enemy); }, true, 2},
            {"bound to me: a new owner", [&] { holder->Bind(&me); }, true, 3},
            {"the former owner dies", [&] { enemy.Killed.Raise("p1"); }, true, 3},
            {"I die", [&] { me.Killed.Raise("p2"); }, false, 4},
            // A handler of another object does not follow for this one: the new object follows me.
            {"another main object, bound to me again", [&] { holder->mainObject = spare; holder->Bind(&me); }, false, 4},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(holder->mainObject->activeSelf(), s.active) << s.what;
            EXPECT_EQ(disables->count, s.disables) << s.what;
        }
    });
}

TEST_F(CharacterVisualsTest, ParticleHandlersStopClearOrMoveLayerAndOneShotsSkipAHiddenOwner) {
    using Quillory::CharacterVisualManager::HandleNeedVisibleParticle;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        PlayerBaseEntity& enemy = P(0, 1);
        auto make = [&](bool loop) {
            auto* ps = w.CreateGameObject("Fx")->AddComponent<Particles::ParticleSystem>();
            ps->main.loop = loop;
            // Stopped and emptied at once, so a system found playing later was started by its
            // handler.
            ps->Stop(true, Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
            return ps;
        };
        auto* looping = make(true);
        auto* layered = make(true);
        auto* once = make(false);
        HandleNeedVisibleParticle loopHandler(looping, false);
        // The second argument chooses how to hide: with true the system keeps playing and its
        // object moves to the "Invisible" layer, with false it is stopped and started again.
        HandleNeedVisibleParticle layerHandler(layered, true);
        HandleNeedVisibleParticle onceHandler(once, false);
        loopHandler.Bind(&enemy);
        layerHandler.Bind(&enemy);
        EXPECT_TRUE(looping->isPlaying());
        EXPECT_EQ(layered->gameObject()->layer(), 0);

        enemy.characterView->GrassVisibilityChanged.Raise(false);
        EXPECT_FALSE(looping->isPlaying());
        EXPECT_TRUE(layered->isPlaying());
        EXPECT_EQ(layered->gameObject()->layer(), Engine::LayerMask::NameToLayer("Invisible"));
        enemy.characterView->GrassVisibilityChanged.Raise(true);
        EXPECT_TRUE(looping->isPlaying());
        EXPECT_EQ(layered->gameObject()->layer(), 0);

        enemy.Killed.Raise("p1");
        // A one-shot checks its owner when it is bound: a dead owner means it does not play, and
        // binding again after the respawn plays it.
        onceHandler.Bind(&enemy);
        EXPECT_FALSE(once->isPlaying());
        enemy.Respawned.Raise();
        onceHandler.Bind(&enemy);
        EXPECT_TRUE(once->isPlaying());

        loopHandler.Stop(true);
        EXPECT_FALSE(looping->isPlaying());
        // After Stop the handler no longer follows its owner, so the owner being visible again
        // must not restart the system.
        enemy.characterView->GrassVisibilityChanged.Raise(true);
        EXPECT_FALSE(looping->isPlaying());
    });
}

class BoneRemapTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    // Creates each bone as a direct child of `root`, which later tells the character's bones from
    // the skin's. An empty name gives an empty reference, standing for a missing bone.
    std::vector<Engine::Ref<Engine::Transform>> Bones(Engine::GameObject* root, std::vector<std::string> names) {
        std::vector<Engine::Ref<Engine::Transform>> out;
        for (const auto& n : names) out.emplace_back(n.empty() ? nullptr : tw.world().CreateGameObject(n, root->transform())->transform());
        return out;
    }
};

// Slot i of the result is the character's bone whose name matches slot i of the skin, ignoring
// case, and the list keeps the character's length. The order follows the skin because the mesh
// that is taken over numbers its bones that way: HEAD, hip, spine on a Hip, Spine, Head character
// gives Head, Hip, Spine.
TEST_F(BoneRemapTest, TheSkinsMeshTakesTheCharactersOwnBonesByNameWithoutCase) {
    struct Case {
        const char* what;
        std::vector<std::string> target, source;
        std::vector<std::string> expected;  // "" for an empty slot
        int errors;
    };
    const Case cases[] = {
        {"by name, any case", {"Hip", "Spine", "Head"}, {"HEAD", "hip", "spine"}, {"Head", "Hip", "Spine"}, 0},
        {"unknown bone left empty", {"Hip", "Head"}, {"Tail", "head"}, {"", "Head"}, 1},
        {"shorter source: the rest empty", {"Hip", "Spine", "Head"}, {"hip"}, {"Hip", "", ""}, 0},
        {"duplicate name: the first wins", {"Arm", "ARM"}, {"arm", "Arm"}, {"Arm", "Arm"}, 0},
        {"missing bone of the character skipped", {"Hip", ""}, {"hip", "x"}, {"Hip", ""}, 2},
    };
    for (const Case& c : cases) {
        // Errors are counted per row, so lines from the row before have to go. The last row
        // expects 2: one for the character's missing bone and one for the unknown "x".
        tw.ClearLogs();
        auto* charRoot = tw.world().CreateGameObject("Character");
        auto* skinRoot = tw.world().CreateGameObject("Skin");
        auto* target = charRoot->AddComponent<Render::SkinnedMeshRenderer>();
        auto* source = skinRoot->AddComponent<Render::SkinnedMeshRenderer>();
        target->bones = Bones(charRoot, c.target);
        source->bones = Bones(skinRoot, c.source);
        source->sharedMesh = std::make_shared<Render::Mesh>();
        PlayerCharacterView::TransplantMesh(*target, *source);
        EXPECT_EQ(target->sharedMesh, source->sharedMesh) << c.what;
        ASSERT_EQ(target->bones.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Engine::Transform* b = target->bones[i].Get();
            EXPECT_EQ(b ? b->gameObject()->name() : std::string(), c.expected[i]) << c.what << i;
            if (b) {
                // Matching names are not enough: the bone must hang under the character, since the
                // skin has bones of the same names under its own root.
                EXPECT_EQ(b->gameObject()->transform()->parent(), charRoot->transform()) << c.what << i;
            }
        }
        EXPECT_EQ(static_cast<int>(tw.Lines(Engine::LogType::Error).size()), c.errors) << c.what;
    }
    // Zirir's model gets a `_battle` ending that Sam's does not, so the path depends on the
    // character as well as on the skin.
    EXPECT_EQ(Quillory::PlayerCharacterSkin::ModelPath("Zirir", "ZirirGold", "Model"), "AltSkinsModels/ZirirGold/Model_battle");
    EXPECT_EQ(Quillory::PlayerCharacterSkin::ModelPath("Sam", "SamGold", "Model"), "AltSkinsModels/SamGold/Model");
}


// A lone character whose head bone turns toward a target standing at a given angle.
class HeadTurnTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    // The least that can serve as a target. AimPoint is constant, so the different angles in these
    // tests come from the target's position.
    class Target : public Engine::Behaviour, public ITargetable {
    public:
        PlayerBaseEntity* unit = nullptr;
        CombatConstructionSystem::IDamageable* Damageable() const override { return unit; }
        void EnableTargetMark(bool) override {}
        glm::vec3 AimPoint() const override { return {}; }
    };
    PlayerCharacterView* view = nullptr;
    PlayerBaseEntity* entity = nullptr;
    Engine::Transform* head = nullptr;
    Engine::Transform* chest = nullptr;
    Target* target = nullptr;

    // Builds a fresh character and target and points the fields at them; a loop may call it again,
    // and the earlier objects simply stay in the world. Drawing is turned on because the bones are
    // moved only on drawn frames, and the rotators and options are set before Init.
    void Make(bool chestAndPelvis = false) {
        Render::FrameDrawing::SetDrawing(true);
        auto* go = tw.world().CreateGameObject("Cat");
        view = go->AddComponent<PlayerCharacterView>();
        entity = go->AddComponent<PlayerBaseEntity>();
        head = tw.world().CreateGameObject("Head", go->transform())->transform();
        chest = tw.world().CreateGameObject("Chest", go->transform())->transform();
        view->headRotator = head;
        view->chestRotator = chest;
        view->rotateHeadByY = true;
        view->rotateChestAndPelvis = chestAndPelvis;
        view->Init(entity, "Cat", "");
        auto* other = tw.world().CreateGameObject("Other");
        auto* otherEntity = other->AddComponent<PlayerBaseEntity>();
        target = other->AddComponent<Target>();
        target->unit = otherEntity;
    }
    // The target at `degrees` to the right of the character's forward (+Z), 5 units away.
    void PlaceTarget(float degrees) {
        // For 30 degrees the sine is 0.5 and the cosine 0.866, so the target stands at (2.5, 0,
        // 4.33).
        const float r = glm::radians(degrees);
        target->transform()->SetPosition(glm::vec3(std::sin(r), 0, std::cos(r)) * 5.0f);
        entity->SetCurrentTarget(target);
    }
    // Signed: the checks below expect a turn to the left as -45, not as 315.
    float HeadYaw() const { return head->localEulerAngles().y; }
};

TEST_F(HeadTurnTest, TheHeadTurnsTowardATargetUpToItsLimitAndReturnsToTheAnimationPose) {
    struct Case {
        float targetAngle;
        float expectedYaw;
    };
    // Defaults: looks at targets within 90 degrees, turns 45 at most.
    const Case cases[] = {{30, 30}, {60, 45}, {-60, -45}, {100, 0}};
    for (const Case& c : cases) {
        Make();
        PlaceTarget(c.targetAngle);
        // Four seconds, long enough for the gradual turn to settle within half a degree.
        tw.Step(240);
        EXPECT_NEAR(HeadYaw(), c.expectedYaw, 0.5f) << c.targetAngle;
        // Stays true after the head has settled, as long as it is being held on a target.
        EXPECT_EQ(view->HeadTurnedThisFrame(), c.expectedYaw != 0) << c.targetAngle;
        // Without a target the head goes back to the pose and the return ends.
        entity->SetCurrentTarget(nullptr);
        tw.Step(240);
        EXPECT_NEAR(HeadYaw(), 0, 0.5f) << c.targetAngle;
        EXPECT_FALSE(view->IsHeadReturning()) << c.targetAngle;
    }
}

TEST_F(HeadTurnTest, TheHeadLagsBehindANewPoseAndAnActiveAbilityCanBlockTheTurn) {
    Make(true);
    // A new animation pose is followed over several frames, not at once.
    head->SetLocalEulerAngles({0, 30, 0});
    chest->SetLocalEulerAngles({0, 20, 0});
    tw.Step(1);
    // Between the bounds after one frame: the head has started to move but is still short of the
    // new 30 degrees.
    EXPECT_GT(HeadYaw(), 0.1f);
    EXPECT_LT(HeadYaw(), 29.0f);
    EXPECT_LT(chest->localEulerAngles().y, 19.0f);
    tw.Step(240);
    EXPECT_NEAR(HeadYaw(), 30, 0.5f);
    EXPECT_NEAR(chest->localEulerAngles().y, 20, 0.5f);

    // Blocking on an active ability keeps the head on the pose while a target is in reach.
    view->blockHeadRotationOnActiveAbility = true;
    view->OnAbilityActivated("Dash");
    PlaceTarget(-20);
    tw.Step(240);
    // The target at -20 is in reach, so a head still at 30 shows that the active ability is what
    // holds it on the pose.
    EXPECT_NEAR(HeadYaw(), 30, 0.5f);
    view->OnAbilityDeactivated("Dash");
    tw.Step(240);
    // The yaw is -20 and not 30 - 20 = 10: the angle to the target replaces the pose instead of
    // adding to it.
    EXPECT_NEAR(HeadYaw(), -20, 0.5f);
    // An ability that holds the character in idle keeps the head where it is.
    view->links.abilityHoldsIdle = [](const PlayerCharacterView&) { return true; };
    PlaceTarget(40);
    tw.Step(60);
    // Neither the new target at 40 nor the pose at 30 draws the head away.
    EXPECT_NEAR(HeadYaw(), -20, 0.5f);
}

TEST_F(HeadTurnTest, UndrawnFramesLeaveTheBonesAndTheNextDrawnFrameCatchesUp) {
    Make(true);
    Render::FrameDrawing::SetDrawing(false);
    PlaceTarget(30);
    chest->SetLocalEulerAngles({0, 20, 0});
    tw.Step(120);
    // The bone keeps its old value although a target has been set for 120 steps.
    EXPECT_NEAR(HeadYaw(), 0, 0.01f);
    EXPECT_FALSE(view->HeadTurnedThisFrame());
    // Two undrawn seconds are more than the follow needs: one drawn frame reaches the goal.
    Render::FrameDrawing::SetDrawing(true);
    tw.Step(1);
    // The time of the undrawn frames is not lost: it counts toward the first drawn one, which
    // covers the whole 30 degrees.
    EXPECT_NEAR(HeadYaw(), 30, 0.5f);
    EXPECT_NEAR(chest->localEulerAngles().y, 20, 0.5f);
    EXPECT_TRUE(view->HeadTurnedThisFrame());
    // Drawn again after one undrawn frame, the follow moves by two frames' share, not the whole way.
    entity->SetCurrentTarget(nullptr);
    Render::FrameDrawing::SetDrawing(false);
    tw.Step(1);
    Render::FrameDrawing::SetDrawing(true);
    tw.Step(1);
    EXPECT_LT(HeadYaw(), 29.0f);
    // With the target gone the goal is 0, so a yaw between 1 and 29 means the head has left 30 but
    // has not arrived.
    EXPECT_GT(HeadYaw(), 1.0f);
}

}  // namespace

namespace {

// A unit going into or out of grass makes the local player's controller pick again only when that
// unit is its target and the finder no longer takes it.
TEST(GrassTargetRecheck, OnlyTheTargetThatTheFinderNoLongerTakesAsksForANewPick) {
    PlayerRig rig{1};
    rig.localParts = true;
    ASSERT_TRUE(rig.Join(0, 1, "me"));
    rig.Spawn(0, {0, 0, 0});
    // Both bots stand straight ahead, at 3 and 6 units, so the nearer one is expected to become
    // the target.
    rig.Spawn(0, {0, 0, 3}, {true, std::string("near"), int32_t(2), std::string("near")});
    rig.Spawn(0, {0, 0, 6}, {true, std::string("far"), int32_t(2), std::string("far")});
    rig.hub.Step(3);
    auto& c = rig.ClientState(0);
    PlayerBaseEntity& me = rig.Of(0, 1);
    // Pushed forward for one step and then released, after which the near bot is the current
    // target.
    c.stick.value = {0, 1};
    rig.hub.Step(1);
    c.stick.value = {0, 0};
    rig.hub.Step(2);
    ASSERT_EQ(me.CurrentTargetId(), "near");
    PlayerBaseEntity& nearBot = rig.Bot(0, "near");
    PlayerBaseEntity& farBot = rig.Bot(0, "far");
    bool nearHidden = false;
    // Replaces the finder's visibility test with a flag captured by reference, so each row can
    // hide the near bot without any grass.
    c.finder->links.isUnitVisible = [&](Quillory::Match::ITargetable* t) {
        return !(nearHidden && t == static_cast<Quillory::Match::ITargetable*>(&nearBot));
    };
    struct Case {
        const char* what;
        PlayerBaseEntity* unit;
        bool hidden;
        bool asks;
    };
    // The row that asks comes last, because nothing in the loop clears a request. In the middle
    // row the near bot is already hidden, yet nothing is asked, since the unit that changed is not
    // the target.
    const Case cases[] = {{"the target, still aimable", &nearBot, false, false},
                          {"another unit", &farBot, true, false},
                          {"the target, hidden now", &nearBot, true, true}};
    for (const Case& k : cases) {
        rig.On(0, [&] {
            nearHidden = k.hidden;
            PlayerGrassVisualController::RecheckTarget(*c.controller, k.unit);
            EXPECT_EQ(c.controller->TargetRefreshRequested(), k.asks) << k.what;
        });
    }
}

}  // namespace
