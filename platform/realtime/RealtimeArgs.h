#pragma once
#include <initializer_list>
#include <utility>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The argument list of a received call with its delivery information. Every read is checked:
// a missing or mistyped argument throws RealtimeValueError, which the dispatcher logs.
class RealtimeArgs {
public:
    RealtimeArgs() = default;
    RealtimeArgs(RealtimeList values, MessageInfo info = {}) : values_(std::move(values)), info_(info) {}
    // Reads `values`, a list inside `content`, where it is: every copy of the arguments shares the
    // content's entries, which keeps them alive (a received call's list is not copied per call).
    RealtimeArgs(const EventContent& content, const RealtimeList& values, MessageInfo info)
        : borrowed_(&values), keep_(content), info_(info) {}
    RealtimeArgs(const RealtimeArgs&) = default;
    RealtimeArgs& operator=(const RealtimeArgs&) = default;
    RealtimeArgs(RealtimeArgs&& o) noexcept
        : values_(std::move(o.values_)), borrowed_(std::exchange(o.borrowed_, nullptr)), keep_(std::move(o.keep_)),
          info_(o.info_) {}
    RealtimeArgs& operator=(RealtimeArgs&& o) noexcept {
        values_ = std::move(o.values_);
        borrowed_ = std::exchange(o.borrowed_, nullptr);
        keep_ = std::move(o.keep_);
        info_ = o.info_;
        return *this;
    }

    size_t Count() const { return Values().size(); }
    bool Empty() const { return Values().empty(); }
    const RealtimeValue& At(size_t i) const;
    const RealtimeValue& operator[](size_t i) const { return At(i); }
    bool Is(size_t i, ValueType t) const { return i < Values().size() && Values()[i].Is(t); }
    // True when the list has exactly these types, in order.
    bool Matches(std::initializer_list<ValueType> shape) const;
    // True when the list starts with these types (further values allowed).
    bool StartsWith(std::initializer_list<ValueType> shape) const;

    bool Bool(size_t i) const { return At(i).AsBool(); }
    uint8_t Byte(size_t i) const { return At(i).AsByte(); }
    int16_t Int16(size_t i) const { return At(i).AsInt16(); }
    int32_t Int32(size_t i) const { return At(i).AsInt32(); }
    int64_t Int64(size_t i) const { return At(i).AsInt64(); }
    float Float(size_t i) const { return At(i).AsFloat(); }
    double Double(size_t i) const { return At(i).AsDouble(); }
    const std::string& String(size_t i) const { return At(i).AsString(); }
    glm::vec3 Vector3(size_t i) const { return At(i).AsVector3(); }
    glm::quat Quaternion(size_t i) const { return At(i).AsQuaternion(); }
    // Numbers a peer sends become health, positions and timers: these reads also refuse NaN and
    // infinities (RealtimeValueError, so the call is dropped and logged like a mistyped one).
    float FiniteFloat(size_t i) const;
    glm::vec3 FiniteVector3(size_t i) const;
    glm::quat FiniteQuaternion(size_t i) const;
    const ByteArray& Bytes(size_t i) const { return At(i).AsBytes(); }
    const RealtimeList& List(size_t i) const { return At(i).AsList(); }
    const RealtimeTable& Table(size_t i) const { return At(i).AsTable(); }

    const RealtimeList& Values() const { return borrowed_ ? *borrowed_ : values_; }
    const MessageInfo& Info() const { return info_; }
    int32_t Sender() const { return info_.sender; }

private:
    RealtimeList values_;
    // A list inside `keep_`'s entries when set, read instead of `values_`.
    const RealtimeList* borrowed_ = nullptr;
    EventContent keep_;
    MessageInfo info_;
};

}  // namespace Realtime
