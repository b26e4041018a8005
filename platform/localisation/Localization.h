#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Text.h"

namespace Localisation {

// Key → text per language, from the tables under "localisation/" in the assets: "localisation/Languages"
// lists the language names, and "localisation/<name>" holds one language's keys. Per world.
class Localization {
public:
    struct Statics {
        bool loaded = false;
        std::vector<std::string> languages;
        std::string language;
        std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tables;
        Engine::Event<> onLanguageChanged;
    };

    static constexpr const char* kDefaultLanguage = "English";

    static const std::vector<std::string>& Languages();
    static const std::string& Language();
    // Case-insensitive; the listed spelling is kept. An unknown name is refused with a warning.
    static bool SetLanguage(std::string_view name);
    static bool Has(const std::string& key);
    // The text of the key in the current language; a missing key is logged and gives the key itself.
    static std::string Get(const std::string& key);
    static std::optional<std::string> TryGet(const std::string& key);
    // The text used as a "{0}"-style format.
    template <class... A>
    static std::string Format(const std::string& key, A&&... args) {
        return FormatList(key, {Engine::FormatArg(std::forward<A>(args))...});
    }
    static std::string FormatList(const std::string& key, const std::vector<Engine::FormatArg>& args);

    // Adds or replaces one entry (tests and tools).
    static void Set(const std::string& language, const std::string& key, std::string text);

    static Engine::Connection AddLanguageChangedHandler(std::function<void()> fn);
    static void RemoveLanguageChangedHandler(Engine::Event<>::Token token);

private:
    static Statics& S();
    static void EnsureLoaded(Statics& s);
    static const std::unordered_map<std::string, std::string>* Table(Statics& s, const std::string& language);
};

}  // namespace Localisation
