#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The accounts window: shows the one item of the running platform.
class AccountsMenuUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kTemplatePath = "UI/AccountsUI";

    struct Statics {
        Engine::Ref<AccountsMenuUI> instance;
    };
    struct Items {
        bool ios = false;
        bool android = false;
        bool amazon = false;
        bool huawei = false;
        bool operator==(const Items&) const = default;
    };

    static Items ChooseItems(bool android, bool amazonEdition, bool googleLiteEdition);
    // Creates the window from its template under the lobby on first use, then activates it; a
    // missing template is logged and nothing opens.
    static void Show();
    // The window while it is active in the hierarchy, else null.
    static AccountsMenuUI* Instance();

    void OnEnable() override;
    void OnDestroy() override;
    void U_Close();
    bool InvokeClick(std::string_view method) override;

    Engine::Ref<Engine::GameObject> _iosAccountItem;
    Engine::Ref<Engine::GameObject> _androidAccountItem;
    Engine::Ref<Engine::GameObject> _amazonAccountItem;
    Engine::Ref<Engine::GameObject> _huaweiAccountItem;
    Items shown;

private:
    bool itemChosen_ = false;
};

}  // namespace Quillory::UI
