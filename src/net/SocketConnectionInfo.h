#pragma once

namespace Quillory {

// The socket's condition as the loss detection reads it.
class SocketConnectionInfo {
public:
    static constexpr float ReconnectInterval = 10.0f;
    static bool IsOpen();
    static bool IsClosed() { return !IsOpen(); }
    static bool IsReady();
};

}  // namespace Quillory
