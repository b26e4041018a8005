#include <gtest/gtest.h>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"
#include "visuals/DamageEffectController.h"
#include "visuals/ParticlesManager.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/PlayerOwnEffects.h"

namespace {

using Quillory::Match::PlayerBaseEntity;

// The demo configuration's training match as the executable plays it: every player carries its
// floor marker in its side's colour with the zone pointer above it, its bound effects shower and
// its model's hit effect; the local player's floor cursor follows it.
TEST(PlayerEffectsRoad, TrainingPlayersCarryMarkersZonePointersAndEffects) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene() && client.UntilScene("Lobby", std::chrono::seconds(30)));
    Engine::GameObject* entry = nullptr;
    ASSERT_TRUE(client.Until([&] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        return entry && loader && loader->IsIdle() && !loader->IsFading();
    }));
    ASSERT_TRUE(Testing::Finger::Tap(entry));
    ASSERT_TRUE(client.test().StepUntil([&] {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        return client.ActiveScene() == "Tutorial_battle" && targets && targets->PlayersList().size() == 10;
    }, 60 * 90));
    client.test().Step(5);
    int cursors = 0;
    int owns = 0;
    for (auto* p : Quillory::Match::InGameTargets::Instance()->PlayersList()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        ASSERT_NE(e, nullptr);
        auto* common = Quillory::PlayerCommonView::Of(*e);
        ASSERT_NE(common, nullptr) << e->PlayerId();
        EXPECT_TRUE(common->IsInitialised());
        // The side's colour; its alpha is the grass fade's, which fades enemies in after their spawn.
        Render::Color side = e->IsLocalPlayer() ? common->myMarkerColor : common->enemyMarkerColor;
        if (!e->IsLocalPlayer()) side.a = common->MarkerColor().a;
        EXPECT_EQ(common->MarkerColor(), side);
        Engine::GameObject* pointer = common->ZonePointer();
        ASSERT_NE(pointer, nullptr) << e->PlayerId();
        EXPECT_EQ(pointer->name(), "CenterZonePointer");
        EXPECT_EQ(pointer->transform()->localPosition(), glm::vec3(0, 7, 0));
        EXPECT_EQ(pointer->transform()->localScale(), glm::vec3(2, 2, 2));
        auto* shower = e->GetComponentInChildren<Quillory::PlayerEffectsShower>(true);
        ASSERT_NE(shower, nullptr);
        EXPECT_EQ(shower->Player(), e);
        const auto* kill = shower->DealerOf(Quillory::Match::PlayerEffectType::KillParticle);
        ASSERT_NE(kill, nullptr);
        // A character's own effect takes the place of the shower's default of its type.
        const auto* own = e->characterView->GetComponentInChildren<Quillory::PlayerSpecificEffects>(true);
        owns += own ? 1 : 0;
        ASSERT_TRUE(!own || own->listSpecificEffects.size() == 1u);
        EXPECT_EQ(kill->recordName, own ? own->listSpecificEffects[0].poolItemDealer->recordName : "KillParticleEffect")
            << e->PlayerId();
        auto* model = e->GetComponentInChildren<Quillory::DamageEffectController>(true);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->SlotCount(), 1u);
        auto* cursor = e->GetComponentInChildren<Quillory::PlayerFloorCursor>(true);
        ASSERT_NE(cursor, nullptr);
        if (e->IsLocalPlayer()) {
            ++cursors;
            EXPECT_EQ(cursor->player.Get(), e);
        }
    }
    EXPECT_EQ(cursors, 1);
    EXPECT_GE(owns, 1) << "the training's players include a character with its own death effect";
    // The map's particle manager sorted and warmed its particle systems.
    EXPECT_NE(client.test().world().FindObjectOfType<Quillory::ParticlesManager>(), nullptr);
    EXPECT_TRUE(client.test().Lines(Engine::LogType::Error).empty());
}

}  // namespace
