/*
 * Keeps two counters, upgradable and new characters, and mirrors them in two labels and one
 * animator flag. Awake subscribes to the change events and then counts once, since the events only
 * report later changes. Each recount stores its own number and ends in Show, which redraws from
 * both.
 */
#include "lobby/characters/CharactersSlideDotController.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "ui/markers/CatNewMarkers.h"

namespace Quillory::Lobby {

namespace {
constexpr int32_t kCatCards = 2004;
// A count below 1 hides the label's object and leaves its old text; 3 shows it with "3".
void ShowCount(const Engine::Ref<Gui::Label>& label, int32_t value) {
    Gui::Label* l = label.Get();
    if (!l) return;
    l->gameObject()->SetActive(value >= 1);
    if (value >= 1) l->SetText(std::to_string(value));
}
}  // namespace

void CharactersSlideDotController::Awake() {
    Keep(DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        // Other items, and a null item, do not trigger the recount.
        if (item && item->Id() == kCatCards) RecountUpgradable();
    }));
    Keep(Markers::CatNewMarkers::Changed().Add([this](int32_t) { RecountNew(); }));
    RecountUpgradable();
    RecountNew();
}

void CharactersSlideDotController::RecountUpgradable() {
    // Cards only: coins are not considered.
    upgradable_ = static_cast<int32_t>(Markers::CatNewMarkers::UpgradableCats(true).size());
    Show();
}

void CharactersSlideDotController::RecountNew() {
    new_ = Markers::CatNewMarkers::NewCatsCount();
    Show();
}

void CharactersSlideDotController::Show() {
    ShowCount(catsToUgradelabel, upgradable_);
    ShowCount(newCatslabel, new_);
    // One counter is enough to raise the flag, and it drops only when both are 0.
    if (auto* a = indicationsAnimator.Get()) a->SetBool("notif", new_ >= 1 || upgradable_ > 0);
}

void CharactersSlideDotController::Register(Engine::ComponentRegistry& registry) {
    using C = CharactersSlideDotController;
    registry.Register<C>("CharactersSlideDotController")
        .Reference("catsToUgradelabel", &C::catsToUgradelabel)
        .Reference("newCatslabel", &C::newCatslabel)
        .Reference("indicationsAnimator", &C::indicationsAnimator);
}

}  // namespace Quillory::Lobby
