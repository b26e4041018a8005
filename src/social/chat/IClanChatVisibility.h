#pragma once

namespace Quillory::Chat {

// Whether the clan chat window shows right now: what arrives then counts as read.
class IClanChatVisibility {
public:
    virtual ~IClanChatVisibility() = default;
    virtual bool IsVisible() const = 0;
};

}  // namespace Quillory::Chat
