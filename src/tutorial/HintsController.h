#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Quillory::UI {
class WindowBase;
}

namespace Quillory {

class BaseHint;

// The lobby's hint layer: creates hints from their templates, shows each only while its window
// is the top window, moves them after their targets and relabels them on a language change.
class HintsController : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Tutorials/Hints/HintsUI";
    static constexpr const char* kHintsFolder = "Tutorials/Hints/PrefabHints/";
    struct Statics {
        Engine::Ref<HintsController> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);
    // The live layer, or a new one under the lobby; none without a lobby or template.
    static HintsController* Instance();

    BaseHint* ShowPrefabHint(const std::string& name, Engine::Transform* target, UI::WindowBase* window,
                             const std::optional<std::string>& textKey);
    void RemoveHint(BaseHint* hint);
    std::vector<BaseHint*> Hints() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStackChanged();
    std::vector<Engine::Ref<BaseHint>> hints_;
    bool subscribed_ = false;
};

}  // namespace Quillory
