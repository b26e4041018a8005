#include <gtest/gtest.h>

#include <string>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/AmmoSlotUI.h"
#include "match/hud/HpBarUI.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/companions/VisibilityState.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Sprite.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "modes/hud/InGameUI.h"
#include "visuals/AboveHeadUIController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopupController.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/InGameParticleEffect.h"
#include "visuals/InGameSwfEffect.h"
#include "platform/particles/SwfClipController.h"
#include "visuals/PlayerGrassVisualController.h"

namespace {

using Quillory::Match::PlayerBaseEntity;

// The demo configuration's training match as the executable plays it: every player is drawn
// through its outlined main renderer, carries its grass visuals and visibility state, and its
// above-head container comes from the interface pool by mode and side with its health bar bound.
TEST(CharacterVisualsRoad, TrainingPlayersCarryTheirVisualsAndPooledContainers) {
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
    auto* registry = Quillory::AboveHeadUIController::Instance();
    ASSERT_NE(registry, nullptr);
    // One container per player and one per mob of the map.
    size_t mobs = 0;
    for (Engine::GameObject* root : client.world().RootObjects())
        mobs += root->GetComponentsInChildren<Quillory::Mobs::MobBaseController>().size();
    EXPECT_GT(mobs, 0u) << "the training map's mobs";
    EXPECT_EQ(registry->Count(), 10u + mobs);
    int mine = 0;
    for (auto* p : Quillory::Match::InGameTargets::Instance()->PlayersList()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        ASSERT_NE(e, nullptr);
        auto* view = e->characterView.Get();
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->playerMainRenderers.empty()) << e->PlayerId();
        auto material = view->MainRenderers().at(0)->sharedMaterials().at(0);
        ASSERT_TRUE(material);
        EXPECT_EQ(material->shaderName(), "Quillory/Character Outline");
        EXPECT_FLOAT_EQ(view->OutlineWidth(), 0.02f);
        ASSERT_TRUE(view->headRotator && view->chestRotator && view->pelvisRotator) << e->PlayerId();
        ASSERT_NE(view->Visibility(), nullptr);
        EXPECT_TRUE(view->Visibility()->IsVisible());
        EXPECT_NE(Quillory::PlayerGrassVisualController::Of(*e), nullptr);
        auto* presentation = e->GetComponent<Quillory::Match::PlayerPresentation>();
        ASSERT_NE(presentation, nullptr);
        EXPECT_TRUE(presentation->IsContainerPooled()) << e->PlayerId();
        auto* c = presentation->Container();
        ASSERT_NE(c, nullptr);
        mine += e->IsLocalPlayer() ? 1 : 0;
        EXPECT_EQ(c->recordName, e->IsLocalPlayer() ? "GemsGrabContainerMy" : "GemsGrabContainerEnemy");
        EXPECT_TRUE(c->following);
        ASSERT_TRUE(c->healthBar);
        EXPECT_TRUE(c->healthBar->IsBound());
        // The bar's flash pieces: highlight and number shadow on all, the pulse tween on one's own.
        EXPECT_TRUE(c->healthBar->hpBarSelection && c->healthBar->hpCountShadow) << e->PlayerId();
        EXPECT_EQ(c->healthBar->lowHpTweener.Get() != nullptr, e->IsLocalPlayer()) << e->PlayerId();
        EXPECT_EQ(c->Damageable(), e);
    }
    EXPECT_EQ(mine, 1);
    // The match interface carries the containers' registry and the floating numbers; the match
    // scene's draw-order manager holds every character's own sort controller.
    EXPECT_NE(registry->gameObject()->GetComponentInParent<Quillory::Hud::InGameUI>(), nullptr);
    auto* popups = Quillory::DamagePopupController::Instance();
    ASSERT_NE(popups, nullptr);
    EXPECT_NE(popups->gameObject()->GetComponentInParent<Quillory::Hud::InGameUI>(), nullptr);
    auto* sort = Quillory::CharacterViewSortManager::Instance();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->Count(), 10u);
    EXPECT_TRUE(sort->cameraPosition);

    PlayerBaseEntity* local = nullptr;
    PlayerBaseEntity* enemy = nullptr;
    for (auto* p : Quillory::Match::InGameTargets::Instance()->PlayersList()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        (e->IsLocalPlayer() ? local : enemy) = e;
    }
    ASSERT_TRUE(local && enemy);
    // Every container of the modes with gems carries its player's badge.
    auto* badge = local->GetComponent<Quillory::Match::PlayerPresentation>()->Container();
    ASSERT_NE(badge->GemCounter(), nullptr);
    EXPECT_TRUE(badge->gemsCounter);
    // The local player's reload bar builds its slots from the slot template.
    auto* reload = badge->reloadBar.Get();
    ASSERT_NE(reload, nullptr);
    ASSERT_FALSE(reload->Slots().empty());
    ASSERT_TRUE(reload->Slots()[0] && reload->Slots()[0]->barTexture);
    EXPECT_EQ(reload->Slots()[0]->barTexture->type, Gui::SpriteType::Filled);
    // Targeting leaves a player hidden in grass alone.
    auto* finder = local->GetComponent<Quillory::Match::PlayerTargetFindController>();
    ASSERT_NE(finder, nullptr);
    ASSERT_TRUE(finder->links.isUnitVisible);
    auto* grass = Quillory::PlayerGrassVisualController::Of(*enemy);
    EXPECT_TRUE(finder->links.isUnitVisible(enemy));
    grass->SetInvisibleFromGrass(true, 42);
    EXPECT_FALSE(finder->links.isUnitVisible(enemy));
    EXPECT_FALSE(finder->IsValidTarget(enemy));
    grass->SetInvisibleFromGrass(false, -1);
    EXPECT_TRUE(finder->links.isUnitVisible(enemy));
    // The target circle redraws on the finder's distance event.
    auto* circle = local->characterView->GetComponentInChildren<Quillory::CharacterTargetCircle>(true);
    ASSERT_NE(circle, nullptr);
    // The character's own circle shows the whole targeting range.
    EXPECT_GT(circle->distanceForHide, local->characterView->targetFindDistance);
    EXPECT_TRUE(circle->IsShown());
    finder->links.buffMultiplier = [](Quillory::Match::BuffType) { return 0.5f; };
    finder->OnBuffChanged(local->PlayerId(), Quillory::Match::BuffType::TargetingDistance, true);
    finder->TargetFindDistanceSqr();
    EXPECT_TRUE(circle->IsShown());
    EXPECT_NEAR(circle->transform()->localScale().x, local->characterView->targetFindDistance, 1e-4f);
    // Shots that land show their pooled hit effects, started by the in-game effect.
    auto shownHit = [] {
        for (Engine::GameObject* root : Engine::World::Current().RootObjects()) {
            for (auto* fx : root->GetComponentsInChildren<Quillory::InGameParticleEffect>())
                if (fx->ps && fx->ps->isPlaying()) return true;
        }
        return false;
    };
    EXPECT_TRUE(client.test().StepUntil(shownHit, 60 * 60));
    // A shot that lands on a player or a mob sparks on the one it hit, the spark's clip facing the camera.
    auto sparked = [] {
        for (Engine::GameObject* root : Engine::World::Current().RootObjects()) {
            for (auto* fx : root->GetComponentsInChildren<Quillory::InGameSwfEffect>())
                if (fx->swfClip && fx->swfClip->isPlaying() && fx->transform()->parent()) return true;
        }
        return false;
    };
    EXPECT_TRUE(client.test().StepUntil(sparked, 60 * 90)) << "no hit spark";
    EXPECT_TRUE(client.test().Lines(Engine::LogType::Error).empty());
}

}  // namespace
