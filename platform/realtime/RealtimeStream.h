#pragma once
#include "platform/realtime/RealtimeValue.h"

namespace Realtime {

// The values one view's owner writes at each serialisation and the others read, in order.
class RealtimeStream {
public:
    explicit RealtimeStream(bool writing) : writing_(writing) {}
    RealtimeStream(RealtimeList values) : writing_(false), values_(std::move(values)) {}

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }
    void SendNext(RealtimeValue v) { values_.push_back(std::move(v)); }
    // Throws RealtimeValueError when nothing is left to read.
    const RealtimeValue& ReceiveNext();
    bool HasNext() const { return next_ < values_.size(); }
    size_t Count() const { return values_.size(); }
    const RealtimeList& Values() const { return values_; }
    RealtimeList TakeValues() { return std::move(values_); }

private:
    bool writing_;
    RealtimeList values_;
    size_t next_ = 0;
};

}  // namespace Realtime
