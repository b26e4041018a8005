/*
 * Draws one slot of the mode window from the cell's own copy and turns a click into either a token
 * grant or a mode choice. Refresh settles the new mark, which ShowTeamBadges and OnClick then
 * read, so SetSlot has to come before Refresh. While enabled, the cell takes a fresh copy from the
 * controller when its own slot index is reported; between such updates Update renews just the
 * countdown. A choice goes into GlobalGameModeInfo and is then saved through GameModesUI.
 */
#include "modes/screens/GameModeCellUI.h"

#include "core/time/TimeUnit.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModesUI.h"
#include "modes/slots/GameModeSlotConfig.h"
#include "modes/slots/ModeSlotMarkers.h"
#include "modes/slots/ModesNeighbours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::GameModesSelection {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

// Copies the slot, so the cell does not hold a pointer into the controller's vector, which may be
// rebuilt. Null empties the cell; Refresh then returns early and leaves the widgets as last drawn.
void GameModeCellUI::SetSlot(const GameModeSlot* slot) {
    if (slot) slot_ = *slot;
    else slot_.reset();
}

// A slot on map "Harbor" gives "MapsView/Harbor" for team size 1 and "MapsView/Harbor_duo_2" for
// size 2 or more.
std::string GameModeCellUI::PictureName(const GameModeSlot& slot) {
    return "MapsView/" + slot.Map() + (slot.TeamSize() > 1 ? "_duo_2" : "");
}

// The sizes are compared exactly: a team of 3 shows neither badge, nor does an empty cell. The new
// mark hides both, so isNew_ must be up to date before this call.
void GameModeCellUI::ShowTeamBadges() {
    const int32_t size = slot_ ? slot_->TeamSize() : 0;
    SetActive(duoPanel, size == 2 && !isNew_);
    SetActive(soloPanel, size == 1 && !isNew_);
}

void GameModeCellUI::Refresh() {
    if (!slot_) return;
    if (auto* l = gameModeNameLabel.Get()) l->SetText(slot_->Title().value_or(std::string()));
    if (auto* l = mapNameLabel.Get()) l->SetText(slot_->Description().value_or(std::string()));
    const bool available = slot_->IsAvailable();
    // A first setting only: for an available slot RefreshCountdown below may hide the label again
    // when there is no time to show.
    if (auto* l = cooldownLabel.Get()) l->gameObject()->SetActive(available);
    SetActive(lockedModeUI, !available);
    SetActive(divTokenTexture, false);
    SetActive(infoButton, false);
    if (available) {
        if (auto* t = mapTexture.Get()) t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{PictureName(*slot_), 0, 0}));
        isNew_ = ModeSlotMarkers::HasNewMark(&*slot_);
        SetActive(newModeUI, isNew_);
        RefreshCountdown();
        RefreshTokenMark();
    } else {
        // A locked slot counts as not new whatever its marker says, so the lock appears without
        // the new badge.
        isNew_ = false;
        SetActive(newModeUI, false);
    }
    ShowTeamBadges();
}

void GameModeCellUI::RefreshCountdown() {
    auto* label = cooldownLabel.Get();
    if (!label) return;
    // The first-match slot has no date, and so no countdown.
    const bool dated = slot_ && slot_->Date().Ticks() > 0;
    const auto left = slot_ ? slot_->TimeLeft() : std::nullopt;
    if (!slot_ || !slot_->IsAvailable() || !dated || !left) {
        label->gameObject()->SetActive(false);
        return;
    }
    using Localisation::Localization;
    label->gameObject()->SetActive(true);
    // Whole hours and minutes, seconds dropped: 7559 s left gives 2 and 5. Hours do not roll over
    // into days, so 90000 s shows as 25 hours and 0 minutes.
    const int64_t hours = *left / 3600;
    const int64_t minutes = (*left % 3600) / 60;
    label->SetText(Localization::Get("key_0405") + " " + std::to_string(hours) +
                   Localization::Get(Core::LabelKey(Core::TimeUnit::h)) + " " + std::to_string(minutes) +
                   Localization::Get(Core::LabelKey(Core::TimeUnit::m)));
}

void GameModeCellUI::RefreshTokenMark() {
    bool shown = false;
    if (slot_) {
        // With the link unset no mark is shown. The key is built from the slot's index, so index 2
        // asks for "provider.gameslots.2".
        const auto& has = GameModesUI::GetLinks().hasRewardFor;
        shown = has && has("provider.gameslots." + std::to_string(slot_->Index()));
    }
    SetActive(divTokenTexture, shown);
}

void GameModeCellUI::OnClick() {
    if (!slot_ || !slot_->IsAvailable()) return;
    if (!isNew_) {
        ChooseGameMode(true, true);
        return;
    }
    // The first opening of a new slot pays its tokens; it does not choose the mode.
    ModeSlotMarkers::ClearNewMark(&*slot_);
    RefreshTokenMark();
    SetActive(newModeUI, false);
    // Has to be cleared before ShowTeamBadges, which would otherwise keep both badges hidden. The
    // next click then goes to ChooseGameMode instead of granting again.
    isNew_ = false;
    ShowTeamBadges();
    GrantFirstOpen();
}

// Relies on OnClick having checked slot_, which is dereferenced here without a test. The grant and
// the event sit between BeginChanges and EndChanges, so an early return added in between would
// leave the operation open.
void GameModeCellUI::GrantFirstOpen() {
    auto& links = GameModesUI::GetLinks();
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::GameModeOpened);
    // Limit counting is off just for this Obtain and is turned back on right after it; the two
    // calls must stay paired around the grant.
    if (links.setTokensCountAgainstLimit) links.setTokensCountAgainstLimit(false);
    InventoryManager::Instance().Obtain(ItemParams::Create(kTokensItem, kFirstOpenTokens), nullptr,
                                        ItemObtainSource::GameMode);
    if (links.setTokensCountAgainstLimit) links.setTokensCountAgainstLimit(true);
    if (links.sendGameModeOpened) {
        // Lists the modes of the slot's whole configuration, not just the one on show now. Null
        // entries are skipped, and without a configuration the event still goes out with an empty
        // list.
        std::vector<std::string> modes;
        if (const auto* config = GameModeSlotsController::Instance().GetSlotConfig(slot_->Index())) {
            for (const auto& m : config->Modes) {
                if (m) modes.push_back(Match::GameModeName(m->GameMode));
            }
        }
        links.sendGameModeOpened(slot_->Index(), slot_->Info().Name, modes);
    }
    sync.EndChanges();
}

// The click passes true for both flags. The window's initial choice passes false for both, so it
// neither closes the window nor sends anything to the squad.
void GameModeCellUI::ChooseGameMode(bool hide, bool squadCheck) {
    const auto& n = ModesNeighbours::Current();
    auto& links = GameModesUI::GetLinks();
    if (squadCheck && n.IsInSquad()) {
        if (!n.IsSquadMaster()) {
            // A member proposes the mode; its own selection does not change.
            if (slot_ && links.sendSquadParams) links.sendSquadParams(slot_->Info());
            if (auto* ui = GameModesUI::Instance()) ui->Hide();
            return;
        }
        // The master sends parameters only when the mode or map differs from the current
        // selection. The comparison must precede SetGemsGrabSelection below, after which the two
        // would match and nothing would be sent.
        const auto current = Modes::GlobalGameModeInfo::Selection();
        if (slot_ && links.sendSquadParams &&
            (!current || current->GameMode != slot_->GameMode() || current->Map != slot_->Map())) {
            links.sendSquadParams(slot_->Info());
        }
    }
    // An empty cell clears the selection and stores index -1, which CellAt later rejects.
    Modes::GlobalGameModeInfo::SetGemsGrabSelection(slot_ ? slot_->SharedInfo() : nullptr);
    Modes::GlobalGameModeInfo::SetContainerIndex(slot_ ? slot_->Index() : -1);
    if (hide) {
        if (auto* ui = GameModesUI::Instance()) ui->Hide();
    }
    // Comes last because SaveSelection reads the selection and index back from GlobalGameModeInfo,
    // not from this cell.
    GameModesUI::SaveSelection();
}

void GameModeCellUI::ShowModeInfo() {
    if (auto* ui = GameModesUI::Instance(); ui && slot_) ui->ShowGameModeInfo(*slot_);
}

// Maps a method name sent as text to the call. The match is exact and case-sensitive; an unknown
// name does nothing and returns false.
bool GameModeCellUI::InvokeClick(std::string_view method) {
    if (method == "OnClick") OnClick();
    else if (method == "ShowModeInfo") ShowModeInfo();
    else return false;
    return true;
}

void GameModeCellUI::OnEnable() {
    // The handler captures this, so OnDisable has to remove it by the stored token. GetSlot may
    // return null for the position, in which case SetSlot empties the cell.
    slotToken_ = GameModeSlotsController::SlotUpdated().Add([this](int32_t position) {
        if (slot_ && slot_->Index() == position) {
            SetSlot(GameModeSlotsController::Instance().GetSlot(position));
            Refresh();
        }
    }).Detach();
    subscribed_ = true;
    // Zero makes the first Update refresh the countdown at once instead of waiting a full period.
    countdown_ = 0.0f;
}

void GameModeCellUI::OnDisable() {
    // The flag keeps an OnDisable without a matching OnEnable from removing by an old token.
    if (subscribed_) GameModeSlotsController::SlotUpdated().Remove(slotToken_);
    subscribed_ = false;
}

// The countdown every 0.3 s while the cell has a slot.
void GameModeCellUI::Update() {
    if (!slot_) return;
    countdown_ -= Engine::Time::deltaTime();
    if (countdown_ > 0.0f) return;
    // Restarts the full period instead of adding it to the remainder, so a 1 s frame causes one
    // refresh and not three in a row.
    countdown_ = kCountdownSeconds;
    RefreshCountdown();
}

void GameModeCellUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameModeCellUI>("GameModeCellUI")
        .Reference("mapTexture", &GameModeCellUI::mapTexture)
        .Reference("gameModeNameLabel", &GameModeCellUI::gameModeNameLabel)
        .Reference("mapNameLabel", &GameModeCellUI::mapNameLabel)
        .Reference("cooldownLabel", &GameModeCellUI::cooldownLabel)
        .Reference("infoButton", &GameModeCellUI::infoButton)
        .Reference("duoPanel", &GameModeCellUI::duoPanel)
        .Reference("soloPanel", &GameModeCellUI::soloPanel)
        .Reference("newModeUI", &GameModeCellUI::newModeUI)
        .Reference("lockedModeUI", &GameModeCellUI::lockedModeUI)
        .Reference("divTokenTexture", &GameModeCellUI::divTokenTexture);
}

}  // namespace Quillory::GameModesSelection
