#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party {

// The lobby's window for an incoming squad invitation: the inviter, shown for the controller's
// answer time, then hidden; accepting joins the squad and closes the windows in front.
class SquadInviteWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> playerNameLabel;
    Engine::Ref<Gui::Label> trophiesCountLabel;
    Engine::Ref<Gui::Label> playerStatusLabel;
    Engine::Ref<Gui::UITexture> playerAvatarTexture;

    // Replaces a waiting invitation and restarts the wait.
    void Show(const std::string& inviterId, const std::string& squadId);
    void U_Accept();
    void U_Cancel() { Hide(); }
    void Hide();

    const std::string& SquadId() const { return squadId_; }
    bool Waiting() const { return waitLeft_.has_value(); }
    std::string Describe() const;

    bool InvokeClick(std::string_view method) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill();

    std::string inviterId_;
    std::string squadId_;
    std::optional<float> waitLeft_;
    Engine::Connection infoUpdated_;
};

}  // namespace Quillory::Party
