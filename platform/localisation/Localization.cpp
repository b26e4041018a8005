/*
 * Looks up texts by key in the current language, with its state held in the current World. Public
 * calls reach that state through S(), which loads the language list on first use, while Table
 * reads each language's entries when they are first needed. Lookups go through TryGet; Get adds
 * the fallback to the key, and FormatList builds on Get.
 */
#include "platform/localisation/Localization.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Localisation {

namespace {
// The size check comes first because std::equal reads as many characters from b as a has. The
// unsigned casts matter because std::tolower is undefined for negative values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

Localization::Statics& Localization::S() {
    Statics& s = Engine::World::Current().Statics<Localization>();
    EnsureLoaded(s);
    return s;
}

void Localization::EnsureLoaded(Statics& s) {
    if (s.loaded) return;
    // Set before reading, so a missing or malformed list is not tried again on each call.
    s.loaded = true;
    auto& res = Engine::Resources::Current();
    if (res.Exists("localisation/Languages")) {
        if (auto doc = res.LoadJson("localisation/Languages"); doc && doc->is_array()) {
            for (const auto& n : *doc) {
                if (n.is_string()) s.languages.push_back(n.get<std::string>());
            }
        }
    }
    // The list is never empty after this, which front() relies on. The default language wins
    // wherever it is listed; otherwise the first entry is used.
    if (s.languages.empty()) s.languages.push_back(kDefaultLanguage);
    s.language = s.languages.front();
    for (const auto& l : s.languages) {
        if (l == kDefaultLanguage) s.language = l;
    }
}

const std::unordered_map<std::string, std::string>* Localization::Table(Statics& s, const std::string& language) {
    auto it = s.tables.find(language);
    if (it == s.tables.end()) {
        // The entry is created before the file is read, so a missing or bad file leaves a cached
        // empty table and is not read again. References to unordered_map elements survive
        // rehashing, so the returned pointer stays valid when other languages are added.
        auto& table = s.tables[language];
        auto& res = Engine::Resources::Current();
        const std::string path = "localisation/" + language;
        if (res.Exists(path)) {
            if (auto doc = res.LoadJson(path); doc && doc->is_object()) {
                for (const auto& [k, v] : doc->items()) {
                    if (v.is_string()) table.emplace(k, v.get<std::string>());
                }
            } else {
                Engine::Debug::LogError("[Localization] Bad language table: " + path);
            }
        }
        return &table;
    }
    return &it->second;
}

const std::vector<std::string>& Localization::Languages() { return S().languages; }
const std::string& Localization::Language() { return S().language; }

bool Localization::SetLanguage(std::string_view name) {
    Statics& s = S();
    for (const auto& l : s.languages) {
        if (!SameIgnoringCase(l, name)) continue;
        if (l == s.language) return true;
        // The language changes before the event is raised, so handlers that look up texts already
        // get the new one. Choosing the current language again raises nothing.
        s.language = l;
        s.onLanguageChanged.Raise();
        return true;
    }
    Engine::Debug::LogWarning("[Localization] Unknown language: " + std::string(name));
    return false;
}

std::optional<std::string> Localization::TryGet(const std::string& key) {
    Statics& s = S();
    const auto* t = Table(s, s.language);
    auto it = t->find(key);
    if (it == t->end()) return std::nullopt;
    return it->second;
}

bool Localization::Has(const std::string& key) { return TryGet(key).has_value(); }

std::string Localization::Get(const std::string& key) {
    if (auto v = TryGet(key)) return *v;
    Engine::Debug::LogWarning("[Localization] Key not found: '" + key + "' (" + Language() + ")");
    return key;
}

std::string Localization::FormatList(const std::string& key, const std::vector<Engine::FormatArg>& args) {
    // For a missing key this is the key itself, which is then used as the format. A FormatError is
    // logged and yields the unformatted text, so it does not reach the caller.
    const std::string format = Get(key);
    try {
        return Engine::Format(format, args);
    } catch (const Engine::FormatError& e) {
        Engine::Debug::LogError("[Localization] Bad format for '" + key + "': " + e.what());
        return format;
    }
}

void Localization::Set(const std::string& language, const std::string& key, std::string text) {
    Statics& s = S();
    // Loads the file's entries first. If the line below created the table instead, Table would
    // find it later and never read the file, leaving only the entries set by hand.
    Table(s, language);
    s.tables[language][key] = std::move(text);
    if (std::find(s.languages.begin(), s.languages.end(), language) == s.languages.end())
        s.languages.push_back(language);
}

Engine::Connection Localization::AddLanguageChangedHandler(std::function<void()> fn) {
    return S().onLanguageChanged.Add(std::move(fn));
}
void Localization::RemoveLanguageChangedHandler(Engine::Event<>::Token token) { S().onLanguageChanged.Remove(token); }

}  // namespace Localisation
