#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class CharacterViewSortController;

// Every second frame, once the local player and its camera exist, the characters nearest the
// camera at the previous pass get the lowest render queues from 3030 up.
class CharacterViewSortManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    struct Statics {
        Engine::Ref<CharacterViewSortManager> instance;
    };
    static CharacterViewSortManager* Instance();

    int32_t baseQueue = 3030;
    // The player camera's position while the local player is spawned; none otherwise.
    std::function<std::optional<glm::vec3>()> cameraPosition;

    void Add(CharacterViewSortController* c);
    void RemoveController(CharacterViewSortController* c);
    size_t Count() const { return controllers_.size(); }
    void Sort(glm::vec3 camera);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::vector<Engine::Ref<CharacterViewSortController>> controllers_;
};

}  // namespace Quillory
