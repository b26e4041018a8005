#pragma once
#include <cstddef>

#include "platform/services/LocalNotificationCentre.h"

namespace Infrastructure {

// One notification channel as registered with the platform.
class NotificationChannelRecord {
public:
    explicit NotificationChannelRecord(Services::NotificationChannel channel) : channel_(std::move(channel)) {}
    // Registers the channel; a failure is logged and the record returned all the same.
    static NotificationChannelRecord Register(const Services::NotificationChannel& channel);
    const Services::NotificationChannel& Channel() const { return channel_; }
    bool operator==(const NotificationChannelRecord& o) const { return channel_ == o.channel_; }
    size_t Hash() const;

private:
    Services::NotificationChannel channel_;
};

}  // namespace Infrastructure
