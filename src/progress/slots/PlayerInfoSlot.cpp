/*
 * Keeps the player's avatar index and nick. A nick set by a caller and one read from the save both
 * go through SetNick, so the same cut, filter and blank test apply to each.
 */
#include "progress/slots/PlayerInfoSlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

// Keeps whole characters while they fit: with a limit of 3, two four-byte characters are cut to
// one, since each takes two units.
std::string PlayerInfoSlot::CutToUtf16Units(const std::string& text, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t len = 1;
        // The leading byte's high bits give the character's length; other bytes count as one.
        if ((b & 0xE0) == 0xC0) len = 2;
        else if ((b & 0xF0) == 0xE0) len = 3;
        else if ((b & 0xF8) == 0xF0) len = 4;
        const size_t need = len == 4 ? 2 : 1;
        if (units + need > maxUnits || i + len > text.size()) break;
        units += need;
        i += len;
    }
    return text.substr(0, i);
}

void PlayerInfoSlot::SetNick(const std::string& text) {
    std::string cut = CutToUtf16Units(text, kNickUnits);
    if (filter_) cut = filter_(cut);
    // Tested after the filter, so a nick it reduces to spaces is stored as empty too.
    const bool blank = cut.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
    nick_ = blank ? std::string() : cut;
}

Engine::Json PlayerInfoSlot::Data() { return Engine::Json{{"a", avatarIndex_}, {"n", nick_}}; }

void PlayerInfoSlot::ApplyDictionary(const Engine::Json& dictionary) {
    try {
        const auto n = dictionary.find("n");
        if (n != dictionary.end() && n->is_string()) SetNick(n->get<std::string>());
        const auto a = dictionary.find("a");
        avatarIndex_ = a == dictionary.end() ? 0 : SlotValue::ToInt32(*a);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Player_InfoApplyer: {0}", e.what()));
    }
}

}  // namespace Quillory
