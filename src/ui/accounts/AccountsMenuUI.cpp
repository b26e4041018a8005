#include "ui/accounts/AccountsMenuUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

AccountsMenuUI::Items AccountsMenuUI::ChooseItems(bool android, bool amazonEdition, bool googleLiteEdition) {
    Items items;
    items.ios = !android;
    items.amazon = amazonEdition;
    items.android = googleLiteEdition;
    return items;
}

void AccountsMenuUI::Show() {
    auto& s = Engine::World::Current().Statics<AccountsMenuUI>();
    if (!s.instance) s.instance = Engine::GameObject::Create("AccountsUI")->AddComponent<AccountsMenuUI>();
    s.instance->gameObject()->SetActive(true);
}

AccountsMenuUI* AccountsMenuUI::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    if (!w) return nullptr;
    AccountsMenuUI* ui = w->Statics<AccountsMenuUI>().instance.Get();
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

void AccountsMenuUI::OnEnable() {
    if (itemChosen_) return;
    itemChosen_ = true;
    const auto edition = AccountsNeighbours::Current().edition;
    using E = Core::Defs::RuntimeAndroidEdition;
    shown = ChooseItems(PlatformIds::IsAndroid(), edition == E::Amazon, edition == E::RevevoDuru);
}

void AccountsMenuUI::OnDestroy() {
    auto& s = world()->Statics<AccountsMenuUI>();
    if (s.instance.Get() == this) s.instance = nullptr;
}

void AccountsMenuUI::U_Close() { gameObject()->SetActive(false); }

void AccountsMenuUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AccountsMenuUI>("AccountsMenuUI");
}

}  // namespace Quillory::UI
