/*
 * Redraws the chest gauge every frame by polling the reward counts and the division tokens owned,
 * with no events involved. Update fills one of two sets of widgets, chosen by whether the
 * information panel is active. ShowChestInfo and HideChestInfo only flip that panel, and the next
 * Update follows. Fill keeps no state and also serves LobbyBigChestInfoWindow.
 */
#include "economy/chests/LobbyBigChestUI.h"

#include <algorithm>
#include <string>

#include "economy/RewardsManager.h"
#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

namespace {
constexpr const char* kCats = "provider.cats";
constexpr const char* kGameSlots = "provider.gameslots";

// The bars here are transforms stretched along x. The current scale is read first so that y and z
// keep their values, and an unset reference is skipped.
void SetFill(const Engine::Ref<Engine::Transform>& t, float x) {
    if (auto* tr = t.Get()) {
        glm::vec3 s = tr->localScale();
        s.x = x;
        tr->SetLocalScale(s);
    }
}
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (auto* label = l.Get()) label->SetText(text);
}
}  // namespace

float LobbyBigChestUI::Fill(int32_t available, int32_t total) {
    // Tested before the division, so a total of 0 never becomes a divisor.
    if (total <= 0) return 0.0f;
    // The casts keep this from being an integer division: 3 of 4 gives 0.75 instead of 0, and 5 of
    // 4 is clamped to 1.
    return std::clamp(static_cast<float>(available) / static_cast<float>(total), 0.0f, 1.0f);
}

void LobbyBigChestUI::ShowChestInfo() {
    if (auto* info = chestInfo.Get()) info->SetActive(true);
}
void LobbyBigChestUI::HideChestInfo() {
    if (auto* info = chestInfo.Get()) info->SetActive(false);
}

void LobbyBigChestUI::Update() {
    auto& rewards = RewardsManager::Instance();
    // Counts below zero (no provider yet) show as 0.
    const int32_t cats = std::max(0, rewards.GetAvailableCount(std::string(kCats)));
    const int32_t catsTotal = std::max(0, rewards.GetTotalCount(kCats));
    const int32_t modes = std::max(0, rewards.GetAvailableCount(std::string(kGameSlots)));
    const int32_t modesTotal = std::max(0, rewards.GetTotalCount(kGameSlots));
    const int32_t owned = std::max(0, ChestsManager::DivTokensCount());
    const auto* info = chestInfo.Get();
    // An unassigned panel counts as closed, so the compact gauge in the else branch is drawn.
    if (info && info->activeSelf()) {
        SetText(catsCountLabel, std::to_string(cats) + "/" + std::to_string(catsTotal));
        SetFill(catsFill, Fill(cats, catsTotal));
        SetText(modesCountLabel, std::to_string(modes) + "/" + std::to_string(modesTotal));
        SetFill(modesFill, Fill(modes, modesTotal));
        SetText(superChipsTotalCount, std::to_string(owned));
    } else {
        const int32_t perChest = ChestsManager::TokensPerBigChest();
        SetText(superChipsCount, std::to_string(owned) + "/" + std::to_string(perChest));
        SetFill(currentSuperChipsFill, static_cast<float>(owned) / static_cast<float>(perChest));
        // The compact gauge has one figure for both sources: 4 from characters and 6 from mode
        // slots show as 10.
        SetText(totalAvaliableSuperChips, std::to_string(cats + modes));
    }
    // The owned tokens can exceed one chest's worth: 130 owned at 100 per chest sets a scale of
    // 1.3, which is cut back here. All three axes become 1, not just x.
    if (auto* t = currentSuperChipsFill.Get(); t && t->localScale().x > 1.0f) t->SetLocalScale(glm::vec3(1.0f));
}

void LobbyBigChestUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyBigChestUI>("LobbyBigChestUI")
        .Reference("chestInfo", &LobbyBigChestUI::chestInfo)
        .Reference("catsCountLabel", &LobbyBigChestUI::catsCountLabel)
        .Reference("catsFill", &LobbyBigChestUI::catsFill)
        .Reference("modesCountLabel", &LobbyBigChestUI::modesCountLabel)
        .Reference("modesFill", &LobbyBigChestUI::modesFill)
        .Reference("superChipsTotalCount", &LobbyBigChestUI::superChipsTotalCount)
        .Reference("superChipsCount", &LobbyBigChestUI::superChipsCount)
        .Reference("currentSuperChipsFill", &LobbyBigChestUI::currentSuperChipsFill)
        .Reference("totalAvaliableSuperChips", &LobbyBigChestUI::totalAvaliableSuperChips);
}

}  // namespace Quillory
