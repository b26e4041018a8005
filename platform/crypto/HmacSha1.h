#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct evp_mac_st;
struct evp_mac_ctx_st;

namespace Crypto {

// HMAC with SHA-1 (20-byte tags). An instance keeps the fetched algorithm and a context for
// reuse; it is not safe to share between threads.
class HmacSha1 {
public:
    static constexpr size_t Size = 20;
    using Tag = std::array<uint8_t, Size>;

    HmacSha1();
    ~HmacSha1();
    HmacSha1(const HmacSha1&) = delete;
    HmacSha1& operator=(const HmacSha1&) = delete;

    Tag Mac(std::span<const uint8_t> key, std::span<const uint8_t> data);
    static Tag Compute(std::span<const uint8_t> key, std::span<const uint8_t> data);

private:
    evp_mac_st* mac_;
    evp_mac_ctx_st* ctx_;
};

}  // namespace Crypto
