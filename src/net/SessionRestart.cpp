/*
 * Takes the game back to the sign-in scene: the match is left first, then the scene loader is
 * asked for the scene. The start flags and last restart frame live in the current world, so they
 * outlast the scene change until ClearFlags drops the flags.
 */
#include "net/SessionRestart.h"

#include "core/scene/SceneLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
SessionRestart::Statics& S() { return Engine::World::Current().Statics<SessionRestart>(); }
}  // namespace

void SessionRestart::LeaveMatch() {
    auto& disconnect = Core::SceneLoader::Hooks().disconnectRealtime;
    if (disconnect) disconnect();
    Engine::Time::SetTimeScale(1.0f);
}

void SessionRestart::Restart(bool resetSession, bool authorizeOnStart) {
    LeaveMatch();
    S().authorizeOnStart = authorizeOnStart;
    S().resetSession = resetSession;
    LoadSignInScene();
}

// Keeps the start flags as they are. The frame is marked before loading, so a second call in that
// frame does nothing.
void SessionRestart::RestartOncePerFrame() {
    const int32_t frame = Engine::Time::frameCount();
    if (S().lastFrame == frame) return;
    S().lastFrame = frame;
    LeaveMatch();
    LoadSignInScene();
}

bool SessionRestart::AuthorizeOnStart() { return S().authorizeOnStart; }
bool SessionRestart::ResetSession() { return S().resetSession; }
void SessionRestart::ClearFlags() {
    S().authorizeOnStart = false;
    S().resetSession = false;
}

void SessionRestart::LoadSignInScene() {
    auto* loader = Core::SceneLoader::Instance();
    if (!loader) {
        Engine::Debug::LogError("[SessionRestart] no scene loader");
        return;
    }
    loader->LoadAuthorizationScene();
}

}  // namespace Quillory
