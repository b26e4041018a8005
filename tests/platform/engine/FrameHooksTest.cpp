#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/UpdateIdle.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Logs its updates and runs an action from its first one.
struct Actor : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    std::function<void()> act;
    void Update() override {
        log->push_back(id);
        if (act) std::exchange(act, nullptr)();
    }
};

// Overrides only LateUpdate: it must still be started before that hook runs.
struct LateOnly : Behaviour {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};

// Overrides nothing the frame loop runs, though derived from a class that does.
struct Quiet : Behaviour {};
struct QuietChild : Actor {};

Actor* AddActor(GameObject* go, std::vector<std::string>& log, std::string id) {
    auto* a = go->AddComponent<Actor>();
    a->log = &log;
    a->id = std::move(id);
    return a;
}

}  // namespace

// A pass sees changes made by earlier behaviours of the same pass exactly as a walk over all
// behaviours in registration order would.
TEST(FrameHooks, ChangesDuringAPassFollowRegistrationOrder) {
    std::vector<std::string> log;
    Testing::TestWorld tw;
    auto* go = GameObject::Create("G");
    auto* early = AddActor(go, log, "early");
    auto* mid = AddActor(go, log, "mid");
    auto* later = AddActor(go, log, "later");
    auto* gone = AddActor(go, log, "gone");
    auto* other = GameObject::Create("Other");
    auto* revived = AddActor(other, log, "revived");
    tw.Step(1);  // all start
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "later", "gone", "revived"}));
    log.clear();
    early->SetEnabled(false);  // enabled by "mid": already passed
    later->SetEnabled(false);  // enabled by "mid": still ahead
    other->SetActive(false);   // activated by "mid": still ahead
    mid->act = [&] {
        early->SetEnabled(true);
        later->SetEnabled(true);
        gone->SetEnabled(false);  // before its turn
        other->SetActive(true);
        AddActor(go, log, "born");  // registered during the pass: from the next frame
    };
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "later", "revived"}));
    log.clear();
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "later", "revived", "born"}));

    // Disabled and enabled again between frames, destroyed, and on a deactivated object.
    log.clear();
    later->SetEnabled(false);
    later->SetEnabled(true);
    tw.world().DestroyImmediate(mid);
    other->SetActive(false);
    revived->SetEnabled(false);
    other->SetActive(true);
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "later", "born"}));
}

TEST(FrameHooks, AHookRunsWhateverElseTheClassOverrides) {
    std::vector<std::string> log;
    Testing::TestWorld tw;
    auto* go = GameObject::Create("G");
    auto* late = go->AddComponent<LateOnly>();
    auto* quiet = go->AddComponent<Quiet>();
    auto* child = go->AddComponent<QuietChild>();  // inherits Actor's Update
    child->log = &log;
    child->id = "child";
    tw.Step(2);
    EXPECT_EQ(late->lates, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child"}));
    EXPECT_TRUE(quiet->isActiveAndEnabled());
}

// An idle Update is passed over until marked busy again, and then runs in its place of creation
// order: in the same frame when an earlier behaviour wakes it, from the next when a later one does.
TEST(FrameHooks, AnIdleUpdateIsPassedOverAndComesBackInItsPlace) {
    enum class Turn { WokenByEarlier, WokenByLater, WokenBetweenFrames, DisabledAndEnabled, IdleFromOwnUpdate, SlotReused };
    struct Case {
        Turn turn;
        std::vector<std::string> frame2, frame3;
    };
    const std::vector<Case> cases = {
        {Turn::WokenByEarlier, {"a", "b", "c"}, {"a", "b", "c"}},
        {Turn::WokenByLater, {"a", "c"}, {"a", "b", "c"}},
        {Turn::WokenBetweenFrames, {"a", "b", "c"}, {"a", "b", "c"}},
        {Turn::DisabledAndEnabled, {"a", "c"}, {"a", "c"}},  // still idle
        {Turn::IdleFromOwnUpdate, {"a", "b", "c"}, {"a", "c"}},
        {Turn::SlotReused, {"a", "c", "d"}, {"a", "c", "d"}},  // a new behaviour starts busy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.turn));
        std::vector<std::string> log;
        Testing::TestWorld tw;
        auto* go = GameObject::Create("G");
        auto* a = AddActor(go, log, "a");
        auto* b = AddActor(go, log, "b");
        auto* cc = AddActor(go, log, "c");
        tw.Step(1);
        log.clear();
        if (c.turn != Turn::IdleFromOwnUpdate) SetUpdateIdle(*b, true);
        switch (c.turn) {
            case Turn::WokenByEarlier:
                a->act = [&] { SetUpdateIdle(*b, false); };
                break;
            case Turn::WokenByLater:
                cc->act = [&] { SetUpdateIdle(*b, false); };
                break;
            case Turn::WokenBetweenFrames:
                SetUpdateIdle(*b, false);
                break;
            case Turn::DisabledAndEnabled:
                b->SetEnabled(false);
                b->SetEnabled(true);
                break;
            case Turn::IdleFromOwnUpdate:
                b->act = [&] { SetUpdateIdle(*b, true); };
                break;
            case Turn::SlotReused:
                World::Current().DestroyImmediate(b);
                AddActor(GameObject::Create("H"), log, "d");
                break;
        }
        tw.Step(1);
        EXPECT_EQ(log, c.frame2);
        log.clear();
        tw.Step(1);
        EXPECT_EQ(log, c.frame3);
    }
}
