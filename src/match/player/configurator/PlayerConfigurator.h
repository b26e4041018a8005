#pragma once
#include <functional>
#include <string>

#include "match/player/configurator/BotControllerKind.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class CharacterController;
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Match {

class AmmoController;
class IJoystickInput;
class PlayerBaseEntity;
class PlayerCharacterView;
class PlayerController;
class PlayerNetworkController;
class PlayerNetworkEntity;

// Assembles a networked player object once the realtime service has created it: loads the
// character's visual template, wires it to the entity, adds the owner-only parts (or, for a copy,
// the network follower) and initialises the entity last.
class PlayerConfigurator : public Engine::Behaviour {
  public:
    static constexpr const char* kCharactersPath = "PlayerCharacters/";
    static constexpr const char* kDefaultCharacter = "Bomber";
    static constexpr float kCharacterColliderRadius = 0.3f;

    enum class Phase { NotStarted, Loading, Assembled, Failed };

    // The neighbours the assembly calls; each unset link is skipped.
    struct Links {
        std::function<GameMode()> currentMode;
        // Whether the characters table has this name; unset: any safe name is accepted.
        std::function<bool(const std::string& character)> knownCharacter;
        // The match controller learns its local player and its controller.
        std::function<void(PlayerBaseEntity&)> setLocalPlayer;
        std::function<void(PlayerController&)> setLocalPlayerController;
        std::function<IJoystickInput*()> joystick;
        // The character's neighbours not assembled here (abilities, common view, effects shower,
        // character-view skin, sounds, floor cursor).
        std::function<void(PlayerBaseEntity&, PlayerCharacterView&, const std::string& skin)> wireCharacter;
        // The entity's abilities controller, pointed at the entity and its neighbours.
        std::function<void(PlayerBaseEntity&)> wireAbilities;
        // The bot's AI controller of that kind, its local entity and, after initialisation, its
        // registration with the bots manager (which starts it on its owner).
        std::function<void(BotControllerKind, PlayerBaseEntity&)> addBotController;
        std::function<void(PlayerBaseEntity&, AmmoController&)> addBotLocalEntity;
        std::function<void(PlayerBaseEntity&, PlayerNetworkEntity&, bool mine)> registerBot;
    };
    struct Statics {
        // What the composition root supplies to every configurator whose own link is unset.
        Links defaults;
    };
    static Statics& S();

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<PlayerNetworkController> networkController;
    Engine::Ref<PlayerBaseEntity> playerEntity;
    // The common view's movement collider.
    Engine::Ref<Engine::CharacterController> characterController;
    Links links;

    void Awake() override;
    void Start() override;
    void Update() override;

    Phase CurrentPhase() const { return phase_; }
    bool IsBot() const { return bot_; }
    // The name the template was loaded for (after the safety check).
    const std::string& Character() const { return character_; }
    PlayerCharacterView* CharacterView() const { return view_.Get(); }

    // The character name to load: a known, path-safe name, else the default character.
    std::string SafeCharacter(const std::string& requested) const;

  private:
    bool ReadSpawnData();
    // Instantiates the character under this object and wires the shared parts; false on failure.
    bool AttachCharacter();
    void AssemblePlayer();
    void AssembleBot();
    PlayerNetworkEntity* AddNetworkEntity();
    void Fail(const std::string& why);

    Phase phase_ = Phase::NotStarted;
    bool bot_ = false;
    bool mine_ = false;
    std::string character_;
    std::string skin_;
    Engine::Ref<PlayerCharacterView> view_;
};

}  // namespace Quillory::Match
