#pragma once

namespace Quillory {

// What a rejected HTTP sign-in said: whether the notice is critical and its time (-1 for none).
class ServerNotifications {
public:
    static ServerNotifications& Instance();

    bool IsCritical() const { return critical_; }
    float Time() const { return time_; }
    void Reset() {
        critical_ = false;
        time_ = -1.0f;
    }
    void Set(bool critical, float time) {
        critical_ = critical;
        time_ = time;
    }

private:
    bool critical_ = false;
    float time_ = -1.0f;
};

}  // namespace Quillory
