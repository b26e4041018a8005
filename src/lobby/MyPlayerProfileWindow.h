#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The local player's own profile: identity, level, lifetime statistics and the clan block. Made
// under the lobby on first use and reused.
class MyPlayerProfileWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kTemplatePath = "UI/PlayerProfileWindow";

    // The player's clan as the clans subsystem gives it; unset: no clan.
    struct Clan {
        std::string name;
        std::string role;
        int64_t trophies = 0;
        Gui::TexturePtr logo;
    };
    struct Links {
        std::function<std::optional<Clan>()> currentClan;
    };
    struct Statics {
        Engine::Ref<MyPlayerProfileWindow> instance;
        Links links;
    };

    std::vector<Engine::Ref<Gui::Label>> trophiesLabels;
    Engine::Ref<Gui::UITexture> avatarTexture;
    Engine::Ref<Gui::Label> maxTrophiesLabel;
    Engine::Ref<Gui::Label> victoriesLabel;
    Engine::Ref<Gui::Label> killsLabel;
    Engine::Ref<Gui::Label> killRateLabel;
    Engine::Ref<Gui::Label> winRateLabel;
    Engine::Ref<Gui::Label> playerId;
    Engine::Ref<Gui::Label> playerLevel;
    Engine::Ref<Gui::Label> playerExp;
    Engine::Ref<Gui::ProgressBar> levelProgressBar;
    Engine::Ref<Engine::GameObject> playerInClan;
    Engine::Ref<Engine::GameObject> playerNotInClan;
    Engine::Ref<Gui::UITexture> playerClanTexture;
    Engine::Ref<Gui::Label> playerClanNameLabel;
    Engine::Ref<Gui::Label> playerClanRoleLabel;
    Engine::Ref<Gui::Label> playerClanTrophiesAmountLabel;

    static void Show(std::function<void()> onClosed = nullptr);
    static MyPlayerProfileWindow* Instance();
    static bool IsShown();
    static Links& GetLinks();

    void CloseClick();
    bool InvokeClick(std::string_view method) override;
    // One line of what the window shows (for the lobby walk's report).
    std::string Describe() const;

private:
    static Statics& S();
    void Fill();

    std::function<void()> onClosed_;
};

}  // namespace Quillory::Lobby
