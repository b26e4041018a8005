/*
 * Decides whether a member's mode proposal gets a bubble and, in the same step, prepares its
 * picture. The inherited Refresh calls ShouldShow and makes the bubble visible only on true, so
 * the texture is in place before it appears.
 */
#include "social/party/SquadModeRecomendationPanel.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"

namespace Quillory::Party {

bool SquadModeRecomendationPanel::ShouldShow(const SquadInfo& squad) {
    // Keeps the picture from changing under a bubble that is still on show.
    if (Showing()) return false;
    const bool own = memberId_ == MyPlayerInfo::PlayerId();
    if (!own && !SquadController::IsSquadMaster()) return false;
    const auto it = squad.data.modeProposals.find(memberId_);
    if (it == squad.data.modeProposals.end()) return false;
    // The map name comes from a peer and picks a resource: only the game's own maps are loaded.
    const std::string& map = it->second.map;
    // Empty needs its own test because all_of is true for an empty range. "ice_2" passes, while
    // "../ice" fails at its first dot, so no name can lead out of kFolder.
    const bool plain = !map.empty() && std::all_of(map.begin(), map.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!plain || !Engine::SceneManager::Current().SceneExists(map)) {
        Engine::Debug::LogError("[Squad] a mode proposal names no known map: " + map);
        return false;
    }
    shownMap_ = map;
    if (auto* t = _texture.Get())
        t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{std::string(kFolder) + map, 0, 0}));
    return true;
}

void SquadModeRecomendationPanel::Register(Engine::ComponentRegistry& registry) {
    using B = SquadModeRecomendationPanel;
    auto type = registry.Register<B>("SquadModeRecomendationPanel");
    RegisterFields(type);
    type.Reference("_texture", &B::_texture);
}

}  // namespace Quillory::Party
