/*
 * Builds one cell for each current slot, keeps a mode selected and stores that choice as JSON in
 * the preferences. A cell's place in cells_ equals its slot's place in CurrentSlots; the stored
 * index and slot updates both rely on this. Start, Show or a new-modes event makes the first
 * build, whichever comes first, and later new-modes events rebuild the cells and choose again. The
 * window hears new-modes events from Awake to OnDestroy, but slot updates only while enabled.
 */
#include "modes/screens/GameModesUI.h"

#include <exception>

#include "modes/GlobalGameModeInfo.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModeInfoUI.h"
#include "modes/slots/ModesNeighbours.h"
#include "modes/start/DevGameStartController.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/JsonText.h"

namespace Quillory::GameModesSelection {

// A choice in slot 2 is stored as {"s":2,"m":{...}}. The keys are a saved format: after renaming
// one, from_json would throw on choices already stored.
void to_json(Engine::Json& j, const GameModesUI::SelectedModeRecord& r) {
    Engine::Json m;
    to_json(m, r.ModeInfoData);
    j = Engine::Json{{"s", r.SlotIndex}, {"m", m}};
}

void from_json(const Engine::Json& j, GameModesUI::SelectedModeRecord& r) {
    // at() throws on a missing key; StoredSelection catches that and treats the text as no choice.
    r.SlotIndex = j.at("s").get<int32_t>();
    from_json(j.at("m"), r.ModeInfoData);
}

GameModesUI::Statics& GameModesUI::S() { return Engine::World::Current().Statics<GameModesUI>(); }
GameModesUI* GameModesUI::Instance() { return S().instance.Get(); }

void GameModesUI::SaveSelection() {
    SelectedModeRecord r;
    r.SlotIndex = Modes::GlobalGameModeInfo::ContainerIndex();
    // With nothing selected, the record keeps its default mode data beside the current container
    // index.
    if (const auto s = Modes::GlobalGameModeInfo::Selection()) r.ModeInfoData = *s;
    Engine::Json j;
    to_json(j, r);
    PrefsStorage::Instance().SetString(SelectedGameModeKey, j.dump());
}

// A stored text that is not a record is logged and ignored: the window falls back to its first cell.
std::optional<GameModesUI::SelectedModeRecord> GameModesUI::StoredSelection() {
    const std::string text = PrefsStorage::Instance().GetStringOrEmpty(SelectedGameModeKey);
    if (text.empty()) return std::nullopt;
    try {
        SelectedModeRecord r;
        from_json(Engine::JsonText::Parse(text), r);
        return r;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[GameModesUI] stored mode choice unreadable: ") + e.what());
        return std::nullopt;
    }
}

void GameModesUI::Awake() {
    S().instance = this;
    // Subscribed here and not in OnEnable, so a change of modes rebuilds the cells even while the
    // window is disabled.
    newModesToken_ = GameModeSlotsController::NewModesChanged().Add([this] { OnNewModesChanged(); }).Detach();
    if (auto* dummy = cellDummy.Get()) dummy->SetActive(false);
}

void GameModesUI::Start() {
    if (!built_) Build();
}

void GameModesUI::OnEnable() {
    slotToken_ = GameModeSlotsController::SlotUpdated().Add([this](int32_t p) { OnSlotUpdated(p); }).Detach();
    slotSubscribed_ = true;
    ApplySquadFilter();
}

void GameModesUI::OnDisable() {
    if (slotSubscribed_) GameModeSlotsController::SlotUpdated().Remove(slotToken_);
    slotSubscribed_ = false;
}

void GameModesUI::OnDestroy() {
    // The events and the instance reference belong to the world, so without a current world there
    // is nothing to unsubscribe from.
    if (!Engine::World::CurrentOrNull()) return;
    GameModeSlotsController::NewModesChanged().Remove(newModesToken_);
    // Cleared only if it still points here, so that destroying an old window does not drop a newer
    // one that has registered since.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void GameModesUI::Build() {
    cells_.clear();
    RebuildCells();
    ChooseInitialMode();
    // Set last: the cells must exist before a mode is chosen, and OnSlotUpdated ignores updates
    // until the build is complete.
    built_ = true;
}

void GameModesUI::OnNewModesChanged() {
    if (!built_) {
        Build();
        return;
    }
    RebuildCells();
    ChooseInitialMode();
}

void GameModesUI::RebuildCells() {
    for (auto& ref : cells_) {
        if (auto* cell = ref.Get()) {
            // Old cells leave the parent and are switched off before Destroy, so the Reposition
            // below lays out just the new ones, whenever the engine finishes destroying the old.
            cell->transform()->SetParent(nullptr, false);
            cell->gameObject()->SetActive(false);
            world()->Destroy(cell->gameObject());
        }
    }
    cells_.clear();
    auto& resources = Engine::Resources::Current();
    const auto tmpl = resources.Exists(cellTemplate) ? resources.LoadTemplate(cellTemplate) : nullptr;
    if (!tmpl) {
        Engine::Debug::LogError("[GameModesUI] no cell template " + cellTemplate);
        // cells_ is already empty here, so ChooseInitialMode finds no first cell and leaves the
        // selection as it was.
        return;
    }
    Engine::Transform* parent = cellParent ? cellParent->transform() : transform();
    for (const auto& slot : GameModeSlotsController::Instance().CurrentSlots()) {
        Engine::GameObject* go = resources.Instantiate(*tmpl, parent);
        auto* cell = go ? go->GetComponent<GameModeCellUI>() : nullptr;
        if (!cell) {
            Engine::Debug::LogError("[GameModesUI] the cell template has no GameModeCellUI");
            // The stray object is removed and the loop ends, since the same template would fail
            // for the next slot as well.
            if (go) world()->Destroy(go);
            return;
        }
        go->SetActive(true);
        cell->SetSlot(&slot);
        cell->Refresh();
        cells_.push_back(cell);
    }
    if (auto* grid = cellParent.Get()) grid->Reposition();
    if (auto* scroll = scrollView.Get()) scroll->ResetPosition();
}

// The position may come from stored preferences, so it can be -1 or beyond the present cells; both
// give null, as does a cell that no longer exists.
GameModeCellUI* GameModesUI::CellAt(int32_t position) const {
    if (position < 0 || position >= static_cast<int32_t>(cells_.size())) return nullptr;
    return cells_[static_cast<size_t>(position)].Get();
}

// Restores the stored choice only if its slot still offers the same mode, map and team size. If
// slot 2 was saved and has since rotated to another map, the first cell is chosen instead, and
// that choice overwrites the stored one.
void GameModesUI::ChooseInitialMode() {
    if (const auto stored = StoredSelection()) {
        GameModeCellUI* cell = CellAt(stored->SlotIndex);
        const GameModeSlot* slot = cell ? cell->Slot() : nullptr;
        const auto& m = stored->ModeInfoData;
        if (slot && slot->GameMode() == m.GameMode && slot->Map() == m.Map && slot->TeamSize() == m.TeamSize) {
            auto* start = Modes::DevGameStartController::Instance();
            // While the start controller's container is visible, a matching stored choice is left
            // unapplied; the return below still prevents a fall back to the first cell.
            const bool windowOpen = start && start->uiContainer && start->uiContainer->activeInHierarchy();
            if (!windowOpen) cell->ChooseGameMode(false, false);
            return;
        }
    }
    if (GameModeCellUI* first = CellAt(0)) first->ChooseGameMode(false, false);
}

// Finds the cell by position, so a cell that the squad filter has switched off is updated too.
// Before the build there is nothing to update, as Build reads the current slots itself.
void GameModesUI::OnSlotUpdated(int32_t position) {
    if (!built_) return;
    if (GameModeCellUI* cell = CellAt(position)) {
        cell->SetSlot(GameModeSlotsController::Instance().GetSlot(position));
        cell->Refresh();
    }
}

void GameModesUI::ApplySquadFilter() {
    const bool squad = ModesNeighbours::Current().IsInSquad();
    for (auto& ref : cells_) {
        auto* cell = ref.Get();
        if (!cell) continue;
        const GameModeSlot* slot = cell->Slot();
        // In a squad only slots for two or more players stay visible; outside one, every cell is
        // shown again. Hidden cells keep their place in cells_, so positions still match the
        // slots, and Reposition closes the gaps on screen.
        cell->gameObject()->SetActive(!squad || (slot && slot->TeamSize() >= 2));
    }
    if (auto* grid = cellParent.Get()) grid->Reposition();
}

void GameModesUI::Show() {
    if (!built_) Build();
    for (auto& ref : cells_) {
        // Redraws each cell from the slot copy it already holds, which brings the countdown and
        // marks up to date before the container appears.
        if (auto* cell = ref.Get()) cell->Refresh();
    }
    if (auto* c = container.Get()) c->SetActive(true);
    ModesNeighbours::Current().SetMySquadStatus(static_cast<int32_t>(SquadMemberStatusCode::ChoosingMode));
    ApplySquadFilter();
}

void GameModesUI::Hide() {
    if (auto* c = container.Get()) c->SetActive(false);
    // Sent on each Hide, including the one after a mode is chosen, and so ends the ChoosingMode
    // status set by Show.
    ModesNeighbours::Current().SetMySquadStatus(static_cast<int32_t>(SquadMemberStatusCode::InLobby));
}

bool GameModesUI::IsShown() const {
    const auto* c = container.Get();
    // Tests the whole hierarchy: an active container under an inactive parent counts as not shown.
    return c && c->activeInHierarchy();
}

void GameModesUI::ShowGameModeInfo(const GameModeSlot& slot) {
    if (auto* info = gameModeInfoUI.Get()) info->Show(slot);
}

void GameModesUI::HideGameModeInfo() {
    if (auto* info = gameModeInfoUI.Get()) info->Hide();
}

void GameModesUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameModesUI>("GameModesUI")
        .Field("cellTemplate", &GameModesUI::cellTemplate)
        .Reference("container", &GameModesUI::container)
        .Reference("cellDummy", &GameModesUI::cellDummy)
        .Reference("scrollView", &GameModesUI::scrollView)
        .Reference("cellParent", &GameModesUI::cellParent)
        .Reference("gameModeInfoUI", &GameModesUI::gameModeInfoUI)
        .Reference("showGameModesButton", &GameModesUI::showGameModesButton);
}

}  // namespace Quillory::GameModesSelection
