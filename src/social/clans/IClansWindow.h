#pragma once
#include <string>

#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

// The clans window's information line, as logic reaches it. The clans module binds a stand-in that
// logs the text until the window binds itself.
class IClansWindow : public Engine::Service {
public:
    // The current world's bound one.
    static IClansWindow& Current() { return Engine::Services::Of(Engine::World::Current()).Get<IClansWindow>(); }
    static constexpr const char* kProvider = "Quillory::ClansModule";

    virtual void ShowInfo(const std::string& /*key*/) {}
    // The key's text with {0} replaced by the argument.
    virtual void ShowInfoFormat(const std::string& /*key*/, const std::string& /*argument*/) {}
};

}  // namespace Quillory::Clans
