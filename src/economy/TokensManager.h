#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progress/slots/ProgressIntValue.h"
#include "progress/slots/ProgressLongValue.h"

namespace Quillory {

// How many tokens (item 3001) the player can still earn from matches: every counted obtain
// lowers the count, and it refills over server time up to the limit. Both values live in the
// player's progress. Per world; main thread only.
class TokensManager {
public:
    static constexpr int32_t kTokensId = 3001;

    struct Settings {
        int32_t limit = 0;
        int32_t period = 0;  // seconds
        int32_t count = 0;   // tokens per elapsed period
    };
    struct Hooks {
        // The server's clock in Unix seconds, -1 while unknown.
        std::function<int64_t()> serverNow;
        // The current limit settings; none while the configuration document is missing.
        std::function<std::optional<Settings>()> settings;
    };
    struct Statics {
        Engine::Event<> changed;
        std::unique_ptr<ProgressIntValue> available;
        std::unique_ptr<ProgressLongValue> lastRestoring;
        Engine::RoutineHandle routine;
        bool counting = true;
        bool initialized = false;
        bool missingLogged = false;
        Hooks hooks;
    };

    // Turns the counting off for its lifetime, also when the grant inside throws.
    class NotCounted {
    public:
        NotCounted();
        ~NotCounted();
        NotCounted(const NotCounted&) = delete;
        NotCounted& operator=(const NotCounted&) = delete;

    private:
        bool was_;
    };

    static Hooks& GetHooks();
    static Engine::Event<>& Changed();
    static void Initialize();
    static void StartRestoring();
    static int32_t Cap(int32_t value);
    static int32_t Count();
    static int32_t Limit();
    static int32_t RestorePeriod();
    static int32_t RestoreCount();
    static int64_t LastTokensRestoringTime();
    static bool CountObtainedTokens();
    static void SetCountObtainedTokens(bool on);
    // One check of the restoring routine.
    static void RestoreStep();
    static void OnItemObtained(const ItemParamsPtr& obtained);

private:
    static Statics& S();
    static std::optional<Settings> CurrentSettings();
    static ProgressIntValue* Available();
    static ProgressLongValue& LastRestoring();
    static Engine::Routine Restoring();
};

}  // namespace Quillory
