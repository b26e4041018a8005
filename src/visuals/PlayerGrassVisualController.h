#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FirstComponentCache.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {
class GrassCollider;
class ITargetable;
class PlayerBaseEntity;
class PlayerCharacterView;
class PlayerController;
class PlayerPresentation;
}  // namespace Quillory::Match

namespace Quillory {

class PlayerCommonView;

// How one player looks to this client while it stands in grass: its own side stays drawn in a
// see-through colour; an enemy fades out over the fade time, and is drawn visible again when it
// leaves, when it attacks from the grass (for the reveal time), when its grass turns see-through
// or when the local player is dead. Its visibility changes reach the character view's grass event,
// which the player's visibility state follows.
class PlayerGrassVisualController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kRevealSeconds = 3.0f;
    struct Statics {
        int64_t frame = -1;
        std::vector<Engine::Ref<Match::GrassCollider>> patches;
    };

    Engine::Ref<Match::PlayerCharacterView> PlayerCharacterView;
    float fadeDuration = 0.3f;
    bool needAlphaForIsMine = true;
    Render::Color ownTransparentColor = Render::Color::White();
    Render::Color defaultColor = Render::Color::White();
    Render::Color enemyTransparentColor = Render::Color::White();
    Render::Color enemyOutlineTransparentColor = Render::Color::White();
    Render::Color enemyOutlineDefaultColor = Render::Color::White();

    Engine::Event<bool> VisibilityChanged;
    Engine::Event<int32_t> GrassGroupChanged;

    // Reads the five colours from the colour storage.
    void Awake() override;
    // Binds to the view's player: its own weapon's attacks (its owner's client) or its remote
    // shots (other clients), and the reveal call, restart the reveal.
    void Init();
    void OnDestroy() override;

    void ChangeGrassGroup(bool entering, float delay, int32_t groupNumber);
    void SetInvisibleFromGrass(bool inGroup, int32_t groupNumber);
    void RestartReveal();

    bool IsInGrass() const { return inGrass_; }
    void SetIsInGrass(bool v);
    bool InGrassGroup() const { return inGrassGroup_; }
    void SetInGrassGroup(bool v);
    int32_t GrassGroupNumber() const { return groupNumber_; }
    bool IsRevealed() const { return revealed_; }
    bool IsVisible() const;
    bool IsEnemyGrassTransparent() const;
    bool IsEnemyGrassTransparentForBot(const std::string& observerId) const;
    // Auto-targeting's question: see-through grass shows the player only while its floor marker is
    // more than half opaque.
    static bool IsUnitVisible(Match::ITargetable* unit);
    static bool IsVisibleTo(Match::ITargetable* unit, const std::string& observerId);
    static PlayerGrassVisualController* Of(Match::PlayerBaseEntity& player);
    // A unit went into or out of grass: the controller picks again when that unit is its player's
    // target and its finder no longer takes it.
    static void RecheckTarget(Match::PlayerController& controller, Match::ITargetable* unit);

    // The above-head panel's alpha as the fade sets it.
    float PanelAlpha() const { return panelAlpha_; }

    void Update() override;

private:
    Match::PlayerBaseEntity* Player() const;
    bool LocalPlayerDead() const;
    Match::PlayerPresentation* Presentation(Match::PlayerBaseEntity& p);
    PlayerCommonView* CommonView(Match::PlayerBaseEntity& p);
    std::vector<Match::GrassCollider*> Patches() const;
    // The local player's death is read once by the frame's update.
    void UpdateEnemyFade(Match::PlayerCharacterView& v, bool localPlayerDead);
    void SetPanelAlpha(Match::PlayerCharacterView& v, float a);
    // The floor marker's alpha follows the mesh colour's.
    void ApplyLook(Match::PlayerCharacterView& v, const Render::Color& mesh, const Render::Color& outline);
    void RaiseVisibility();
    void Unbind();

    Engine::Ref<Match::PlayerBaseEntity> bound_;
    // The fade sets the panel's alpha every frame it runs.
    Engine::FirstComponentCache<Match::PlayerPresentation> presentation_;
    // The player's floor marker view, found again only once gone or for another player.
    Engine::Ref<PlayerCommonView> commonView_;
    Engine::Ref<Match::PlayerBaseEntity> commonViewOf_;
    bool inGrass_ = false;
    bool inGrassGroup_ = false;
    int32_t groupNumber_ = -1;
    bool revealed_ = false;
    double revealUntil_ = -1;
    int32_t ownLookStep_ = 0;
    float fadeTimer_ = 0;
    bool revealLatch_ = false;
    bool fadeFinished_ = false;
    // The dead local player's look was applied and nothing else has run since.
    bool deadLookHeld_ = false;
    float panelAlpha_ = 1;
};

}  // namespace Quillory
