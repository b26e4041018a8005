/*
 * Turns the first usable movement of the zone into one visible object. Register loads the list of
 * vanes, Awake hides their objects, and between OnEnable and OnDisable ShowDirection listens to
 * the world's ZoneMoving event. It works out the quarter in which the target lies, looks up the
 * vane for it and activates one of that vane's two objects.
 */
#include "matchbase/BattleRoyaleVaneZone.h"

#include <cmath>

#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

void BattleRoyaleVaneZone::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleVaneZone>("BattleRoyaleVaneZone")
        .Setter("directionObjects", [](BattleRoyaleVaneZone& vane, const Engine::Json& j) {
            vane.directionObjects.clear();
            if (!j.is_array()) return;
            for (size_t i = 0; i < j.size(); ++i) {
                const auto& e = j[i];
                DirectionVane entry;
                entry.direction = static_cast<Direction>(e.value("direction", 0));
                entry.toLeft = e.value("toLeft", false);
                vane.directionObjects.push_back(entry);
                for (const char* key : {"directionObject", "altDirectionObject"}) {
                    auto it = e.find(key);
                    if (it == e.end() || !it->is_string()) continue;
                    const bool alt = std::string(key) == "altDirectionObject";
                    // The target arrives later, so the callback keeps the index and not an
                    // address: the vector still grows in this loop and may move its entries. The
                    // bounds test covers a list that has become shorter by then.
                    Engine::Resources::Current().DeferReference(
                        &vane, it->get<std::string>(),
                        [i, alt](Engine::Component& owner, Engine::Object* target) {
                            auto& v = static_cast<BattleRoyaleVaneZone&>(owner);
                            if (i >= v.directionObjects.size()) return;
                            auto* go = dynamic_cast<Engine::GameObject*>(target);
                            (alt ? v.directionObjects[i].altDirectionObject : v.directionObjects[i].directionObject) = go;
                        },
                        Engine::ReferenceKind<Engine::GameObject>());
                }
            }
        });
}

void BattleRoyaleVaneZone::Awake() {
    for (auto& entry : directionObjects) {
        if (entry.directionObject) entry.directionObject->SetActive(false);
        if (entry.altDirectionObject) entry.altDirectionObject->SetActive(false);
    }
}

void BattleRoyaleVaneZone::OnEnable() {
    token_ = world()->Statics<BattleRoyaleZone>().ZoneMoving.Add(this, &BattleRoyaleVaneZone::ShowDirection).Detach();
}

void BattleRoyaleVaneZone::OnDisable() { world()->Statics<BattleRoyaleZone>().ZoneMoving.Remove(this, &BattleRoyaleVaneZone::ShowDirection); }

// Measures the angle clockwise from +z and ignores height. A target 10 to the right and 5 ahead is
// at about 63 degrees, so Right; one straight to the left gives -90, which becomes 270, so Left.
// Equal positions give 0, so Up.
Direction BattleRoyaleVaneZone::DirectionTo(glm::vec3 from, glm::vec3 target) {
    const glm::vec3 d(target.x - from.x, 0, target.z - from.z);
    float angle = glm::degrees(std::atan2(d.x, d.z));
    if (angle < 0) angle += 360;
    if (angle >= 315 || angle < 45) return Direction::Up;
    if (angle < 135) return Direction::Right;
    if (angle < 225) return Direction::Down;
    return Direction::Left;
}

// With several vanes for one direction the first in the list wins.
int32_t BattleRoyaleVaneZone::FindVane(Direction direction) const {
    for (size_t i = 0; i < directionObjects.size(); ++i) {
        if (directionObjects[i].direction == direction) return static_cast<int32_t>(i);
    }
    return -1;
}

void BattleRoyaleVaneZone::ShowDirection(glm::vec3, glm::vec3 target) {
    if (shown_) return;
    const int32_t index = FindVane(DirectionTo(transform()->position(), target));
    if (index < 0) return;
    DirectionVane& vane = directionObjects[static_cast<size_t>(index)];
    Engine::GameObject* shown = vane.toLeft ? vane.altDirectionObject.Get() : vane.directionObject.Get();
    if (shown) shown->SetActive(true);
    // Reached even if the chosen object is missing. When no vane matches, the method has already
    // returned, so the next raise tries again.
    shown_ = true;
}

}  // namespace Quillory::Match
