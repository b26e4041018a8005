#pragma once
#include <cstdint>

namespace Services {

// Desktop stand-in for Apple's tracking-authorisation prompt: records each request and answers
// with the configured status. The Android build never asks it.
class TrackingAuthorization {
public:
    static TrackingAuthorization& Current();

    bool authorized = false;
    int32_t requests = 0;

    void Request() { ++requests; }
};

}  // namespace Services
