/*
 * Joins two clients to one room on the same team, sends the spawn selector call from the first and
 * checks that exactly one of them becomes the main chooser, whichever flag was sent.
 */
#include <gtest/gtest.h>

#include "match/player/realtime/RealtimePlayerProperties.h"
#include "match/player/realtime/RealtimeRpcCode.h"
#include "match/player/scene/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

TEST(GameControllerRoom, TeammatesAgreeOnOneSpawnSideChooserForEitherFlag) {
    for (bool flag : {true, false}) {
        Testing::TestHub rig;
        std::vector<GameController*> gcs;
        // Empty until the link is called, so a client that was never told differs from one told
        // false.
        std::vector<std::optional<bool>> main(2);
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            auto* go = tw.world().CreateGameObject("GameController");
            auto* view = go->AddComponent<Realtime::RealtimeView>();
            // Both clients use the same view id, which is how the call reaches the matching object
            // on the other client.
            view->SetViewID(3);
            auto* gc = go->AddComponent<GameController>();
            gc->links.spawnSelectionExists = [] { return true; };
            gc->links.setMainChooser = [&main, i](bool m) { main[i] = m; };
            gcs.push_back(gc);
        }
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "br"));
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            RealtimePlayerProperties::SetTeam(rig.Client(i), rig.Client(i).LocalActor(), 2);
        }
        // Lets the team properties reach both clients before the call that depends on them is
        // sent.
        rig.Step(3);
        {
            Engine::World::Scope s(rig.World(0).world());
            gcs[0]->view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), RealtimeTarget::AllViaServerKept,
                                   {static_cast<int32_t>(SynchColorKind::SetRandomSpawnSelector), flag});
        }
        rig.Step(3);
        ASSERT_TRUE(main[0].has_value() && main[1].has_value());
        EXPECT_NE(*main[0], *main[1]) << "flag " << flag;
        // With the flag true, the first client gets false and the second true; with it false, the
        // other way round.
        EXPECT_EQ(*main[0], !flag);  // actor 1 chooses when the flag is false
    }
}

}  // namespace
