/*
 * Turns the player's level and experience into a bar and three texts. Compute does the arithmetic
 * on plain numbers, and Redraw gathers its inputs from the player info, the leveling balance and
 * the deferred item counts, then fills whichever widgets are set. It runs on waking and whenever
 * the level or experience item changes.
 */
#include "lobby/ExperienceProgressViewer.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Lobby {

namespace {
constexpr int32_t kLevelId = 1003;
constexpr int32_t kExperienceId = 4003;
}  // namespace

// For level 5 of 30 with threshold 200 and experience 50, the bar is 0.25 and the texts are
// "50/200" and "50".
ExperienceProgressViewer::View ExperienceProgressViewer::Compute(int32_t level, int32_t maxLevel, int32_t threshold,
                                                                 int32_t experience) {
    View v;
    if (level >= maxLevel) {
        v.bar = 1.0f;
        v.progress = kMaxText;
        v.count = kMaxText;
        return v;
    }
    const int32_t shown = std::max(experience, 0);
    // Experience above the threshold still gives a full bar, while the text keeps the real figure,
    // such as "250/200".
    v.bar = threshold > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(threshold), 0.0f, 1.0f) : 1.0f;
    v.progress = std::to_string(shown) + "/" + std::to_string(std::max(threshold, 0));
    v.count = std::to_string(shown);
    return v;
}

void ExperienceProgressViewer::Awake() {
    Keep(DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        if (item && (item->Id() == kExperienceId || item->Id() == kLevelId)) Redraw();
    }));
    Redraw();
}

void ExperienceProgressViewer::Redraw() {
    const int32_t level = Player::MyPlayerInfo::Level();
    const std::shared_ptr<const PlayerLevelingBalance> balance = ItemEnvironment::Current().PlayerLeveling();
    // Without a balance the current level counts as the maximum, so Compute answers with a full
    // bar and the "Max." texts.
    const int32_t maxLevel = balance ? balance->maxLevel : level;
    int32_t threshold = 0;
    if (balance) {
        // A level with no row leaves the threshold at 0, which below the maximum also fills the
        // bar.
        if (const auto* row = balance->levels.Find(level)) threshold = row->exp;
    }
    const int32_t experience =
        DeferredItemsChangingManager::Instance().GetVisibleCount(ItemParams::Create(kExperienceId));
    const View v = Compute(level, maxLevel, threshold, experience);
    if (Gui::Label* l = levelLabel.Get()) l->SetText(std::to_string(level));
    if (Gui::ProgressBar* bar = experienceProgressBar.Get()) bar->SetValue(v.bar);
    if (Gui::Label* l = experienceProgressLabel.Get()) l->SetText(v.progress);
    if (Gui::Label* l = experienceCountLabel.Get()) l->SetText(v.count);
}

void ExperienceProgressViewer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ExperienceProgressViewer>("ExperienceProgressViewer")
        .Reference("levelLabel", &ExperienceProgressViewer::levelLabel)
        .Reference("experienceProgressBar", &ExperienceProgressViewer::experienceProgressBar)
        .Reference("experienceProgressLabel", &ExperienceProgressViewer::experienceProgressLabel)
        .Reference("experienceCountLabel", &ExperienceProgressViewer::experienceCountLabel);
}

}  // namespace Quillory::Lobby
