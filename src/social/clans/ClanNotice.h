#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Clans {

// One pending join request: who asked (in the player's own sent list, the clan) and what they wrote.
// The time is not written: a stored request reads back timed at its loading.
class ClanNotice {
public:
    ClanNotice() = default;
    ClanNotice(std::string id, std::string name, std::string message, double time)
        : id(std::move(id)), name(std::move(name)), message(std::move(message)), time(time) {}

    std::string id;
    std::string name;
    std::string message;
    double time = 0;

    Engine::Json ToJsonValue() const { return Engine::Json{{"message", message}, {"id", id}, {"name", name}}; }
};

}  // namespace Quillory::Clans
