#pragma once
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/config/RemoteConfig.h"
#include "progress/config/BadWordsConfig.h"

namespace Quillory::Clans {

// Cleans what players write for others to see: a listed word anywhere, also run together across
// spaces and punctuation, turns the whole text into three to five asterisks; listed symbols become
// one asterisk each. The built-in lists are extended by the "BadWords" document as it stood at the
// first use.
class BadWordsFilter {
public:
    struct Statics {
        std::unique_ptr<RemoteConfig<BadWordsConfig>> remote;
        bool initialized = false;
        std::vector<std::string> words;
        std::vector<std::string> symbols;
        std::mt19937 random{std::random_device{}()};
    };

    static std::string Filter(const std::string& text);
    // Registers the document's reader; the first Filter call does it too.
    static void EnsureRemote();
    static std::span<const std::string_view> BuiltInWords();
    // ASCII and Cyrillic capitals lowered; other bytes kept.
    static std::string LowerCase(const std::string& text);

private:
    static Statics& S();
    static void Initialize();
};

}  // namespace Quillory::Clans
