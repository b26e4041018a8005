#pragma once

#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Party {

// The friends window above the party, which closes when a squad forms so the squad stage shows.
class ISquadFriendsWindow : public Engine::Service {
public:
    static ISquadFriendsWindow& Current() { return Engine::Services::Of(Engine::World::Current()).Get<ISquadFriendsWindow>(); }
    static constexpr const char* kProvider = "Quillory::FriendsModule";

    virtual void CloseIfShown() {}
};

}  // namespace Quillory::Party
