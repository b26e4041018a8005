#include <gtest/gtest.h>

#include "match/room/PluginDataCodes.h"
#include "match/room/ViewIDSetUpBehaviour.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

TEST(CodeTables, PluginDataCodesGoBothWaysAndTheCallTableSkips25) {
    const std::vector<std::pair<const char*, int32_t>> table = {
        {"PlayerAskForRespawn", 0}, {"BRData", 1}, {"PlayersScore", 2}, {"PlayerAskForFirstRespawnOnMap", 3}};
    for (const auto& [name, code] : table) {
        EXPECT_EQ(PluginDataCodes::CodeOf(name), code);
        EXPECT_EQ(PluginDataCodes::NameOf(code), name);
    }
    EXPECT_FALSE(PluginDataCodes::CodeOf("BrData").has_value());
    EXPECT_FALSE(PluginDataCodes::NameOf(4).has_value());
    EXPECT_FALSE(IsKnownRpcCode(25));
    EXPECT_FALSE(IsKnownRpcCode(42));
    EXPECT_TRUE(IsKnownRpcCode(Code(RealtimeRpcCode::SetBadConnectionRules)));
    EXPECT_EQ(Code(RealtimeRpcCode::CreateBotRPC), 26);
}

TEST(CodeTables, SettingAViewIdRaisesItsEvent) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Mode");
    auto* view = go->AddComponent<Realtime::RealtimeView>();
    auto* b = go->AddComponent<ViewIDSetUpBehaviour>();
    int32_t got = 0;
    b->ViewIdAssigned.Add([&](int32_t id) { got = id; }).Detach();
    b->SetViewId(44);
    EXPECT_EQ(view->ViewID(), 44);
    EXPECT_EQ(got, 44);
}

}  // namespace
