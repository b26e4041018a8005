/*
 * Holds the log switches in the world's statics and formats socket messages for the engine log.
 * The static methods work without a live component, while Awake and OnDestroy only maintain the
 * instance reference and keep the object across scene loads.
 */
#include "net/LogController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/websocket/SocketIoManager.h"

namespace Quillory {

namespace {
LogController::Statics& S() { return Engine::World::Current().Statics<LogController>(); }
}  // namespace

LogController* LogController::Instance() { return S().instance.Get(); }
bool LogController::DuplicateToConsole() { return S().DuplicateToConsole; }
void LogController::SetDuplicateToConsole(bool on) { S().DuplicateToConsole = on; }
bool LogController::WriteToLogFile() { return S().WriteToLogFile; }
void LogController::SetWriteToLogFile(bool on) { S().WriteToLogFile = on; }
bool LogController::AnyLogEnabled() { return S().DuplicateToConsole || S().WriteToLogFile; }

void LogController::AddMessage(const Engine::SocketIoManager* manager, std::initializer_list<std::string_view> parts) {
    if (!S().DuplicateToConsole) return;
    std::string line = "[WebSocket] [";
    if (manager) line += manager->Options().debugName;
    line += "] ";
    // Parts are joined without a separator, so callers supply their own spaces. A null manager
    // leaves the name brackets empty.
    for (auto p : parts) line += p;
    line += "]";
    Engine::Debug::Log(line);
}

void LogController::Awake() {
    S().instance = this;
    world()->DontDestroyOnLoad(gameObject());
}

void LogController::OnDestroy() {
    // A later Awake may have put another controller here, and that reference must stay.
    if (S().instance == this) S().instance = nullptr;
}

void LogController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LogController>("LogController");
}

}  // namespace Quillory
