#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The accounts window: shows the one item of the running platform.
class AccountsMenuUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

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
    // Creates the window on first use, then activates it.
    static void Show();
    // The window while it is active in the hierarchy, else null.
    static AccountsMenuUI* Instance();

    void OnEnable() override;
    void OnDestroy() override;
    void U_Close();

    Items shown;

private:
    bool itemChosen_ = false;
};

}  // namespace Quillory::UI
