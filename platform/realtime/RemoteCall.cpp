/*
 * Converts a remote call to and from keyed event content. Encode omits a prefix of 0 and empty
 * arguments, and decoding restores them as the defaults. Decode wraps DecodeInPlace and copies the
 * arguments, while DecodeInPlace only points at them to spare that copy.
 */
#include "platform/realtime/RemoteCall.h"

namespace Realtime {

EventContent RemoteCall::Encode() const {
    EventContent c;
    c.Set(kViewIdKey, viewId);
    if (prefix > 0) c.Set(kPrefixKey, prefix);
    c.Set(kStampKey, stamp);
    c.Set(kCodeKey, code);
    if (!args.empty()) c.Set(kArgsKey, args);
    return c;
}

std::optional<RemoteCall> RemoteCall::Decode(const EventContent& content, std::string& error) {
    const RealtimeList* argsIn = nullptr;
    auto call = DecodeInPlace(content, error, argsIn);
    if (call && argsIn) call->args = *argsIn;
    return call;
}

std::optional<RemoteCall> RemoteCall::DecodeInPlace(const EventContent& content, std::string& error,
                                                    const RealtimeList*& argsIn) {
    // Null has two meanings for an optional key: absent if error is still empty, wrong type if it
    // is set. A prefix sent as Int32(7) gives "key 1 is Int32(7), not Int16".
    auto require = [&](uint8_t key, ValueType type, bool optional) -> const RealtimeValue* {
        const RealtimeValue* v = content.Find(key);
        if (!v) {
            if (!optional) error = "key " + std::to_string(key) + " missing";
            return nullptr;
        }
        if (!v->Is(type)) {
            error = "key " + std::to_string(key) + " is " + v->Describe() + ", not " + std::string(ValueTypeName(type));
            return nullptr;
        }
        return v;
    };
    // Text left from an earlier call would make an absent optional key look like a failure below.
    error.clear();
    argsIn = nullptr;
    RemoteCall call;
    const RealtimeValue* id = require(kViewIdKey, ValueType::Int32, false);
    if (!id) return std::nullopt;
    call.viewId = id->AsInt32();
    if (const RealtimeValue* p = require(kPrefixKey, ValueType::Int16, true)) {
        call.prefix = p->AsInt16();
    } else if (!error.empty()) {
        return std::nullopt;
    }
    const RealtimeValue* stamp = require(kStampKey, ValueType::Int32, false);
    if (!stamp) return std::nullopt;
    call.stamp = stamp->AsInt32();
    const RealtimeValue* code = require(kCodeKey, ValueType::Byte, false);
    if (!code) return std::nullopt;
    call.code = code->AsByte();
    if (const RealtimeValue* a = require(kArgsKey, ValueType::List, true)) {
        // Points into content, which must stay alive and unchanged while the list is used.
        argsIn = &a->AsList();
    } else if (!error.empty()) {
        return std::nullopt;
    }
    return call;
}

}  // namespace Realtime
