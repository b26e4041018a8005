#pragma once
#include <functional>
#include <string>

#include "match/interface/UIPointerBase.h"
#include "platform/ui/UITexture.h"

namespace Quillory::Match {

// The pointer of a teammate: its character's icon, and the dead mark while it is down.
class UIPointerTeammate : public UIPointerBase {
  public:
    struct Statics {
        // The character's icon; empty when unknown.
        std::function<std::string(const std::string& characterName)> characterIcon;
    };

    Engine::Ref<Gui::UITexture> characterTexture;

    void Bind(PlayerBaseEntity* entity) override;
    void OnUpdated() override;
    PlayerBaseEntity* Teammate() const;

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Ref<PlayerBaseEntity> teammate_;
};

}  // namespace Quillory::Match
