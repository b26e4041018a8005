/*
 * Builds the display record of one progress side from a tree keyed by slot id text.
 */
#include "progress/slots/base/ProgressConverter.h"

#include "platform/engine/Debug.h"

namespace Quillory {

ProgressDisplay ProgressConverter::ToDisplay(const Engine::Json* allSlotData) {
    // A null pointer means no data is known; a JSON null is data, and gives a record without a
    // nick.
    if (!allSlotData) return ProgressDisplay::Placeholder();
    ProgressDisplay d;
    if (allSlotData->is_object()) {
        // "1" is the id text of ProgressSlotId::PlayerInfo.
        auto info = allSlotData->find("1");
        if (info != allSlotData->end() && info->is_object()) {
            auto n = info->find("n");
            if (n != info->end() && !n->is_null()) {
                // A nick that is not a string is shown as its JSON text, so the number 42 becomes
                // "42". The replace handler keeps dump from throwing on invalid UTF-8 inside such
                // a value.
                d.nick = n->is_string() ? n->get<std::string>()
                                        : n->dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
            }
        }
    }
    return d;
}

ProgressDisplay ProgressConverter::ToSocialReadable(const Engine::Json* allSlotData) {
    if (!allSlotData) return ProgressDisplay::Placeholder();
    Engine::Debug::LogError("ProgressConverter ToSocialReadable NotImplementedException");
    return {};
}

ProgressDisplay ProgressConverter::ToServerReadable(const Engine::Json* allSlotData) {
    if (!allSlotData) return ProgressDisplay::Placeholder();
    Engine::Debug::LogError("ProgressConverter ToSocialReadable NotImplementedException");
    return {};
}

}  // namespace Quillory
