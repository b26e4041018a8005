#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The player's nickname and avatar index: {"a": avatar index, "n": nick}.
class PlayerInfoSlot : public DictionarySlot {
public:
    static constexpr size_t kNickUnits = 20;
    using NickFilter = std::function<std::string(const std::string&)>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::PlayerInfo; }
    std::string Name() const override { return "playerInfo"; }
    Engine::Json Data() override;
    void Clear() override {}

    const std::string& Nick() const { return nick_; }
    // Cut to 20 UTF-16 units (never inside a character), filtered; blank results give the empty nick.
    void SetNick(const std::string& text);
    int32_t AvatarIndex() const { return avatarIndex_; }
    void SetAvatarIndex(int32_t value) { avatarIndex_ = value; }
    // The bad-words filter; none passes the text unchanged.
    void SetNickFilter(NickFilter filter) { filter_ = std::move(filter); }

    // The longest prefix of UTF-8 text of at most maxUnits UTF-16 units that ends on a character.
    static std::string CutToUtf16Units(const std::string& text, size_t maxUnits);

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    std::string nick_;
    int32_t avatarIndex_ = 0;
    NickFilter filter_;
};

}  // namespace Quillory
