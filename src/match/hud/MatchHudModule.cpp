/*
 * Passes one component registry to each HUD class in turn, so that every class adds its own name
 * and fields. No state is kept here; a class added to this group needs its include and its call.
 */
#include "match/hud/MatchHudModule.h"

#include "match/hud/AboveHeadProgressBarKillShotUI.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/hud/AmmoSlotUI.h"
#include "match/hud/PreShootVisualContainer.h"
#include "match/hud/ReloadBarUI.h"

namespace Quillory::Match {

void MatchHudModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AmmoSlotUI::Register(registry);
    ReloadBarUI::Register(registry);
    AboveHeadProgressBarUI::Register(registry);
    AboveHeadProgressBarKillShotUI::Register(registry);
    AboveHeadUIContainer::Register(registry);
    HpBarUI::Register(registry);
    PreShootVisualContainer::Register(registry);
}

}  // namespace Quillory::Match
