/*
 * Ties a receiver to its controller and to the match, and answers the questions about buttons,
 * teams and ownership that derived receivers ask. Init subscribes to the match start and to the
 * controller's activation, deactivation and death events, which it forwards to virtual methods.
 * OnDestroy undoes these subscriptions, using the object's own key.
 */
#include "abilities/BaseInGameAbiltiesReceiving.h"

#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

BaseInGameAbiltiesReceiving::Statics& BaseInGameAbiltiesReceiving::S() {
    return Engine::World::Current().Statics<BaseInGameAbiltiesReceiving>();
}

void BaseInGameAbiltiesReceiving::Init(PlayerAbilitiesController* controller) {
    abilitiesController = controller;
    auto& s = world()->Statics<BaseInGameAbiltiesReceiving>();
    // The function may be unset or may return no event. The flag records that a handler was really
    // added, so Unsubscribe knows whether there is one to remove.
    if (Engine::Event<>* started = s.matchStartedEvent ? s.matchStartedEvent() : nullptr) {
        started->AddHandler(Engine::EventKey::Of(this), [self = Engine::Ref<BaseInGameAbiltiesReceiving>(this)] {
            if (self) self->OnMatchStarted();
        });
        subscribedToStart_ = true;
    }
    if (controller) {
        const auto key = Engine::EventKey::Of(this);
        Engine::Ref<BaseInGameAbiltiesReceiving> self(this);
        // The handlers check a Ref to this object before calling it, and OnDestroy removes them by
        // the same key.
        controller->AbilityActivated.Add(key, [self](const std::string& name) {
            if (self) self->OnAbilityActivated(name);
        }).Detach();
        controller->AbilityDeactivated.Add(key, [self](const std::string& name) {
            if (self) self->OnAbilityDeactivated(name);
        }).Detach();
        controller->OwnerKilled.Add(key, [self](const std::string& killer) {
            if (self) self->OnOwnerKilled(killer);
        }).Detach();
    }
    // Bots are made once the match runs: they would wait for a start that has passed.
    if (!matchStarted && s.matchStarted && s.matchStarted()) OnMatchStarted();
}

// An override has to call this version, or matchStarted stays false and the start handler stays
// attached.
void BaseInGameAbiltiesReceiving::OnMatchStarted() {
    matchStarted = true;
    Unsubscribe();
}

void BaseInGameAbiltiesReceiving::Unsubscribe() {
    if (!subscribedToStart_ || !world()) return;
    subscribedToStart_ = false;
    auto& s = world()->Statics<BaseInGameAbiltiesReceiving>();
    // The event is fetched again and not stored, since it may no longer exist by now.
    if (Engine::Event<>* started = s.matchStartedEvent ? s.matchStartedEvent() : nullptr)
        started->Remove(Engine::EventKey::Of(this));
}

void BaseInGameAbiltiesReceiving::OnDestroy() {
    Unsubscribe();
    if (PlayerAbilitiesController* c = abilitiesController.Get()) {
        const auto key = Engine::EventKey::Of(this);
        c->AbilityActivated.Remove(key);
        c->AbilityDeactivated.Remove(key);
        c->OwnerKilled.Remove(key);
    }
}

}  // namespace Quillory::Abilities

namespace Quillory::Abilities {

// With keys A, B, A, the name A gives 0 and 2, and PositionOf returns 0. An unknown name or a
// failed lookup gives an empty list, which PositionOf turns into -1.
std::vector<int32_t> BaseInGameAbiltiesReceiving::PositionsOf(const std::string& name) const {
    std::vector<std::string> keys;
    std::vector<int32_t> found;
    const auto& lookup = world()->Statics<BaseInGameAbiltiesReceiving>().buttonKeys;
    if (!lookup || !lookup(keys)) return found;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == name) found.push_back(static_cast<int32_t>(i));
    return found;
}

int32_t BaseInGameAbiltiesReceiving::PositionOf(const std::string& name) const {
    const auto all = PositionsOf(name);
    return all.empty() ? -1 : all.front();
}

bool BaseInGameAbiltiesReceiving::InLocalPlayersTeam(const Dealer* player) const {
    int32_t team = 0;
    const auto& local = world()->Statics<BaseInGameAbiltiesReceiving>().localPlayerTeam;
    // The order matters: local(team) fills in the team that the last comparison uses, and its
    // false result keeps the initial 0 from being taken for a real team.
    return player && local && local(team) && player->CurrentTeam() == team;
}

bool BaseInGameAbiltiesReceiving::OwnerIsLocalPlayer() const {
    const PlayerAbilitiesController* c = Controller();
    return c && c->OwnerIsLocalPlayer();
}

// Null when the controller is gone or has no owner, so callers must check the result.
BaseInGameAbiltiesReceiving::Dealer* BaseInGameAbiltiesReceiving::Owner() const {
    const PlayerAbilitiesController* c = Controller();
    return c ? c->owner.Get() : nullptr;
}

}  // namespace Quillory::Abilities
