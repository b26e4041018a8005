#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/curves/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One flying icon: from its start, optionally by a random wait point near the panel's centre, to
// its destination point; its arrival releases its share of the item's deferred change.
class ItemObtainingIndicationView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct MovingSettings {
        float movingSpeed = 10.0f;
        Curves::AnimationCurve speedCurve;       // none set: 1
        Curves::AnimationCurve scaleCurve;       // none set: 1
        Curves::AnimationCurve alphaCurve;       // none set: 1
        Curves::AnimationCurve trajectoryCurve;  // none set: 0
        float minTrajectoryMultiplier = 1.0f;
        float maxTrajectoryMultiplier = 1.0f;
        bool randomizeTrajectorySide = false;
    };

    int32_t itemIndex = 0;
    Engine::Ref<Gui::UITexture> itemTexture;
    bool setItemTexture = true;
    bool useWaitPoint = true;
    float waitPointRandomOffset = 200.0f;
    MovingSettings toWaitPointMoving;
    MovingSettings toDestPointMoving;

    Engine::Event<ItemObtainingIndicationView*> Finished;

    void SetItem(ItemParamsPtr item) { item_ = std::move(item); }
    const ItemParamsPtr& Item() const { return item_; }
    bool IsActive() const { return active_; }
    bool IsLaunched() const { return launched_; }
    const std::string& IconName() const { return iconName_; }
    void MarkActive() { active_ = true; }

    void Launch(Engine::Transform* start, const glm::vec3& startWorld, Engine::Transform* point);
    void Finish(bool release);
    // One step of a leg: true when it is done.
    static bool Move(const glm::vec3& from, const glm::vec3& to, float length, float& t, const MovingSettings& s,
                     float multiplier, float dt, glm::vec3& position, float& scale, float& alpha);

    void Update() override;

private:
    float Multiplier(const MovingSettings& s);
    void Apply(const glm::vec3& position, float scale, float alpha);

    ItemParamsPtr item_;
    glm::vec3 start_{0.0f}, wait_{0.0f}, dest_{0.0f};
    bool launched_ = false, active_ = false, firstLeg_ = false, textureSet_ = false;
    int32_t baseWidth_ = -1;
    float aspect_ = 1.0f;
    float t_ = 0.0f, firstLength_ = 0.0f, secondLength_ = 0.0f;
    float firstMultiplier_ = 1.0f, secondMultiplier_ = 1.0f;
    std::string iconName_;
};

}  // namespace Quillory
