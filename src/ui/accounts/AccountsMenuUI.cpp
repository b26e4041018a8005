/*
 * Opens, finds and closes a single accounts window per world. The world's Statics hold the
 * reference: Show fills it on first use and activates the object, Instance reads it, and OnDestroy
 * clears it. Closing only deactivates the object, so the next Show reuses it. The visible item is
 * picked on the first enable from the platform and the edition.
 */
#include "ui/accounts/AccountsMenuUI.h"

#include "ui/windows/WindowTemplates.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

// On Android with amazonEdition true only amazon is set; off Android with both edition flags false
// only ios is set. huawei keeps its default of false.
AccountsMenuUI::Items AccountsMenuUI::ChooseItems(bool android, bool amazonEdition, bool googleLiteEdition) {
    Items items;
    items.ios = !android;
    items.amazon = amazonEdition;
    items.android = googleLiteEdition;
    return items;
}

void AccountsMenuUI::Show() {
    auto& s = Engine::World::Current().Statics<AccountsMenuUI>();
    if (!s.instance) {
        auto* menu = WindowTemplates::MakeWindow<AccountsMenuUI>(AccountsNeighbours::Current().WindowsParent(), kTemplatePath,
                                                                 "AccountsMenuUI.Show");
        // The reference stays unset after a failure, so the next call tries to create the window
        // again.
        if (!menu) return;
        s.instance = menu;
    }
    s.instance->gameObject()->SetActive(true);
}

AccountsMenuUI* AccountsMenuUI::Instance() {
    // Tolerates having no current world, unlike Show, so this can be asked at times when no world
    // exists.
    auto* w = Engine::World::CurrentOrNull();
    if (!w) return nullptr;
    AccountsMenuUI* ui = w->Statics<AccountsMenuUI>().instance.Get();
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

void AccountsMenuUI::OnEnable() {
    // The choice is made once per window; enabling it again keeps the items as they are, even if
    // the edition entry has changed since.
    if (itemChosen_) return;
    itemChosen_ = true;
    const auto edition = AccountsNeighbours::Current().edition;
    using E = Core::Defs::RuntimeAndroidEdition;
    shown = ChooseItems(PlatformIds::IsAndroid(), edition == E::Amazon, edition == E::RevevoDuru);
    auto show = [](const Engine::Ref<Engine::GameObject>& item, bool on) {
        if (Engine::GameObject* go = item.Get()) go->SetActive(on);
    };
    show(_iosAccountItem, shown.ios);
    show(_androidAccountItem, shown.android);
    show(_amazonAccountItem, shown.amazon);
    show(_huaweiAccountItem, shown.huawei);
}

void AccountsMenuUI::OnDestroy() {
    auto& s = world()->Statics<AccountsMenuUI>();
    // Clears the reference only if it still points here, so destroying one window cannot drop a
    // reference to another.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void AccountsMenuUI::U_Close() { gameObject()->SetActive(false); }

bool AccountsMenuUI::InvokeClick(std::string_view method) {
    if (method != "U_Close") return false;
    U_Close();
    return true;
}

void AccountsMenuUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AccountsMenuUI>("AccountsMenuUI")
        .Reference("_iosAccountItem", &AccountsMenuUI::_iosAccountItem)
        .Reference("_androidAccountItem", &AccountsMenuUI::_androidAccountItem)
        .Reference("_amazonAccountItem", &AccountsMenuUI::_amazonAccountItem)
        .Reference("_huaweiAccountItem", &AccountsMenuUI::_huaweiAccountItem);
}

}  // namespace Quillory::UI
