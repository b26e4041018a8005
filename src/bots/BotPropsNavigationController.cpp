/*
 * Reads prop groups from scene JSON and publishes the component as its world's instance between
 * Awake and OnDestroy. The setter works in two passes: it creates the groups with their centres,
 * then adds the sub-centres and queues a deferred reference for each prop path. The listProps
 * vectors therefore stay empty until those references are resolved.
 */
#include "bots/BotPropsNavigationController.h"

#include "matchbase/PropEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace BotAI {

namespace {
// Accepts an array of exactly three numbers or an object whose missing axes read as 0: {"x": 1,
// "z": 3} gives (1, 0, 3). Other shapes, such as a two-number array, give the zero vector.
glm::vec3 Vec(const Engine::Json& j) {
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }
    if (j.is_object()) return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f)};
    return glm::vec3(0.0f);
}
}  // namespace

BotPropsNavigationController* BotPropsNavigationController::Instance() {
    return Engine::World::Current().Statics<BotPropsNavigationController>().instance.Get();
}

void BotPropsNavigationController::Awake() { world()->Statics<BotPropsNavigationController>().instance = this; }

void BotPropsNavigationController::OnDestroy() {
    auto& s = world()->Statics<BotPropsNavigationController>();
    // An instance that has since taken the slot must not be removed by the older one's
    // destruction.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void BotPropsNavigationController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotPropsNavigationController>("BotPropsNavigationController")
        .Setter("listPropsGroupPositions", [](BotPropsNavigationController& c, const Engine::Json& j) {
            // Cleared before the check, so a value that is not a list leaves no groups rather than
            // the previous ones.
            c.listPropsGroupPositions.clear();
            if (!j.is_array()) {
                Engine::Debug::LogError("[BotPropsNavigationController] listPropsGroupPositions is not a list");
                return;
            }
            for (const auto& g : j) {
                if (!g.is_object()) continue;
                PropsGroupPositions group;
                if (g.contains("groupCenterPoint")) group.groupCenterPoint = Vec(g["groupCenterPoint"]);
                c.listPropsGroupPositions.push_back(group);
            }
            // The props are scene references, resolved once the tree is built.
            for (size_t gi = 0; gi < j.size(); ++gi) {
                const auto& g = j[gi];
                if (!g.is_object() || !g.contains("propsCenterPositions") || !g["propsCenterPositions"].is_array()) continue;
                for (const auto& s : g["propsCenterPositions"]) {
                    if (!s.is_object()) continue;
                    CustomDicPropsCenterPoses sub;
                    if (s.contains("centerPropsPosition")) sub.centerPropsPosition = Vec(s["centerPropsPosition"]);
                    // The size before the push is the index the new sub-centre gets: 0 for a
                    // group's first.
                    const size_t si = c.listPropsGroupPositions[gi].propsCenterPositions.size();
                    c.listPropsGroupPositions[gi].propsCenterPositions.push_back(sub);
                    // A sub-centre without a prop list is still kept, with its position and no
                    // props.
                    if (!s.contains("listProps") || !s["listProps"].is_array()) continue;
                    for (const auto& path : s["listProps"]) {
                        if (!path.is_string()) continue;
                        // The callback captures indices, not pointers, because later push_backs
                        // can reallocate the vectors and move their elements. Removing or
                        // reordering entries before it runs would send props to the wrong place.
                        Engine::Resources::Current().DeferReference(
                            &c, path.get<std::string>(),
                            [gi, si](Engine::Component& owner, Engine::Object* target) {
                                auto& self = static_cast<BotPropsNavigationController&>(owner);
                                // A target that is null or not a PropEntity casts to null and is
                                // still added, so listProps can hold empty references.
                                self.listPropsGroupPositions[gi].propsCenterPositions[si].listProps.emplace_back(
                                    dynamic_cast<Quillory::Match::PropEntity*>(target));
                            },
                            Engine::ReferenceKind<Quillory::Match::PropEntity>());
                    }
                }
            }
        });
}

}  // namespace BotAI
