/*
 * Shared part of the task actions: counts reports, tests whether the current match fits the
 * settings, and keeps per-key data in the tasks slot. That stored data holds the randomly chosen
 * cat and the values already counted, so both depend on the key being set first.
 */
#include "progression/tasks/GameTaskActionAbstract.h"

#include <vector>

#include "core/tools/RandomSource.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/SceneManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

void GameTaskActionAbstract::AddProgress(int32_t n) {
    progress_.Raise(n);
    count_ += n;
    if (count_ >= settings_.NeededCount()) completed_.Raise();
}

// Mode None, an empty map and a cat index of 0 or less each lift their own limit; the limits that
// are set must all match.
bool GameTaskActionAbstract::CheckContext() const {
    if (settings_.GameMode != Match::GameMode::None && settings_.GameMode != Modes::GlobalGameModeInfo::CurrentGameMode()) {
        return false;
    }
    if (!settings_.Map.empty() && settings_.Map != Engine::SceneManager::Current().GetActiveScene().name) return false;
    if (settings_.IndexCat() <= 0) return true;
    const auto cat = Player::MyPlayerInfo::SelectedCatItem();
    return cat && cat->Id() == settings_.IndexCat();
}

void GameTaskActionAbstract::ResolveRandomCat() {
    if (key_.empty() || !settings_.IsRandomCat()) return;
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot) return;
    // A stored choice wins over a new draw, so the task keeps its cat. Numbers and numeric text
    // are both accepted; text that can't be parsed leaves the index unchanged, and no new cat is
    // drawn.
    if (const auto stored = slot->GetSetting(key_)) {
        if (auto id = Engine::IntegerOf<int32_t>(*stored)) {
            settings_.SetIndexCat(*id);
        } else if (stored->is_string()) {
            try {
                settings_.SetIndexCat(std::stoi(stored->get<std::string>()));
            } catch (const std::exception&) {
            }
        }
        return;
    }
    const auto cats = InventoryManager::Instance().GetOwnedItems<CatItem>(ItemType::Cat, 0);
    if (cats.empty()) return;
    const auto& cat = cats.size() == 1 ? cats.front() : cats[static_cast<size_t>(Core::RandomSource::Shared().Next(static_cast<int32_t>(cats.size())))];
    // The choice is recorded under the key so that later calls find it above instead of drawing
    // again.
    ProgressOperations::GameTaskUpdateSettings(key_, cat->Id());
    settings_.SetIndexCat(cat->Id());
}

namespace {

std::string TextOf(const Engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

// Not a pure check: a new value is stored as it passes, so asking twice about the same value gives
// true, then false. Without the slot the rule fails.
bool GameTaskActionAbstract::DifferentValuesHold(const Engine::Json& value) {
    if (!settings_.IsDifferent()) return true;
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot) return false;
    // Text comparison makes the number 5 and the string "5" the same value.
    const std::string text = TextOf(value);
    if (const auto stored = slot->GetStorageValues(key_)) {
        for (const auto& v : *stored) {
            if (TextOf(v) == text) return false;
        }
    }
    if (value.is_string()) {
        ProgressOperations::GameTaskAddValueStorage(key_, value.get<std::string>());
    } else {
        ProgressOperations::GameTaskAddValueStorage(key_, Engine::IntegerOf<int32_t>(value).value_or(0));
    }
    return true;
}

}  // namespace Quillory
