#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "social/clans/IClanParser.h"

namespace Quillory::Clans {

// The full forms: the form's own reader, then the post-parse rule (a full clan drops its requests
// and invitations). Values are read leniently; a member entry without an id is skipped and logged.
class FullClanParser : public IClanParser {
public:
    std::shared_ptr<Clan> Parse(const Engine::Json* dictionary) override;

    static std::shared_ptr<Clan> ParseClan(const Engine::Json& core);
    static void ParseMembers(const Engine::Json& list, Clan& clan);
    static void ParseIncomingRequests(const Engine::Json& list, Clan& clan);
    static void ParseOutgoingRequests(const Engine::Json& list, Clan& clan);
    static void ParseMessages(const Engine::Json& section, Clan& clan);
    static void PostParse(Clan* clan);

    // "ctime" as a decimal number; missing or unreadable: now, with the warning.
    static double RequestTime(const Engine::Json& entry);
    // A server time written as decimal text (invariant culture); none for no finite number.
    static std::optional<double> ParseTime(std::string_view text);
    // The lenient reads of the core fields: a string or a value's text; an integer or convertible text.
    static std::optional<std::string> TextOf(const Engine::Json& dictionary, const std::string& key);
    static std::optional<int32_t> IntOf(const Engine::Json& dictionary, const std::string& key);

protected:
    virtual std::shared_ptr<Clan> Read(const Engine::Json& dictionary) = 0;
    // The four optional sections, each only when it has the right kind.
    static void ReadSections(const Engine::Json& sections, Clan& clan);
};

}  // namespace Quillory::Clans
