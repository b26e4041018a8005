#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "ui/choice/ProgressChoise.h"

namespace Quillory {

// Decides whether the player must choose between two progresses and runs that choice.
class ProgressConflictResolver {
public:
    using Action = std::function<void()>;
    // What the choice needs of subsystems wired in later; the defaults stand until then.
    struct Hooks {
        // The bound player id and hash of the account binding (empty while none).
        std::function<std::string()> boundPlayerId;
        std::function<std::string()> boundHash;
        // The server's slot dictionary of a player; by default an empty one (the placeholder shows).
        std::function<Engine::Task<Engine::Json>(const std::string& playerId)> requestProgress;
        // The local slot dictionary; by default every registered slot's data.
        std::function<Engine::Json()> localProgress;
    };
    struct Statics {
        std::pair<std::string, std::string> lastDecided;
        Engine::RoutineHandle running;
        bool runningFlag = false;
        Hooks hooks;
    };

    static Hooks& GetHooks();
    static bool NeedsChoice();
    static void StartChoice(const std::string& currentId, const std::string& bindedPlayerId, Action onLocal,
                            Action onServer, ProgressChoise windowType, Engine::Transform* parentObject);
    static bool IsRunning();
    static const std::pair<std::string, std::string>& LastDecided();

private:
    static Statics& S();
    static Engine::Routine ChoiceRoutine(std::string currentId, std::string bindedPlayerId, Action onLocal,
                                         Action onServer, ProgressChoise windowType,
                                         Engine::Ref<Engine::Transform> parent);
};

}  // namespace Quillory
