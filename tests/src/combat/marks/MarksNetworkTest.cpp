/*
 * Runs three connected clients in one process and checks how effect marks travel between them. A
 * mark added on one client goes out as a call on the shared view, the receiving GameController
 * passes it to that client's relay, and the relay hands it to the marks controller. Receivers
 * compare the sending actor with the one that controls the named dealer and drop calls that do not
 * fit. Code touching a client's objects runs inside that client's world scope, and the rig must be
 * stepped before a call arrives elsewhere.
 */
#include <map>
#include <memory>

#include "MarksFixture.h"
#include "match/scene/GameController.h"
#include "match/scene/IEffectMarksRelay.h"
#include "platform/engine/Services.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace MarksTesting;
using Quillory::Match::Code;
using Quillory::Match::GameController;
using Quillory::Match::RealtimeRpcCode;

namespace {

// The match controller's marks calls, handed to one client's marks controller.
struct Relay : Quillory::Match::IEffectMarksRelay {
    explicit Relay(CombatEffectMarksController* m) : marks(m) {}
    void AddMark(const std::string& d, const std::string& n, const std::string& by, double sent, double t,
                 int32_t sender) override {
        // Does nothing when there is no marks controller to hand the call to.
        if (marks) marks->OnSetMarkReceived(d, n, by, sent, t, sender);
    }
    void RemoveMark(const std::string& d, const std::string& by, const std::string& n, int32_t sender) override {
        // Dealer and mark name come in the opposite order from AddMark. Both are strings, so a
        // swap would compile and go unnoticed until a mark fails to match.
        if (marks) marks->OnRemoveMarkReceived(d, by, n, sender);
    }
    Engine::Ref<CombatEffectMarksController> marks;
};

// Three clients, each with the match controller forwarding calls 29 and 30 to its marks
// controller. Every client holds the victim "v" and the dealers "p1" and "p2"; "pN" is
// controlled by actor N.
class MarksNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (size_t i = 0; i < 3; ++i) {
            auto& tw = rig.AddClient();
            Engine::World& w = tw.world();
            // Makes this client's world the current one while its objects are built. Without it,
            // lookups of the current world could land in another client.
            Engine::World::Scope scope(w);
            InstallMarks();
            auto* targets = w.CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
            Client c;
            c.victim = MakeActor(w, *targets, "v");
            c.p1 = MakeActor(w, *targets, "p1");
            c.p2 = MakeActor(w, *targets, "p2");
            auto* go = w.CreateGameObject("GameController");
            auto* view = go->AddComponent<Realtime::RealtimeView>();
            // The id is the same on the three clients, which is how a call sent on one view finds
            // its counterpart on the others. The tests that send calls directly look it up as 3.
            view->SetViewID(3);
            go->AddComponent<GameController>();
            c.marks = go->AddComponent<CombatEffectMarksController>();
            c.marks->view = view;
            // Reads the actor number from the digit: "p2" gives 2, while "v" has no controlling
            // actor.
            c.marks->links.dealerActor = [](const std::string& id) -> std::optional<int32_t> {
                if (id.size() == 2 && id[0] == 'p') return id[1] - '0';
                return std::nullopt;
            };
            Engine::Services::Of(w).Bind<Quillory::Match::IEffectMarksRelay>(std::make_shared<Relay>(c.marks));
            clients.push_back(c);
        }
        // Joining in index order makes client i actor i + 1, so client 0 controls p1 and client 1
        // controls p2. The assertion below guards this, since the sender checks rest on it.
        for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "marks"));
        rig.Step(2);
        for (size_t i = 0; i < 3; ++i) ASSERT_EQ(rig.Client(i).LocalActor(), static_cast<int32_t>(i + 1));
    }
    struct Client {
        Actor* victim = nullptr;
        Actor* p1 = nullptr;
        Actor* p2 = nullptr;
        CombatEffectMarksController* marks = nullptr;
    };
    // Runs on client i's world.
    template <class F>
    void On(size_t i, F&& f) {
        Engine::World::Scope scope(rig.World(i).world());
        f(clients[i]);
    }
    // Counts marks of that name on the victim from all dealers, so a duplicate would show up as 2.
    size_t MarksOn(size_t i, const std::string& name) {
        size_t n = 0;
        On(i, [&](Client& c) {
            for (const auto& m : c.marks->GetMarks(c.victim)) n += m.markType == name;
        });
        return n;
    }
    // Counts over the client's whole log, so errors from earlier steps of the same test are
    // included.
    int Errors(size_t i, const std::string& part) {
        return rig.World(i).CountContaining(Engine::LogType::Error, part);
    }

    Testing::TestHub rig;
    std::vector<Client> clients;
};

TEST_F(MarksNetworkTest, SetAndRemoveReachTheOtherClients) {
    // Client 0 is actor 1 and controls p1, so the receivers accept this mark.
    On(0, [](Client& c) { c.marks->AddMark(c.victim, c.p1, EffectMark("Stun", 5, CombatEffectType::Stun, false)); });
    EXPECT_EQ(MarksOn(0, "Stun"), 1u) << "at once on the sender";
    EXPECT_EQ(MarksOn(1, "Stun"), 0u);
    rig.Step(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(MarksOn(i, "Stun"), 1u) << i;
    On(2, [](Client& c) {
        // The effect type is registered for the victim before it is queried.
        c.marks->RegisterEffectType(c.victim, CombatEffectType::Stun);
        EXPECT_TRUE(c.marks->IsEffectActive(c.victim, CombatEffectType::Stun));
        // The received mark is by the same dealer on this client too.
        ASSERT_NE(c.marks->MarksOf(c.victim, c.p1), nullptr);
        // The time can be at most the 5 seconds that were sent, because the time spent on the way
        // is taken off.
        EXPECT_LE(c.marks->MarksOf(c.victim, c.p1)->front().time, 5.0);
    });
    // Another dealer's client cannot remove it from the others; the dealer's client can, and tells them.
    On(2, [](Client& c) { c.marks->RemoveMark(c.victim, c.p1, "Stun"); });
    rig.Step(3);
    // Looks at the two receivers, where the refused removal must leave the mark in place and log
    // one error.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(MarksOn(i, "Stun"), 1u) << i;
        EXPECT_EQ(Errors(i, "RemoveMark Stun for v from actor 3 dropped: not the dealer's client"), 1) << i;
    }
    On(0, [](Client& c) { c.marks->RemoveMark(c.victim, c.p1, "Stun"); });
    rig.Step(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(MarksOn(i, "Stun"), 0u) << i;
}

TEST_F(MarksNetworkTest, AViaServerMarkWaitsForTheEchoOnTheSender) {
    // The duration of 0 does not make the mark expire at once: it is still there after three
    // steps.
    On(1, [](Client& c) { c.marks->AddMark(c.victim, c.p2, EffectMark("Server", 0, CombatEffectType::None, true)); });
    EXPECT_EQ(MarksOn(1, "Server"), 0u);
    rig.Step(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(MarksOn(i, "Server"), 1u) << i;
    On(1, [](Client& c) { c.marks->RemoveMark(c.victim, c.p2, "Server"); });
    EXPECT_EQ(MarksOn(1, "Server"), 1u) << "a via-server removal waits for the echo too";
    rig.Step(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(MarksOn(i, "Server"), 0u) << i;
}

TEST_F(MarksNetworkTest, AForgedSetMarkFromAThirdClientIsIgnored) {
    // Client 3 (actor 3) claims that p1 stunned the victim.
    On(2, [&](Client&) {
        auto* view = rig.Client(2).Views().Find(3);
        // Sends the raw call past the controller. The values are damageable, mark, dealer, send
        // time, duration and a flag. The dealer named is p1, but the call comes from actor 3, and
        // receivers go by the actual sender.
        view->SendCall(
            Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
            {std::string("v"), std::string("Stun"), std::string("p1"), rig.Client(2).ServerTime(), 30.0, false});
    });
    rig.Step(3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(MarksOn(i, "Stun"), 0u) << i;
        EXPECT_EQ(Errors(i, "not the dealer's client"), 1) << i;
    }
    // The same call from p1's own client is taken.
    On(0, [&](Client&) {
        // The content matches the refused call; what differs is that actor 1 sends it. It goes to
        // Others, so client 0 gets no mark itself and is not checked.
        rig.Client(0).Views().Find(3)->SendCall(
            Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
            {std::string("v"), std::string("Stun"), std::string("p1"), rig.Client(0).ServerTime(), 30.0, false});
    });
    rig.Step(3);
    EXPECT_EQ(MarksOn(1, "Stun"), 1u);
    EXPECT_EQ(MarksOn(2, "Stun"), 1u);
}

TEST_F(MarksNetworkTest, ALateTimedMarkIsDroppedAndMalformedOnesAreHarmless) {
    On(0, [&](Client&) {
        auto* view = rig.Client(0).Views().Find(3);
        const double now = rig.Client(0).ServerTime();
        // Sent 10 seconds ago with a duration of 3, so 3 - 10 = -7 seconds remain and the mark is
        // dropped on arrival.
        view->SendCall(Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
                       {std::string("v"), std::string("Stun"), std::string("p1"), now - 10, 3.0, false});
        // Lock does not consider the network time: it is kept with its full time.
        view->SendCall(Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
                       {std::string("v"), std::string("Lock"), std::string("p1"), now - 10, 3.0, false});
        // No entry in the installed list has this name.
        view->SendCall(Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
                       {std::string("v"), std::string("Nope"), std::string("p1"), now, 3.0, false});
        // "p9" maps to actor 9, which is not the sender, and no such dealer is registered. A mark
        // let through here would show in the Stun count below.
        view->SendCall(Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others,
                       {std::string("v"), std::string("Stun"), std::string("p9"), now, 3.0, false});
        // One integer in place of the six values: the receivers have to survive a call whose
        // content does not have the expected shape.
        view->SendCall(Code(RealtimeRpcCode::SetMark), Realtime::RealtimeTarget::Others, {int32_t(5)});
    });
    rig.Step(3);
    EXPECT_EQ(MarksOn(1, "Stun"), 0u) << "no endless stun";
    // Also shows that the bad calls sent around it did not disturb a valid mark.
    EXPECT_EQ(MarksOn(1, "Lock"), 1u);
    EXPECT_EQ(MarksOn(1, "Nope"), 0u);
}

}  // namespace
