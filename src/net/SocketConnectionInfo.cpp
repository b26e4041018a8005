/*
 * Asks the current WebSocketManager at each call; without one the socket is neither open nor
 * ready.
 */
#include "net/SocketConnectionInfo.h"

#include "net/WebSocketManager.h"

namespace Quillory {

bool SocketConnectionInfo::IsOpen() {
    auto* ws = WebSocketManager::Instance();
    return ws && ws->IsOpen();
}

bool SocketConnectionInfo::IsReady() {
    auto* ws = WebSocketManager::Instance();
    return ws && ws->IsReady();
}

}  // namespace Quillory
