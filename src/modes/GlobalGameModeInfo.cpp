/*
 * Keeps the current world's two mode selections and answers which one applies. The static methods
 * work on the current world's instance, while the two overrides work on the instance they are
 * called on. Selections leave as views whose origin points back at the selection, so a view handed
 * back through SetCommonSelection restores the very same object.
 */
#include "modes/GlobalGameModeInfo.h"

#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Modes {

using Match::GameMode;

GlobalGameModeInfo& GlobalGameModeInfo::Of(Engine::World& world) { return world.Get<GlobalGameModeInfo>(); }
GlobalGameModeInfo& GlobalGameModeInfo::Current() { return Of(Engine::World::Current()); }

GlobalGameModeInfo::Info GlobalGameModeInfo::Selection() {
    auto& g = Current();
    // A null common selection uncovers the gems-grab one, so setting it to null is how the
    // override is lifted.
    return g.common_ ? g.common_ : g.gemsGrab_;
}

GameMode GlobalGameModeInfo::CurrentGameMode() {
    const auto s = Selection();
    return s ? s->GameMode : GameMode::None;
}

bool GlobalGameModeInfo::IsTraining() { return Match::IsTraining(CurrentGameMode()); }

void GlobalGameModeInfo::SetCommonSelection(Info info) { Current().common_ = std::move(info); }
void GlobalGameModeInfo::SetGemsGrabSelection(Info info) { Current().gemsGrab_ = std::move(info); }
int32_t GlobalGameModeInfo::ContainerIndex() { return Current().containerIndex_; }
void GlobalGameModeInfo::SetContainerIndex(int32_t index) { Current().containerIndex_ = index; }

std::optional<std::string> GlobalGameModeInfo::ContainerName(GameMode mode) {
    switch (mode) {
        case GameMode::Deathmatch:
        case GameMode::TeamDeathmatch: return "CommonContainer";
        case GameMode::GemsGrab:
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining: return "GemsGrabContainer";
        case GameMode::FirstStepsTutorial: return "TutorContainer";
        default: return std::nullopt;
    }
}

Core::GameModeSelectionView GlobalGameModeInfo::ViewOf(const Info& info) {
    Core::GameModeSelectionView v;
    // A null selection gives a default view with no origin.
    if (!info) return v;
    v.gameMode = static_cast<int32_t>(info->GameMode);
    v.map = info->Map;
    v.teamSize = info->TeamSize;
    // An empty key skips the lookup and leaves the view's text at its default.
    if (!info->TitleKey.empty()) v.title = Localisation::Localization::Get(info->TitleKey);
    if (!info->DescriptionKey.empty()) v.description = Localisation::Localization::Get(info->DescriptionKey);
    v.origin = info;
    return v;
}

std::optional<Core::GameModeSelectionView> GlobalGameModeInfo::CurrentSelection() {
    const Info s = common_ ? common_ : gemsGrab_;
    if (!s) return std::nullopt;
    return ViewOf(s);
}

void GlobalGameModeInfo::SetCommonSelection(const Core::GameModeSelectionView& selection) {
    // A view made here carries its selection; one made elsewhere becomes a selection of its own.
    if (auto info = std::static_pointer_cast<const GameModeSlotInfo>(selection.origin)) {
        common_ = std::move(info);
        return;
    }
    // Title and description aren't carried over, because the view holds translated text and the
    // selection holds keys. Even a default view ends up as a non-null selection here, so it
    // doesn't lift the override.
    auto info = std::make_shared<GameModeSlotInfo>();
    info->GameMode = static_cast<GameMode>(selection.gameMode);
    info->Map = selection.map;
    info->TeamSize = selection.teamSize;
    common_ = std::move(info);
}

}  // namespace Quillory::Modes
