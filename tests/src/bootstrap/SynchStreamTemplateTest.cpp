#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// A stream's synchroniser list read from template data: the entry's class picks the component on
// the object, by default the class of its type; a bad entry is refused with a logged error.
TEST(SynchStreamTemplate, ListEntriesReachTheirComponentsAndBadOnesAreRefused) {
    struct Case {
        const char* what;
        const char* list;
        // Expected class of the active synchroniser and of the one under Old; "" for none.
        const char* active;
        const char* old;
        bool error;
    };
    const Case cases[] = {
        {"by type", R"([{"synchType":1,"synchController":""},{"synchType":0,"synchController":""}])",
         "Adaptive", "Old", false},
        {"class given", R"([{"synchType":1,"synchController":"","synchClass":"PlayerMovementSynchZTLike"}])",
         "ZTLike", "", false},
        {"unknown type", R"([{"synchType":7,"synchController":""}])", "", "", true},
        {"unknown class",
         R"([{"synchType":1,"synchController":"","synchClass":"Nope"},{"synchType":0,"synchController":""}])",
         "", "Old", true},
        {"missing path", R"([{"synchType":1,"synchController":"Child"}])", "", "", true},
    };
    const auto kind = [](PlayerMovementSynch* s) -> std::string {
        if (!s) return "";
        if (dynamic_cast<PlayerMovementSynchAdaptive*>(s)) return "Adaptive";
        if (dynamic_cast<PlayerMovementSynchOld*>(s)) return "Old";
        if (dynamic_cast<PlayerMovementSynchZTLike*>(s)) return "ZTLike";
        return "other";
    };
    for (const Case& c : cases) {
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        Engine::World::Scope s(tw.world());
        const auto tree = Engine::Json::parse(std::string(R"({"name":"P","components":[
            {"type":"PlayerSynchStream","synchControllersList":)") +
                                              c.list + R"(},
            {"type":"PlayerMovementSynchAdaptive"},{"type":"PlayerMovementSynchOld"},
            {"type":"PlayerMovementSynchZTLike"}]})");
        Engine::GameObject* go = tw.world().resources().Instantiate(tree, nullptr, "test");
        ASSERT_NE(go, nullptr) << c.what;
        auto* stream = go->GetComponent<PlayerSynchStream>();
        ASSERT_NE(stream, nullptr) << c.what;
        EXPECT_EQ(kind(stream->ActiveSynchroniser()), c.active) << c.what;
        EXPECT_EQ(kind(stream->Synchroniser(MovementSynchType::Old)), c.old) << c.what;
        EXPECT_EQ(!tw.Lines(Engine::LogType::Error).empty(), c.error) << c.what;
        // Without links the stream stays shut and its frame is harmless.
        stream->Update();
    }
}

}  // namespace
