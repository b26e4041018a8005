#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// One entry of the language list: marks itself while its language is the current one.
class LanguageButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string language;
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Engine::GameObject> notSelected;

    void U_Click();
    void Refresh();

    void OnClick() override { U_Click(); }
    void OnEnable() override { Refresh(); }
};

}  // namespace Quillory::UI
