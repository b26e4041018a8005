#pragma once

namespace BotAI {

// What a bot knows of one enemy: whether it can see it now.
struct BotSightRecord {
    bool Visible = false;
};

}  // namespace BotAI
