// Engine.IO frames, the Engine.IO handshake and Socket.IO packets: every parse succeeds or reports
// a reason, and a parsed packet encodes to a text that parses to the same packet.
#include <string>

#include "FuzzSupport.h"
#include "platform/websocket/EngineIoPacket.h"
#include "platform/websocket/SocketIoPacket.h"

namespace {

void SocketIo(std::string_view text) {
    std::string error;
    auto p = Engine::SocketIoPacket::Parse(text, error);
    if (!p) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    const std::string encoded = p->Encode();
    std::string again;
    auto q = Engine::SocketIoPacket::Parse(encoded, again);
    FUZZ_CHECK(q.has_value());
    FUZZ_CHECK(q->type == p->type && q->nsp == p->nsp && q->id == p->id && q->data == p->data &&
               q->attachmentCount == p->attachmentCount);
    FUZZ_CHECK(q->Encode() == encoded);
    (void)p->EventName();
    (void)p->Arguments();
    // As many attachments as announced, so that every placeholder is looked up.
    p->attachments.assign(static_cast<size_t>(p->attachmentCount), std::vector<uint8_t>{1, 2, 3});
    if (!p->ReconstructBinary(error)) FUZZ_CHECK(!error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view frame = Fuzz::Text(data, size);
    std::string error;
    auto packet = Engine::EngineIoPacket::Parse(frame, error);
    if (!packet) {
        FUZZ_CHECK(!error.empty());
    } else {
        FUZZ_CHECK(packet->Encode() == frame);
        if (packet->type == Engine::EngineIoPacketType::Open) {
            auto h = Engine::EngineIoHandshake::Parse(packet->data, error);
            if (h) {
                FUZZ_CHECK(!h->sid.empty() && h->pingInterval > 0 && h->pingTimeout > 0 && h->maxPayload > 0);
            } else {
                FUZZ_CHECK(!error.empty());
            }
        } else if (packet->type == Engine::EngineIoPacketType::Message) {
            SocketIo(packet->data);
        }
    }
    // The same text as a Socket.IO packet on its own, so that no frame type byte is needed.
    SocketIo(frame);
    return 0;
}
