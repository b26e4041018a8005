#include "platform/services/PushService.h"

#include <filesystem>
#include <fstream>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/World.h"

namespace Services {

PushService& PushService::Current() { return Engine::World::Current().Get<PushService>(); }

void PushService::DeliverToken(const std::optional<std::string>& token) {
    Engine::World::Current().Queue().Post([this, token] {
        if (auto cb = listener.tokenReceived) cb(token);
    });
}

void PushService::DeliverMessage(const std::optional<PushMessage>& message) {
    Engine::World::Current().Queue().Post([this, message] {
        if (auto cb = listener.messageReceived) cb(message);
    });
}

bool PushService::WriteTokenFile(const std::string& directory, const std::string& token) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    std::ofstream out(std::filesystem::path(directory) / "token.txt", std::ios::binary | std::ios::trunc);
    out << token;
    return static_cast<bool>(out);
}

void PushService::StartAndroidSide(const std::string& directory) {
    if (directory.empty()) return;
    const std::filesystem::path dir(directory);
    std::error_code ec;
    if (std::filesystem::exists(dir / "token.txt", ec)) {
        std::ifstream pending(dir / "token.txt", std::ios::binary);
        if (token.empty()) token.assign(std::istreambuf_iterator<char>(pending), std::istreambuf_iterator<char>());
    } else {
        std::ifstream sent(dir / "token-sent.txt", std::ios::binary);
        std::string known((std::istreambuf_iterator<char>(sent)), std::istreambuf_iterator<char>());
        if (!known.empty() && (token.empty() || token == known)) {
            token = known;
        } else {
            if (token.empty()) {
                std::vector<uint8_t> bytes(20);
                Crypto::SecureRandom::Fill(bytes);
                token = "stand-in:" + Crypto::Digest::ToHex(bytes);
            }
            WriteTokenFile(directory, token);
        }
    }
    if (!token.empty()) DeliverToken(token);
}

}  // namespace Services
