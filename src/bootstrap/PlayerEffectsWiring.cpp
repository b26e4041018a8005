/*
 * Connects the visual effects of players and mobs to the match. When a character is wired, its
 * effects shower, common view and floor cursor are found under the view and linked to the entity.
 * Effects toggled locally go out through the network controller, and those a peer names come back
 * in as text that is matched against this player's own effects. The remaining callbacks serve the
 * floor cursor, the pickables, the mobs and the bots' choice of skins.
 */
#include "bootstrap/PlayerEffectsWiring.h"

#include <algorithm>

#include "bots/InGameBotsManager.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/world/pickables/PickableItem.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "visuals/DamageEffectController.h"
#include "visuals/EffectsShower.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/PlayerOwnEffects.h"
#include "visuals/SkinsData.h"
#include "visuals/TranferEffectData.h"

namespace Bootstrap {

using Quillory::DamageEffectController;
using Quillory::PlayerCommonView;
using Quillory::PlayerEffectsShower;
using Quillory::TranferEffectData;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Match::PlayerCharacterView;
using Quillory::Match::PlayerEffectType;

namespace {

// A peer may keep an effect on for at most this long.
constexpr float kMaxRemoteEffectSeconds = 30.0f;

// The effect record a peer's text names, built from this player's own configured effects.
std::optional<TranferEffectData> RemoteRecord(PlayerEffectsShower* shower, const std::string& json) {
    // Nullopt covers three cases: the shower is gone, the text does not parse, or it names no pool
    // item dealer. The peer sends only names; the record itself comes from the local shower.
    if (!shower) return std::nullopt;
    const auto names = TranferEffectData::ParseNames(json);
    if (!names || names->poolItemDealer.empty()) return std::nullopt;
    return shower->RecordFromNames(*names);
}

// Links one shower with one network controller in both directions. An entity without a network
// controller still shows its own effects, but exchanges none.
void WireNetwork(PlayerBaseEntity& e, PlayerEffectsShower& shower) {
    Quillory::Match::PlayerNetworkController* nc = e.networkController.Get();
    if (!nc) return;
    Engine::Ref<PlayerEffectsShower> ref(&shower);
    Engine::Ref<Quillory::Match::PlayerNetworkController> net(nc);
    // Uses the same lookup as the handlers below, so an effect counts as known exactly when they
    // could build a record for it.
    nc->links.isKnownEffect = [ref](const std::string& json) { return RemoteRecord(ref.Get(), json).has_value(); };
    const auto key = Engine::EventKey::Of(&shower);
    nc->EffectToggleReceived.Add(key, [ref](const std::string& json, bool on) {
        auto record = RemoteRecord(ref.Get(), json);
        // A record exists only if the shower was still there, so the uses of ref below need no
        // test of their own.
        if (!record) return;
        if (on) {
            ref->ShowRecord(*record);
        } else {
            ref->HideRecord(*record);
        }
    });
    nc->EffectTimedReceived.Add(key, [ref](const std::string& json, float seconds) {
        auto record = RemoteRecord(ref.Get(), json);
        // The peer's time is limited to between 0 and 30 seconds: 45 becomes 30 and -2 becomes 0.
        if (record) ref->ShowTimed(*record, std::clamp(seconds, 0.0f, kMaxRemoteEffectSeconds));
    });
    // The outgoing direction: the shower's own events are passed to the network controller while
    // it exists.
    shower.EffectToggled.Add(key, [net](const std::string& json, bool on) {
        if (net) net->OnEffectToggled(json, on);
    });
    shower.EffectTimed.Add(key, [net](const std::string& json, float seconds) {
        if (net) net->OnEffectTimed(json, seconds);
    });
}

// Each part is optional: a view without a shower, common view or floor cursor simply leaves the
// matching links unset.
void AttachPlayerEffects(PlayerBaseEntity& e, PlayerCharacterView& view) {
    if (PlayerEffectsShower* shower = view.GetComponentInChildren<PlayerEffectsShower>(true)) {
        shower->Init(view.GetComponentInChildren<Quillory::PlayerSpecificEffects>(true), &e);
        Engine::Ref<PlayerEffectsShower> ref(shower);
        e.links.showEffect = [ref](PlayerEffectType type, bool on, float duration) {
            PlayerEffectsShower* s = ref.Get();
            if (!s) return;
            // Three cases: off hides the effect whatever the duration; on with a negative
            // duration, such as -1, shows it without a time; on with 0 or more, such as 2.5, shows
            // it for that time.
            if (!on) {
                s->Hide(type);
            } else if (duration < 0) {
                s->ShowEffect(type);
            } else {
                s->Show(type, duration);
            }
        };
        WireNetwork(e, *shower);
    }
    if (PlayerCommonView* common = view.GetComponentInChildren<PlayerCommonView>(true)) {
        Engine::Ref<PlayerCommonView> ref(common);
        e.links.showTargetMark = [ref](bool on) {
            if (ref) ref->ShowTargetMark(on);
        };
        // The view argument is unused because the marker belongs to the common view captured here.
        view.links.setFloorMarkerShown = [ref](PlayerCharacterView&, bool shown) {
            if (ref) ref->SetMarkerShown(shown);
        };
    }
    if (auto* cursor = view.GetComponentInChildren<Quillory::PlayerFloorCursor>(true)) cursor->Init(&e);
    // The damage and shake callbacks capture nothing and search the view they are given at each
    // call, so a model changed later is still found.
    view.links.playDamageEffect = [](PlayerCharacterView& v, glm::vec3 point, glm::vec3 direction, float damage) {
        if (auto* c = v.GetComponentInChildren<DamageEffectController>(true))
            c->PlayDamageEffect(point, direction, damage, Render::Color(0, 0, 0, 0));
    };
    view.links.playShakeEffect = [](PlayerCharacterView& v, float seconds) {
        if (auto* c = v.GetComponentInChildren<DamageEffectController>(true)) c->PlayShakeEffect(seconds);
    };
}

// Copies the joystick's state into the cursor's own struct, so the cursor does not depend on the
// joystick classes. Without a joystick input it gives nullopt, not a stick at rest.
std::optional<Quillory::PlayerFloorCursor::Stick> ReadStick() {
    auto* input = Quillory::Match::JoystickInput::Instance();
    if (!input) return std::nullopt;
    const Quillory::Match::JoystickController& j = input->Joystick();
    Quillory::PlayerFloorCursor::Stick s;
    s.inputActive = j.IsInputAcive();
    s.held = j.IsHeld();
    s.autoHold = j.IsAutoHold();
    s.direction = j.Direction();
    s.unclampedLength = glm::length(j.UnclampedValue());
    // The cursor needs only this one distinction, so the mode is reduced to a flag.
    s.inPointAutoHold = j.AutoHoldMode() == Quillory::Match::AutoHoldType::InPoint;
    s.holdPointAvailable = j.IsHoldPointShown();
    s.pointRatio = j.HoldPointDistance();
    s.autoHoldProgress = j.AutoHoldProgress();
    return s;
}

}  // namespace

void WirePlayerEffects() {
    auto& configurator = Quillory::Match::PlayerConfigurator::S().defaults;
    // The hook already installed is captured before it is replaced, and runs first, so wiring done
    // elsewhere is kept. Calling this function twice would chain it to itself and attach the
    // effects twice.
    configurator.wireCharacter = [previous = configurator.wireCharacter](PlayerBaseEntity& e, PlayerCharacterView& view,
                                                                         const std::string& skin) {
        if (previous) previous(e, view, skin);
        AttachPlayerEffects(e, view);
    };
    // Pickables flash their picker's marker.
    Quillory::Match::PickableItem::S().defaults.blinkMarker = [](PlayerBaseEntity& p, Render::Color color, float time,
                                                                 float stay) {
        if (PlayerCommonView* c = PlayerCommonView::Of(p)) c->BlinkMarker(color, time, stay);
    };
    auto& cursor = Quillory::PlayerFloorCursor::S().defaults;
    cursor.stick = &ReadStick;
    cursor.cameraRotation = [] {
        const auto* rig = Quillory::Match::PlayerCameraController::instance();
        // With no camera rig the rotation is the identity; glm's constructor takes w first.
        return rig ? rig->Rotation() : glm::quat(1, 0, 0, 0);
    };
    // A mob's hit shows on its model.
    Quillory::Mobs::MobBaseController::S().damageEffect = [](Quillory::Mobs::MobBaseController& mob, glm::vec3 direction,
                                                            float damage) {
        if (auto* c = mob.GetComponentInChildren<DamageEffectController>(true))
            c->PlayDamageEffect(mob.transform()->position(), direction, damage, Render::Color(0, 0, 0, 0));
    };
    // A dead mob shows no effects any more.
    auto& mobs = Quillory::Mobs::MobBaseController::S();
    // The subscriber here is no object, so the address of a member of the mobs' statics serves as
    // the event key.
    mobs.MobDied.Add(Engine::EventKey::Of(&mobs.damageEffect),
                     [](glm::vec3, CombatConstructionSystem::IDamageDealer*, bool, CombatConstructionSystem::IDamageable* mob) {
                         // The event gives the mob only as a damageable, so a cast across to
                         // Component is needed before its children can be searched. It gives null
                         // for a damageable that is no component, and the next line then skips it.
                         auto* c = dynamic_cast<Engine::Component*>(mob);
                         if (auto* shower = c ? c->GetComponentInChildren<Quillory::EffectsShower>(true) : nullptr)
                             shower->HideAll();
                     });
    // Bots wear the skins of the skins data.
    BotAI::InGameBotsManager::S().defaults.skinsOf = [](const std::string& character) {
        std::vector<std::string> names;
        for (const auto& s : Quillory::SkinsData::Instance().GetSkinsOfCharacter(character)) names.push_back(s.skinName);
        return names;
    };
}

}  // namespace Bootstrap
