/*
 * Hands one registry to each of the in-match interface classes, from the kill feed and
 * notification banner to the map, pointers, shield bar and bonus timers. Each class describes its
 * own fields in its Register method, so this list only decides which of them take part.
 */
#include "match/interface/MatchInterfaceModule.h"

#include "match/interface/BonusTimerView.h"
#include "match/interface/BonusTimersController.h"
#include "match/interface/InGameKillNotificationsController.h"
#include "match/interface/NotificationManager.h"
#include "match/interface/ShieldBarUI.h"
#include "match/interface/UIMap.h"
#include "match/interface/UIPointerBase.h"
#include "match/interface/UIPointerTeammate.h"
#include "match/interface/UIPointersController.h"

namespace Quillory::Match {

void MatchInterfaceModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InGameKillNotificationsController::Register(registry);
    NotificationManager::Register(registry);
    UI::UIMap::Register(registry);
    UIPointerBase::Register(registry);
    UIPointerTeammate::Register(registry);
    UIPointersController::Register(registry);
    ShieldBarUI::Register(registry);
    BonusTimerView::Register(registry);
    BonusTimersController::Register(registry);
}

}  // namespace Quillory::Match
