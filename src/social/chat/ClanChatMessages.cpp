/*
 * Sends the player's clan chat messages, follows them until the server confirms them, and takes in
 * the messages the server delivers. Post puts a message on the store's pending list, saves and
 * sends it; OnReply then either moves it to the confirmed messages or hands a refusal to Retry.
 * Messages are matched by time within ClanLocalStore::kTolerance, not by an id. Transport, reply
 * handler, failure counts and waiting retries sit in the World's Statics. Instance() must have run
 * once before replies are heard.
 */
#include "social/chat/ClanChatMessages.h"

#include <algorithm>
#include <cmath>

#include "core/singletons/CoroutineRunner.h"
#include "core/time/HollTime.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ClanLocalStore.h"
#include "social/clans/BadWordsFilter.h"
#include "social/clans/FullClanParser.h"

namespace Quillory::Chat {

namespace {

// Keeps the single ClanChatMessages object in the current World, apart from the Statics that S()
// returns, so each World has its own object.
struct InstanceHolder {
    struct Statics {
        ClanChatMessages instance;
    };
};

std::optional<std::string> TextOf(const Engine::Json& body, const char* key) {
    auto it = body.find(key);
    // A missing key, a null and a non-string all give nullopt; an empty string counts as present.
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

double Now() { return static_cast<double>(Core::HollTime::UnixNowSeconds()); }

std::string Trim(const std::string& text) {
    // Only these six ASCII characters are blank; other Unicode spaces stay in the text. "  hi \n"
    // becomes "hi", and a text of blanks alone becomes empty.
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t b = 0;
    size_t e = text.size();
    while (b < e && blank(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && blank(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// The length as the original counted it, in UTF-16 units: a character beyond the basic plane
// (a four-byte UTF-8 sequence) counts twice.
size_t Utf16Length(const std::string& text) {
    size_t n = 0;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Continuation bytes (binary 10xxxxxx) are skipped and each lead byte counts for its whole
        // character. "a", U+00E9 and U+1F600 take 1 + 2 + 4 bytes and count 1 + 1 + 2 = 4.
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

ClanChatMessages::Statics& ClanChatMessages::S() { return Engine::World::Current().Statics<ClanChatMessages>(); }

void ClanChatMessages::SetTransport(std::unique_ptr<IClanChatTransport> transport) { S().transport = std::move(transport); }

ClanChatMessages& ClanChatMessages::Instance() {
    auto& self = Engine::World::Current().Statics<InstanceHolder>().instance;
    auto& s = S();
    // The flag is set before the registrations, so the reply handler and the authorisation handler
    // are added once per World. Both capture self by reference, which lives in the same World's
    // statics.
    if (!s.created) {
        s.created = true;
        s.replyHandler = WebSocketCallback([&self](const Engine::Json* data, const SocketPayload& request,
                                                   const SocketAttachments&) { self.OnReply(data, request); });
        WebSocketCallbacks::AddCallback(std::string(ServerEvents::SendClanMessage), s.replyHandler);
        AuthorizationState::Current().Authorized.Add([&self] { self.OnAuthorized(); }).Detach();
    }
    return self;
}

Engine::Event<>& ClanChatMessages::Changed() { return S().Changed; }

// Reads two arrays of objects in which each key is a message's time and each value its body. A
// chat message needs its sender id, sender name and text or it is dropped; a service message is
// kept even when fields are missing.
void ClanChatMessages::Parse(const Engine::Json& section) {
    if (!section.is_object()) return;
    auto& store = ClanLocalStore::Instance();
    bool any = false;
    if (auto people = section.find("people_messages"); people != section.end() && people->is_array()) {
        for (const auto& element : *people) {
            if (!element.is_object()) continue;
            for (const auto& [key, body] : element.items()) {
                const auto senderId = body.is_object() ? TextOf(body, "sender_id") : std::nullopt;
                const auto senderName = body.is_object() ? TextOf(body, "sender_name") : std::nullopt;
                const auto text = body.is_object() ? TextOf(body, "text") : std::nullopt;
                if (!senderId || !senderName || !text) {
                    Engine::Debug::LogError("[ClanChatMessages.Parse] People message " + key +
                                            " without text \"sender_id\", \"sender_name\" and \"text\" ignored");
                    continue;
                }
                any = true;
                auto time = Clans::FullClanParser::ParseTime(key);
                if (!time) {
                    Engine::Debug::LogWarning(
                        Engine::Format("Could not parse message body key {0};    full response: {1}", key, "(See code)"));
                    time = Now();
                }
                // The last time only moves forward, as entries need not come in order: with 100
                // stored, 90 leaves it and 120 raises it. Send reports this value as
                // last_timeStamp.
                if (*time > store.LastMessageTime()) store.SetLastMessageTime(*time);
                store.AddMessage(std::make_shared<ClanTextMessage>(*time, senderId, senderName, text, false, false));
            }
        }
    }
    if (auto service = section.find("service_messages"); service != section.end() && service->is_array()) {
        for (const auto& element : *service) {
            if (!element.is_object()) continue;
            for (const auto& item : element.items()) {
                // Named, not bound: the lambda below takes them (clang refuses capturing a binding).
                const std::string& key = item.key();
                const Engine::Json& body = item.value();
                any = true;
                const bool object = body.is_object();
                // For a body that is not an object each field comes out unset and the action stays
                // 0, but the entry is still added under its time.
                auto text = [&](const char* k) { return object ? TextOf(body, k) : std::nullopt; };
                int64_t action = 0;
                if (object) {
                    if (auto it = body.find("action"); it != body.end()) action = Engine::IntegerOf<int64_t>(*it).value_or(0);
                }
                auto time = Clans::FullClanParser::ParseTime(key);
                if (!time) {
                    const Engine::Json pair{{key, body}};
                    Engine::Debug::LogWarning(Engine::Format("Could not parse service message body key {0};    full response: {1}",
                                                             pair.dump(), "(See code)"));
                    time = Now();
                }
                if (*time > store.LastServiceMessageTime()) store.SetLastServiceMessageTime(*time);
                store.AddServiceMessage(std::make_shared<ClanServiceMessage>(*time, text("sender_id"), text("sender_name"),
                                                                             text("target_id"), text("target_name"),
                                                                             text("text"), action, false));
            }
        }
    }
    // With no accepted entry, nothing is saved and no listener is called. Otherwise the save and
    // both events come once for the whole section, not once per message.
    if (!any) return;
    store.Save();
    store.RaiseChanged();
    S().Changed.Raise();
}

void ClanChatMessages::Send(const std::optional<std::string>& senderId, const std::string& senderName,
                            const std::string& text, double timeStamp) {
    Engine::Json payload{{"sender_id", senderId ? Engine::Json(*senderId) : Engine::Json(nullptr)},
                         {"sender_name", senderName},
                         {"text", text},
                         {"timeStamp", timeStamp},
                         {"last_timeStamp", ClanLocalStore::Instance().LastMessageTime()}};
    // A transport that has been set takes precedence over the socket. With neither, nothing goes
    // out, but a posted message is already on the pending list and goes out with a later
    // ResendPending.
    if (auto& transport = S().transport) {
        transport->Send(std::string(ServerEvents::SendClanMessage), std::move(payload));
    } else if (auto* socket = WebSocketManager::Instance()) {
        socket->Send(std::string(ServerEvents::SendClanMessage), std::make_shared<Engine::Json>(std::move(payload)));
    }
}

void ClanChatMessages::ResendPending() {
    // A copy: a send may be answered (and the list changed) before the loop ends.
    const auto pending = ClanLocalStore::Instance().PendingMessages();
    // The stored time goes out again unchanged, so a reply to the repeat still leads to the same
    // pending entry.
    for (const auto& m : pending) Send(m->SenderID, m->SenderDisplayName(), m->TextMessage, m->TimeStamp);
}

bool ClanChatMessages::Compose(const std::string& input, bool read) {
    const std::string trimmed = Trim(input);
    // The limit is checked on the trimmed text before the word filter runs, so surrounding blanks
    // do not count towards it.
    if (trimmed.empty() || Utf16Length(trimmed) > kMaxLength) return false;
    Post(Clans::BadWordsFilter::Filter(trimmed), read);
    return true;
}

ClanChatMessages::Composed ClanChatMessages::ComposeWithPreset(const std::string& input, const std::string& preset,
                                                               bool read) {
    const std::string trimmed = Trim(input);
    if (preset.empty() && (trimmed.empty() || Utf16Length(trimmed) > kMaxLength)) return Composed::Nothing;
    // The preset goes out only when nothing but blanks was typed; typed text takes precedence and
    // the preset is then not sent. The result tells the caller which one was posted.
    if (trimmed.empty()) {
        Post(preset, read);
        return Composed::Preset;
    }
    Post(Clans::BadWordsFilter::Filter(trimmed), read);
    return Composed::Text;
}

void ClanChatMessages::Post(const std::string& text, bool read) {
    const double time = Now() + kPendingOffsetSeconds;
    const std::string id = Quillory::MyPlayerInfo::PlayerId();
    const std::string nick = Player::MyPlayerInfo::Nickname();
    auto& store = ClanLocalStore::Instance();
    // Stored and saved before sending, so that a reply finds its message and an unanswered one can
    // be sent again.
    store.PendingMessages().push_back(std::make_shared<ClanTextMessage>(time, id, nick, text, false, read));
    store.Save();
    // The request carries the time without its fraction while the pending entry keeps it. If the
    // entry held 1000.5, the request would say 1000; kTolerance has to cover that difference for
    // OnReply and Retry to find the entry.
    Send(id, nick, text, std::floor(time));
}

void ClanChatMessages::OnAuthorized() {
    auto& s = S();
    // Waiting retries are stopped first, because ResendPending sends the same messages right away
    // and they would go out twice. Clearing the attempts gives each message a fresh count.
    for (auto& handle : s.retries) Core::CoroutineRunner::StopAndClear(handle);
    s.retries.clear();
    s.attempts.clear();
    ResendPending();
}

void ClanChatMessages::Retry(const Engine::Json& request) {
    auto& s = S();
    double time = 0;
    if (auto it = request.find("timeStamp"); it != request.end() && it->is_number()) time = it->get<double>();
    // Only what is still pending goes out again (the chat may have been cleared meanwhile).
    const auto& pending = ClanLocalStore::Instance().PendingMessages();
    if (std::none_of(pending.begin(), pending.end(), [time](const ClanLocalStore::TextPtr& m) {
            return std::fabs(m->TimeStamp - time) < ClanLocalStore::kTolerance;
        })) {
        return;
    }
    auto attempt = std::find_if(s.attempts.begin(), s.attempts.end(),
                                [time](const Attempt& a) { return std::fabs(a.time - time) < ClanLocalStore::kTolerance; });
    // The position returned by insert is used from here on, since inserting can invalidate the old
    // iterator.
    if (attempt == s.attempts.end()) attempt = s.attempts.insert(s.attempts.end(), Attempt{time, 0});
    const int32_t failures = ++attempt->failures;
    // The attempt entry stays in the list, so further refusals end here too until OnAuthorized
    // clears the counts or OnReply confirms the message.
    if (failures > kMaxRetries) {
        Engine::Debug::LogError("[ClanChatMessages.Retry] Message refused " + std::to_string(failures) +
                                " times; kept pending until the next authorisation");
        return;
    }
    // The delay doubles with each refusal: failures of 1, 2 and 3 give 1, 2 and 4 times
    // kFirstRetryDelay. failures is at least 1 here, so the shift is never negative.
    const float delay = kFirstRetryDelay * static_cast<float>(1 << (failures - 1));
    auto value = [&request](const char* key) {
        auto it = request.find(key);
        return it != request.end() && it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    };
    // The values are copied out of the request because the routine runs later, when the reference
    // may no longer be valid.
    const auto senderId = value("sender_id");
    const std::string senderName = value("sender_name").value_or("");
    const std::string text = value("text").value_or("");
    // Drops the handles of finished retries, so the list does not grow with each refusal.
    std::erase_if(s.retries, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    s.retries.push_back(Core::CoroutineRunner::RunAfterDelay(delay, [this, senderId, senderName, text, time] {
        Send(senderId, senderName, text, time);
    }));
}

// Handles the answer to one send. The mere presence of err_code marks a refusal, whatever its
// value; otherwise client_timestamp names the pending message and timestamp is the time the server
// gave it.
void ClanChatMessages::OnReply(const Engine::Json* reply, const SocketPayload& request) {
    if (!reply || !reply->is_object()) {
        Engine::Debug::LogError("[ClanChatMessages.OnReply] Send reply is not a dictionary; ignored");
        return;
    }
    if (reply->contains("err_code")) {
        // The request the reply answers names the message; without it there is nothing to re-send.
        if (request && request->is_object()) {
            Retry(*request);
        } else {
            Engine::Debug::LogError("[ClanChatMessages.OnReply] Error reply without its request; the message stays pending");
        }
        return;
    }
    const auto clientText = TextOf(*reply, "client_timestamp");
    const auto serverText = TextOf(*reply, "timestamp");
    const auto clientTime = clientText ? Clans::FullClanParser::ParseTime(*clientText) : std::nullopt;
    if (!clientTime || !serverText) {
        Engine::Debug::LogError("[ClanChatMessages.OnReply] Send reply without \"timestamp\" or \"client_timestamp\"; ignored");
        return;
    }
    auto& store = ClanLocalStore::Instance();
    auto& pending = store.PendingMessages();
    auto it = std::find_if(pending.begin(), pending.end(), [&clientTime](const ClanLocalStore::TextPtr& m) {
        return std::fabs(m->TimeStamp - *clientTime) < ClanLocalStore::kTolerance;
    });
    if (it != pending.end()) {
        const auto serverTime = Clans::FullClanParser::ParseTime(*serverText);
        if (serverTime && *serverTime > store.LastMessageTime()) store.SetLastMessageTime(*serverTime);
        // The confirmed line is a new message under the server's time, since the time is its
        // identity. It is built before the erase because it still reads the text through the
        // iterator.
        auto confirmed = std::make_shared<ClanTextMessage>(serverTime.value_or(0), Quillory::MyPlayerInfo::PlayerId(),
                                                           Player::MyPlayerInfo::Nickname(), (*it)->TextMessage, true, true);
        // This copy of the pointer keeps the message alive past the erase, which invalidates the
        // iterator; its time is needed below to drop the message's failure count.
        const ClanLocalStore::TextPtr keep = *it;
        pending.erase(it);
        store.AddMessage(confirmed);
        auto& s = S();
        std::erase_if(s.attempts, [&keep](const Attempt& a) { return std::fabs(a.time - keep->TimeStamp) < ClanLocalStore::kTolerance; });
    }
    store.Save();
    S().Changed.Raise();
}

}  // namespace Quillory::Chat
