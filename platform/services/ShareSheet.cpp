#include "platform/services/ShareSheet.h"

#include <stdexcept>
#include <system_error>

#include "platform/engine/World.h"

namespace Services {

void ShareSheet::Show(const ShareRequest& request) {
    auto& s = Engine::World::Current().Statics<ShareSheet>();
    if (!s.failure.empty()) throw std::runtime_error("[ShareSheet] " + s.failure);
    if (request.files.empty() && request.text.empty()) throw std::runtime_error("[ShareSheet] nothing to share");
    for (const auto& file : request.files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            throw std::runtime_error("[ShareSheet] no such file: " + file.string());
    }
    s.shared.push_back(request);
}

const std::vector<ShareRequest>& ShareSheet::Shared() { return Engine::World::Current().Statics<ShareSheet>().shared; }

void ShareSheet::SetFailure(std::string reason) { Engine::World::Current().Statics<ShareSheet>().failure = std::move(reason); }

}  // namespace Services
