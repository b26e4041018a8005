#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class SocketIoManager;
}

namespace Quillory {

// The switchable log of the socket layer. Callers build their log texts only when AnyLogEnabled.
class LogController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        bool DuplicateToConsole = false;
        bool WriteToLogFile = false;
        Engine::Ref<LogController> instance;
    };

    static LogController* Instance();
    static bool DuplicateToConsole();
    static void SetDuplicateToConsole(bool on);
    static bool WriteToLogFile();
    static void SetWriteToLogFile(bool on);
    static bool AnyLogEnabled();

    // With DuplicateToConsole: "[WebSocket] [<debug name>] <parts>]" to the engine log.
    static void AddMessage(const Engine::SocketIoManager* manager, std::initializer_list<std::string_view> parts);
    static std::string ColorEvent(const std::string* text) { return text ? *text : std::string(); }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory
