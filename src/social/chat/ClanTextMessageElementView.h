#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "social/chat/ClanChatMessage.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// A player's line in the clan chat: name, role in the clan, age and text.
class ClanTextMessageElementView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> roleLabel;
    Engine::Ref<Gui::Label> timeLabel;
    Engine::Ref<Gui::Label> messageLabel;

    void Show(const ClanChatMessage& message);
    // "Now" under a minute or ahead of the clock, else the duration in days, or hours and minutes.
    static std::string AgeText(double timeStamp, int64_t nowUnixSeconds);
};

}  // namespace Quillory::Chat
