#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

class PlayerNetworkController;

// How the match controller brings up this client's own player and its camera.
class ILocalPlayerPlacement : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchSceneModule";

    // Creates the local player object, which becomes ready when the entity has initialised; false:
    // the controller creates the "Player" object and the camera itself.
    virtual bool CreateLocalPlayer(glm::vec3 /*position*/, bool /*reconnect*/) { return false; }
    // None: the controller's own answer (the local player the configurator named, once initialised).
    virtual std::optional<PlayerNetworkController*> LocalPlayerReady() { return std::nullopt; }
    // The camera snaps on its next placement.
    virtual void SnapCamera() {}
};

}  // namespace Quillory::Match
