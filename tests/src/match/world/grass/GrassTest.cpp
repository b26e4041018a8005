/*
 * Tests how grass patches open for the local player's team, hide the entities inside and become
 * see-through for a bot. An entry runs from the trigger handler to the patch, on to its neighbours
 * and up to the group, which tracks who is inside and reports hiding and showing. Opening happens
 * at once, but closing is left to a later update, so the tests step the hub before they expect a
 * patch shut. Near triggers, which open patches from beside them, and the material fade are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/entity/PlayerRig.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/grass/NearGrassCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// Client 0 (team 1) with a teammate bot and an enemy bot, and a row of five patches A-E in one
// group, each the neighbour of the next; the entities stand far from every patch, and the test
// reports their entries and exits itself.
class GrassTest : public ::testing::Test {
protected:
    PlayerRig rig{1};
    GrassGroup* group = nullptr;
    std::vector<GrassCollider*> patches;
    // One entry for each call to hide or show, in order, so repeated and missing calls are both
    // visible.
    std::vector<std::pair<std::string, bool>> hidden;
    std::vector<std::string> botEvents;

    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        rig.Spawn(0, {0, 0, -50});
        rig.Spawn(0, {5, 0, -50}, {true, std::string("mate"), int32_t(1), std::string("mate")});
        rig.Spawn(0, {10, 0, -50}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
        // Gives the three spawns time to arrive before the group is built.
        rig.hub.Step(5);
        rig.On(0, [&] {
            auto& w = Engine::World::Current();
            auto* g = w.CreateGameObject("Group");
            // Inactive until the patches, their neighbours and the links are complete.
            g->SetActive(false);
            group = g->AddComponent<GrassGroup>();
            for (int i = 0; i < 5; ++i) {
                // Made a child of the group, so switching the group off also switches off its
                // patches.
                auto* pg = w.CreateGameObject("Patch" + std::to_string(i), g->transform());
                patches.push_back(pg->AddComponent<GrassCollider>());
                group->grassColliders.emplace_back(patches.back());
            }
            // Needs a loop of its own, because a patch refers to the next one and all five must
            // exist first.
            for (int i = 0; i < 5; ++i) {
                if (i > 0) patches[i]->listNearbyGrass.emplace_back(patches[i - 1]);
                if (i < 4) patches[i]->listNearbyGrass.emplace_back(patches[i + 1]);
                patches[i]->links.botEntered = [this](PlayerBaseEntity& b, GrassCollider&) { botEvents.push_back("in " + b.PlayerId()); };
                patches[i]->links.botLeft = [this](PlayerBaseEntity& b, GrassCollider&) { botEvents.push_back("out " + b.PlayerId()); };
            }
            // Hiding is recorded here and not carried out on the entity.
            group->links.setHiddenInGrass = [this](PlayerBaseEntity& p, bool h, float, int32_t) {
                hidden.emplace_back(p.PlayerId(), h);
            };
            g->SetActive(true);
        });
        rig.hub.Step(1);
    }
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    PlayerBaseEntity& Bot(const std::string& id) { return rig.Bot(0, id); }
    void Enter(int patch, PlayerBaseEntity& p) {
        // Calls the handler directly with the entity's character controller as the collider, so no
        // movement or physics is involved.
        rig.On(0, [&] { patches[patch]->OnTriggerEnter(p.characterController.Get()); });
    }
    void Exit(int patch, PlayerBaseEntity& p) {
        rig.On(0, [&] { patches[patch]->OnTriggerExit(p.characterController.Get()); });
    }
    // One digit per patch from A to E, where 1 means open: "11110" leaves only E shut.
    std::string Open() {
        std::string s;
        for (auto* p : patches) s += p->isTransparent ? '1' : '0';
        return s;
    }
    // The same picture from one bot's view, which is separate from what the local player sees.
    std::string SeenBy(const std::string& bot) {
        std::string s;
        for (auto* p : patches) s += p->IsTransparentForBot(bot) ? '1' : '0';
        return s;
    }
};

TEST_F(GrassTest, ATeammateOpensThePatchAndThreeLevelsOfNeighboursUntilItLeaves) {
    Enter(0, Bot("mate"));
    // A is entered, and B, C and D are the three levels of neighbours. E would be the fourth.
    EXPECT_EQ(Open(), "11110");
    rig.hub.Step(2);
    EXPECT_EQ(Open(), "11110") << "the group keeps them open while the teammate stays";
    Exit(0, Bot("mate"));
    // The patches close in the update after the exit, not inside the exit handler.
    rig.hub.Step(1);
    EXPECT_EQ(Open(), "00000");
    EXPECT_EQ(botEvents, (std::vector<std::string>{"in mate", "out mate"}));
}

TEST_F(GrassTest, AnEnemyStaysHiddenAndItsBotIdMarksThePatchesSeeThroughForThatBotUntilItLeaves) {
    Enter(2, Bot("enemy"));
    rig.hub.Step(2);
    EXPECT_EQ(Open(), "00000");
    EXPECT_EQ(SeenBy("enemy"), "11111") << "C and three levels of its neighbours";
    Exit(2, Bot("enemy"));
    // No step is needed here: the marks for a bot go as soon as it leaves.
    EXPECT_EQ(SeenBy("enemy"), "00000");
    // The local player opens its own patch and rings.
    Enter(4, Me());
    // Counted from E, the rings cover D, C and B and stop before A.
    EXPECT_EQ(Open(), "01111");
    EXPECT_EQ(patches[4]->LocalOccupant(), &Me());
}

TEST_F(GrassTest, CrossingPatchesHidesOnEveryEntryAndShowsOnlyAfterTheLastPatchOfTheGroup) {
    Enter(0, Bot("enemy"));
    Enter(1, Bot("enemy"));
    // The enemy is still inside B, so leaving A reports nothing, and the one show comes with the
    // exit from B.
    Exit(0, Bot("enemy"));
    EXPECT_EQ(group->InsideCount(Bot("enemy")), 1);
    EXPECT_EQ(group->OccupiedCount(), 1);
    Exit(1, Bot("enemy"));
    using H = std::pair<std::string, bool>;
    EXPECT_EQ(hidden, (std::vector<H>{{"enemy", true}, {"enemy", true}, {"enemy", false}}));
    EXPECT_EQ(group->OccupiedCount(), 0);
    // Entering twice counts once; leaving a patch never entered does nothing.
    Enter(3, Bot("enemy"));
    // If the repeated entry were counted, the final count would be 2.
    Enter(3, Bot("enemy"));
    Exit(2, Bot("enemy"));
    EXPECT_EQ(group->InsideCount(Bot("enemy")), 1);
}

TEST_F(GrassTest, APatchMadeSeeThroughStaysSoForTheFrameAndAKilledOccupantLeavesAtTheNextUpdate) {
    rig.On(0, [&] {
        patches[0]->SetGrassTransparent(true);
        // Ignored because opening locks the patch until the frame ends. Otherwise an exit and an
        // entry in the same frame could leave it shut.
        patches[0]->SetGrassTransparent(false);
    });
    EXPECT_TRUE(patches[0]->isTransparent) << "locked for the rest of the frame";
    rig.hub.Step(1);
    rig.On(0, [&] { patches[0]->SetGrassTransparent(false); });
    EXPECT_FALSE(patches[0]->isTransparent);

    Enter(0, Bot("mate"));
    rig.hub.Step(1);
    // No exit is reported for the killed bot. The patch must find out at its own update, drop it
    // and have it shown again.
    rig.On(0, [&] { Bot("mate").ApplyDamage(10000.0f, nullptr, nullptr); });
    ASSERT_TRUE(Bot("mate").IsKilled());
    rig.hub.Step(1);
    EXPECT_TRUE(patches[0]->Occupants().empty());
    EXPECT_EQ(hidden.back(), (std::pair<std::string, bool>{"mate", false}));
    // Closing takes one more update after the occupant has been dropped.
    rig.hub.Step(1);
    EXPECT_EQ(Open(), "00000");
}

TEST_F(GrassTest, TheMaterialFadesOverSixTenthsAndSettlesOnTheSharedMaterialAfterTwiceThat) {
    auto original = std::make_shared<Render::Material>();
    // From opaque red to clear white, green rises from 0 to 1 while alpha falls from 1 to 0, so
    // both stand near 0.5 halfway.
    original->SetColor(Render::Color{1, 0, 0, 1});
    auto transparent = std::make_shared<Render::Material>();
    transparent->SetColor(Render::Color{1, 1, 1, 0});
    Render::MeshRenderer* mesh = nullptr;
    rig.On(0, [&] {
        mesh = patches[0]->gameObject()->AddComponent<Render::MeshRenderer>();
        mesh->SetSharedMaterial(original);
        patches[0]->grassMesh.emplace_back(mesh);
        patches[0]->OriginalMaterial = original;
        patches[0]->TransparentMaterial = transparent;
    });
    Enter(0, Me());
    rig.hub.Step(1);
    EXPECT_TRUE(patches[0]->AppliedTransparent());
    ASSERT_EQ(patches[0]->MaterialCopies(), 1u);
    EXPECT_NE(mesh->sharedMaterial(), transparent) << "a copy fades";
    // 18 frames at 60 per second are 0.3 s, half of the 0.6 s fade. The tolerance of 0.1 leaves
    // room for the step already made.
    rig.hub.Step(18);  // about 0.3 s
    const Render::Color mid = mesh->sharedMaterial()->color();
    EXPECT_NEAR(mid.g, 0.5f, 0.1f);
    EXPECT_NEAR(mid.a, 0.5f, 0.1f);
    rig.hub.Step(60);  // past 1.2 s
    // Once settled, the mesh uses the shared transparent material again in place of its fading
    // copy.
    EXPECT_EQ(mesh->sharedMaterial(), transparent);
    EXPECT_EQ(patches[0]->MaterialCopies(), 1u) << "copies go only when a switch to opaque completes";
    Exit(0, Me());
    // 80 frames are about 1.33 s, again past the 1.2 s after which the switch completes and the
    // copies are dropped.
    rig.hub.Step(80);
    EXPECT_FALSE(patches[0]->AppliedTransparent());
    EXPECT_EQ(mesh->sharedMaterial(), original);
    EXPECT_EQ(patches[0]->MaterialCopies(), 0u);
}

TEST_F(GrassTest, ANearTriggerOpensItsPatchesForTheLocalTeamAndTakesBotsIntoTheirSets) {
    NearGrassCollider* near = nullptr;
    rig.On(0, [&] {
        near = group->gameObject()->AddComponent<NearGrassCollider>();
        near->grassGroup = group;
        // Names B and C. The trigger opens just these two without rings of neighbours, which would
        // have covered the whole row.
        near->listNearbyGrass = {patches[1], patches[2]};
        group->nearGrassColliders.emplace_back(near);
    });
    rig.On(0, [&] { near->OnTriggerEnter(Bot("enemy").characterController.Get()); });
    EXPECT_EQ(SeenBy("enemy"), "01100");
    EXPECT_EQ(Open(), "00000");
    EXPECT_EQ(group->OccupiedCount(), 1);
    rig.On(0, [&] { near->OnTriggerEnter(Me().characterController.Get()); });
    EXPECT_EQ(Open(), "01100");
    // Ends the frame in which the patches were opened, so their lock does not get in the way of
    // the exits.
    rig.hub.Step(1);
    rig.On(0, [&] {
        near->OnTriggerExit(Bot("enemy").characterController.Get());
        near->OnTriggerExit(Me().characterController.Get());
    });
    // As with a patch, the bot's marks go at once, while the open patches need the step below.
    EXPECT_EQ(SeenBy("enemy"), "00000");
    rig.hub.Step(1);
    EXPECT_EQ(Open(), "00000");
    EXPECT_EQ(group->OccupiedCount(), 0);
}

// Without a live patch beside it a near trigger still has the local player look again at whoever
// leaves, through the world's grass visuals.
TEST_F(GrassTest, ANearTriggerWithoutLivePatchesStillRechecksWhoeverLeaves) {
    std::vector<std::string> rechecked;
    NearGrassCollider* near = nullptr;
    rig.On(0, [&] {
        // Set in the defaults of this world's grass statics, since there is no patch whose own
        // links could be used.
        Engine::World::Current().Statics<GrassCollider>().defaults.recheckTarget = [&](PlayerBaseEntity& p) {
            rechecked.push_back(p.PlayerId());
        };
        near = group->gameObject()->AddComponent<NearGrassCollider>();
        near->grassGroup = group;
        near->OnTriggerEnter(Bot("enemy").characterController.Get());
        near->OnTriggerExit(Bot("enemy").characterController.Get());
    });
    // A single entry for an entry and an exit shows that the look is repeated on leaving and not
    // on entering.
    EXPECT_EQ(rechecked, std::vector<std::string>{"enemy"});
    EXPECT_EQ(group->OccupiedCount(), 0);
}

}  // namespace

// The active patches come from the patches that woke, not from a walk over the scene: a patch on
// an inactive object is left out until it is active again, a destroyed one is gone.
TEST_F(GrassTest, ActivePatchesFollowActivationAndDestruction) {
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto names = [&w] {
            std::vector<std::string> out;
            for (GrassCollider* g : GrassCollider::ActivePatches(w)) out.push_back(g->gameObject()->name());
            return out;
        };
        EXPECT_EQ(names(), (std::vector<std::string>{"Patch0", "Patch1", "Patch2", "Patch3", "Patch4"}));
        patches[1]->gameObject()->SetActive(false);
        // Takes effect at once, so the next list is already without it. patches[3] points to a
        // destroyed component from here on and is not used again.
        w.DestroyImmediate(patches[3]->gameObject());
        EXPECT_EQ(names(), (std::vector<std::string>{"Patch0", "Patch2", "Patch4"}));
        // Once active again, Patch1 returns to its old place in the order and not to the end.
        patches[1]->gameObject()->SetActive(true);
        // The patches' own active flags stay as they are. An inactive parent is enough to leave
        // them out, and reactivating it brings back the four that remain.
        group->gameObject()->SetActive(false);
        EXPECT_TRUE(names().empty());
        group->gameObject()->SetActive(true);
        EXPECT_EQ(names(), (std::vector<std::string>{"Patch0", "Patch1", "Patch2", "Patch4"}));
    });
}
