#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Quillory {

// The few stored settings of the connection layer (the operator's sign-in address, the first-launch
// flag), per world, kept in the encrypted store unless another backend is handed in.
class NetPreferences {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetString(const std::string& key, const std::string& value) = 0;
        virtual std::optional<std::string> TryGetString(const std::string& key) = 0;
        virtual void SetInt32(const std::string& key, int32_t value) = 0;
        virtual std::optional<int32_t> TryGetInt32(const std::string& key) = 0;
    };

    static NetPreferences& Current();

    void SetBackend(std::shared_ptr<Backend> backend) { backend_ = std::move(backend); }

    void SetString(const std::string& key, const std::string& value);
    std::optional<std::string> TryGetString(const std::string& key);
    void SetInt32(const std::string& key, int32_t value);
    std::optional<int32_t> TryGetInt32(const std::string& key);

private:
    class Encrypted;
    Backend& Get();
    std::shared_ptr<Backend> backend_;
};

}  // namespace Quillory
