#pragma once

namespace Engine {
class World;
}  // namespace Engine

namespace Quillory::Analytics {

// Wires the local notifications: the manager at its place in the start-up, the kinds' facts and
// the notification-permission request at the first lobby.
class NotificationsModule {
  public:
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Analytics
