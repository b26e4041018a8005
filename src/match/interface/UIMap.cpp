/*
 * Presents the map at the start of a round and reports when that is over. Show loads the pictures
 * and checks that a presentation can run, PlaceIcons sets the positions and parents, and
 * PresentRoutine plays the timed steps up to Finish. Whether it plays through, cannot start or is
 * hidden midway, the outcome is the same: isFinished_ becomes true and finished_ is raised.
 * presenting_ tells OnDisable whether a hide interrupts a running presentation.
 */
#include "match/interface/UIMap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

namespace {
constexpr const char* kWho = "[UIMap] ";

Gui::TexturePtr TextureOf(const std::string& path) {
    return std::make_shared<Gui::Texture>(Gui::Texture{path, 0, 0});
}

// An unset tweener is skipped, so a missing animation does not hold up the steps after it.
void PlayForward(const Engine::Ref<Tweening::UITweener>& ref) {
    if (Tweening::UITweener* t = ref.Get()) {
        t->SetEnabled(true);
        t->PlayForward();
    }
}

// Every axis of the picture needs a real size to divide by.
bool Usable(const MapUIData& d) {
    return d.realMapSize.x != 0.0f && d.realMapSize.z != 0.0f;
}
}  // namespace

UIMap::Statics& UIMap::S() {
    return Engine::World::Current().Statics<UIMap>();
}

UIMap* UIMap::Instance() {
    return S().instance.Get();
}

void UIMap::Awake() {
    world()->Statics<UIMap>().instance = this;
}

// Hidden mid-way (its screen closed over it) the presentation cannot go on: it counts as finished,
// or the round start waiting for it would never go on.
void UIMap::OnDisable() {
    // Finish clears presenting_ before it hides the object, so its own hide stops here and
    // finished_ is not raised twice.
    if (!presenting_) return;
    presenting_ = false;
    routine_ = Engine::RoutineHandle();
    // The flag is set before the event, so a handler that asks IsFinished already gets true.
    isFinished_ = true;
    finished_.Raise();
}

void UIMap::OnDestroy() {
    if (!world()) return;
    auto& s = world()->Statics<UIMap>();
    // The reference is cleared only if it still points here; a map that woke later and replaced it
    // stays registered.
    if (s.instance.Get() == this) s.instance.Reset();
}

glm::vec2 UIMap::PlayerIconPosition(const MapUIData& data, const glm::vec3& player) {
    const glm::ivec2 p = data.ToMapPosition(player);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The icon stands a fixed 27 units to one side, whatever the real distance. With the player's icon
// at 100, a teammate at a smaller world x gets 73; one at a larger or equal x gets 127.
float UIMap::TeammateIconX(float playerIconX, float playerWorldX, float teammateWorldX) {
    return playerWorldX > teammateWorldX ? playerIconX - kTeammateIconShift : playerIconX + kTeammateIconShift;
}

// Handlers can run inside this call, because both early exits go through Finish. A caller that
// waits for the event has to add its handler first, or ask IsFinished afterwards.
void UIMap::Show() {
    isFinished_ = false;
    auto& s = world()->Statics<UIMap>();
    data_ = s.mapData ? s.mapData() : nullptr;
    Match::PlayerBaseEntity* me = s.localPlayer ? s.localPlayer() : nullptr;
    // Without map data (or a player to centre on) nothing can be shown: the round start must not
    // wait for a presentation that never runs.
    if (!data_ || !Usable(*data_) || !me) {
        Engine::Debug::LogError(std::string(kWho) + (!data_ ? "no map data" : !me ? "no local player" : "map data without a real size") +
                                    ": the map presentation ends at once",
                                this);
        Finish();
        return;
    }
    if (Gui::UITexture* t = mapTexture.Get()) t->SetMainTexture(TextureOf(data_->mapTexture));
    if (Gui::UITexture* t = mapBackgroundTexture.Get()) t->SetMainTexture(TextureOf(data_->backGroundTexture));
    if (Gui::UITexture* icon = playerIcon.Get()) {
        icon->transform()->SetLocalPosition(glm::vec3(0.0f));
        const std::string character = s.selectedCharacter ? s.selectedCharacter() : std::string();
        icon->SetMainTexture(TextureOf(kIconPrefix + character + kIconSuffix));
    }
    // Hidden first, so an icon left from an earlier round does not stay when there is no teammate
    // now.
    if (Gui::UITexture* icon = teammateIcon.Get()) icon->gameObject()->SetActive(false);
    teammate_ = s.teammate ? s.teammate() : nullptr;
    if (Match::PlayerBaseEntity* mate = teammate_.Get()) {
        if (Gui::UITexture* icon = teammateIcon.Get()) {
            icon->gameObject()->SetActive(true);
            icon->transform()->SetLocalPosition(glm::vec3(0.0f));
            icon->SetMainTexture(TextureOf(kIconPrefix + mate->CharacterName() + kIconSuffix));
        }
    }
    // The object must be active before the next check, and a parent that is switched off still
    // keeps it inactive in the hierarchy.
    gameObject()->SetActive(true);
    // A presentation whose container is hidden cannot run; the round start must not wait for it.
    if (!gameObject()->activeInHierarchy()) {
        Engine::Debug::LogError(std::string(kWho) + "the map's container is hidden: the map presentation ends at once", this);
        Finish();
        return;
    }
    PlaceIcons();
}

// Needs data_ to be set, which Show has checked. The mover and the player's icon both go to the
// player's point on the picture; the icons then become children of the map, and the map a child of
// the mover, so moving or scaling the mover carries everything along.
void UIMap::PlaceIcons() {
    auto& s = world()->Statics<UIMap>();
    Match::PlayerBaseEntity* me = s.localPlayer ? s.localPlayer() : nullptr;
    const glm::vec3 p = me ? me->transform()->position() : glm::vec3(0.0f);
    const glm::vec2 at = PlayerIconPosition(*data_, p);
    Gui::UITexture* map = mapTexture.Get();
    if (Engine::Transform* mover = mapTransformToMove.Get()) mover->SetLocalPosition(glm::vec3(at, 0.0f));
    if (Gui::UITexture* icon = playerIcon.Get()) {
        icon->transform()->SetLocalPosition(glm::vec3(at, 0.0f));
        if (map) icon->transform()->SetParent(map->transform(), true);
    }
    Gui::UITexture* mateIcon = teammateIcon.Get();
    Match::PlayerBaseEntity* mate = teammate_.Get();
    if (mateIcon && mate && mateIcon->gameObject()->activeSelf()) {
        // Read back after the player's icon changed parent, so the position is in the map's space,
        // where the teammate's icon is about to go too.
        const glm::vec3 player = playerIcon ? playerIcon->transform()->localPosition() : glm::vec3(at, 0.0f);
        const float x = TeammateIconX(player.x, p.x, mate->transform()->position().x);
        mateIcon->transform()->SetLocalPosition(glm::vec3(x, player.y, mateIcon->transform()->localPosition().z));
        if (map) mateIcon->transform()->SetParent(map->transform(), true);
    }
    if (map && mapTransformToMove) map->transform()->SetParent(mapTransformToMove.Get(), true);
    // A second Show during a presentation replaces the running routine, so two of them do not
    // drive the same transforms.
    if (routine_) StopCoroutine(routine_);
    presenting_ = true;
    routine_ = StartCoroutine(PresentRoutine());
}

// Lasts two pauses, the icon tween and twice mapMovingTime: with a pause of 0.5 and a moving time
// of 4, about 9 seconds plus the tween. The raw pointers are used only before the first wait;
// later steps go through the references again, since objects may be gone by then.
Engine::Routine UIMap::PresentRoutine() {
    Engine::Transform* mover = mapTransformToMove.Get();
    Gui::UITexture* map = mapTexture.Get();
    const glm::vec3 start = mover ? mover->localPosition() : glm::vec3(0.0f);
    const glm::vec3 target = map ? map->transform()->localPosition() : glm::vec3(0.0f);
    const glm::vec3 zoom(2.0f, 2.0f, 1.0f);
    const glm::vec3 one(1.0f);
    const float T = mapMovingTime;
    co_await Engine::WaitForSeconds{kPause};
    PlayForward(playerIconScaleTweener);
    PlayForward(teammateIconScaleTweener);
    co_await Engine::WaitForSeconds{playerIconScaleTweener ? playerIconScaleTweener->duration : 0.0f};
    co_await Engine::WaitForSeconds{kPause};
    // Slides the mover from the player's point to the map's local position while the map grows
    // from 1 to 2; at t = 1 of 4 the scale is 1.25. A moving time of zero gives k = 1 at once
    // instead of dividing by zero.
    for (float t = 0.0f; t <= T;) {
        const float k = T > 0.0f ? t / T : 1.0f;
        if (mapTransformToMove) mapTransformToMove->SetLocalPosition(start + (target - start) * k);
        if (mapTexture) mapTexture->transform()->SetLocalScale(one + (zoom - one) * k);
        t += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    if (const auto& zoomCamera = world()->Statics<UIMap>().startCameraZoom) zoomCamera();
    PlayForward(alphaMapTweener);
    // Now the mover itself scales from 1 to 2, on top of the map's own scale. Its position is
    // multiplied by the same factor, so a target x of -300 becomes -450 at scale 1.5. Time
    // advances before k is computed, so the last step can land slightly above 1.
    for (float t = 0.0f; t <= T;) {
        t += Engine::Time::deltaTime();
        const float k = T > 0.0f ? t / T : 1.0f;
        const glm::vec3 scale = one + (zoom - one) * k;
        if (mapTransformToMove) {
            mapTransformToMove->SetLocalScale(scale);
            mapTransformToMove->SetLocalPosition(glm::vec3(target.x * scale.x, target.y * scale.y, target.z));
        }
        co_await Engine::NextFrame{};
    }
    // Cleared before Finish, so a handler that calls Show again does not find this routine, still
    // running, as one to stop.
    routine_ = Engine::RoutineHandle();
    Finish();
}

void UIMap::Finish() {
    presenting_ = false;
    gameObject()->SetActive(false);
    isFinished_ = true;
    finished_.Raise();
}

void UIMap::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UIMap>("UIMap")
        .Reference("alphaMapTweener", &UIMap::alphaMapTweener)
        .Reference("mapTexture", &UIMap::mapTexture)
        .Reference("mapBackgroundTexture", &UIMap::mapBackgroundTexture)
        .Reference("mapTransformToMove", &UIMap::mapTransformToMove)
        .Reference("playerIcon", &UIMap::playerIcon)
        .Reference("teammateIcon", &UIMap::teammateIcon)
        .Reference("playerIconScaleTweener", &UIMap::playerIconScaleTweener)
        .Reference("playerIconAlphaTweener", &UIMap::playerIconAlphaTweener)
        .Reference("teammateIconScaleTweener", &UIMap::teammateIconScaleTweener)
        .Reference("teammateIconAlphaTweener", &UIMap::teammateIconAlphaTweener)
        .Field("mapMovingTime", &UIMap::mapMovingTime);
}

}  // namespace Quillory::UI
