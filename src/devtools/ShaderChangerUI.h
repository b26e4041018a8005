#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
}

namespace Quillory {

class ShaderOnSceneFinder;

// The shader finder's developer panel. Without a finder when it starts, every button does nothing.
class ShaderChangerUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> shaderName;
    Engine::Ref<Gui::Label> currentIndex;

    void Start() override;
    void Collect();
    void Previous();
    void Next();
    void AllDiffuse();
    void ChangeToDiffuse();
    void ChangeToDefault();
    bool InvokeClick(std::string_view method) override;

private:
    void Show(const std::string& name);
    // The finder, when there was one at the start.
    ShaderOnSceneFinder* Finder() const;
    bool hadFinder_ = false;
};

}  // namespace Quillory
