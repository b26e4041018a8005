#pragma once
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The values one view's owner writes at each serialisation and the others read, in order.
class RealtimeStream {
public:
    explicit RealtimeStream(bool writing) : writing_(writing) {}
    RealtimeStream(RealtimeList values) : writing_(false), values_(std::move(values)) {}
    // Reads a list it does not own, which must outlive the stream: a received message's values are
    // read where they arrived rather than copied for each reading.
    static RealtimeStream Reading(const RealtimeList& values) {
        RealtimeStream s(false);
        s.borrowed_ = &values;
        return s;
    }

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }
    void SendNext(RealtimeValue v) {
        if (borrowed_) {
            values_ = *borrowed_;
            borrowed_ = nullptr;
        }
        values_.push_back(std::move(v));
    }
    // Room for `count` values in all, so a writer that knows its packet grows the list once.
    void Reserve(size_t count) {
        if (!borrowed_) values_.reserve(count);
    }
    // Throws RealtimeValueError when nothing is left to read.
    const RealtimeValue& ReceiveNext() {
        const RealtimeList& values = Values();
        if (writing_ || next_ >= values.size()) [[unlikely]] ThrowMissing();
        return values[next_++];
    }
    bool HasNext() const { return next_ < Values().size(); }
    size_t Count() const { return Values().size(); }
    const RealtimeList& Values() const { return borrowed_ ? *borrowed_ : values_; }
    // A borrowed list is copied: only an owned one can be given away.
    RealtimeList TakeValues() { return borrowed_ ? *borrowed_ : std::move(values_); }

private:
    [[noreturn]] void ThrowMissing() const;

    bool writing_;
    RealtimeList values_;
    const RealtimeList* borrowed_ = nullptr;
    size_t next_ = 0;
};

}  // namespace Realtime
