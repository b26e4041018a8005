#pragma once
#include <cstdint>

namespace QuilloryServer {

// Ids and categories shared with the server's chest-reward computation.
struct ItemsIndexes {
    static constexpr int32_t COINS = 1001;
    static constexpr int32_t GEMS = 2001;
    static constexpr int32_t TOKENS = 3001;
    static constexpr int32_t CAT_CARDS = 2004;
    static constexpr int32_t TOKEN_DOUBLERS = 5001;
    static constexpr int32_t CATEGORY_CURRENCY = 1;
    static constexpr int32_t CATEGORY_CATS = 2;
    static constexpr int32_t CATEGORY_CAT_CARDS = 4;
};

}  // namespace QuilloryServer
