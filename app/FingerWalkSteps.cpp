#include "LobbyWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "lobby/LobbyController.h"
#include "lobby/PlayerNameInput.h"
#include "net/versions/VersionListCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/UICamera.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/input/SlideType.h"
#include "ui/input/UISlides.h"
#include "ui/input/CenterOnWidget.h"
#include "ui/input/ScrollDetector.h"
#include "platform/engine/JsonText.h"

// The walk's own lookups and taps (LobbyWalk.cpp).
Engine::GameObject* WalkFind(const std::string& path);
bool WalkTap(Engine::GameObject* go, std::string& why);
std::optional<Quillory::UI::SlideType> WalkSlideOf(const std::string& name);
Engine::GameObject* WalkTaskListTarget(const std::string& kind, std::string& rows);

namespace {

using Quillory::Lobby::LobbyController;

constexpr int32_t kFinger = 0;
// A flick: held for two frames, then three moves of 150 screen pixels; the carousel pages on a
// last move above its page threshold and settles on the nearest page otherwise.
constexpr int32_t kHoldFrames = 2;
constexpr int32_t kFlickMoves = 3;
constexpr float kFlickPixels = 150.0f;
constexpr int32_t kMaxFlicks = 8;
// A drag of a list: the finger moves 20 screen pixels a frame, slows to one pixel a frame for its
// last moves so that the list hardly coasts on, and lifts; at most 300 pixels a drag.
constexpr float kDragPixels = 20.0f;
constexpr int32_t kSlowMoves = 3;
constexpr float kMaxDragPixels = 300.0f;
constexpr int32_t kMaxDrags = 10;

int32_t IndexOf(const Quillory::UI::UISlides& slides, Quillory::UI::SlideType type) {
    for (size_t i = 0; i < slides.Slides.size(); ++i) {
        if (slides.Slides[i] && slides.Slides[i]->type == type) return static_cast<int32_t>(i);
    }
    return -1;
}

size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The next character of the text from `at`: one code point, or none at the end.
std::string NextCharacter(const std::string& text, size_t& at) {
    if (at >= text.size()) return std::string();
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    std::string c = text.substr(at, end - at);
    at = end;
    return c;
}

}  // namespace

// Flicks the carousel one page at a time toward the target, as a finger does: the next flick
// starts once the carousel has settled or the page it heads for is the one in the middle. The
// carousel's own centring decides where each flick ends.
bool LobbyWalk::RunSwipeStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    LobbyController* lobby = LobbyController::Instance();
    Quillory::UI::UISlides* slides = lobby ? lobby->slidesSystem.Get() : nullptr;
    const auto target = WalkSlideOf(step["to"].get<std::string>());
    const int32_t targetIndex = slides && target ? IndexOf(*slides, *target) : -1;
    if (targetIndex < 0 || (!st.startChecked && lobby->CurrentSlideType() == *target)) {
        verdict = "no slide to swipe to";
        return false;
    }
    st.startChecked = true;
    Gui::UICamera* camera = Gui::UICamera::Current();
    if (!camera || !slides) {
        verdict = camera ? "the lobby has no carousel" : "no interface camera";
        return false;
    }
    if (!lobby->CurrentSlide()) st.sawNone = true;
    auto& input = Gui::Input::Current();
    if (st.phase == 1) {  // the finger is down
        ++st.held;
        if (st.held <= kHoldFrames) return false;
        if (st.held <= kHoldFrames + kFlickMoves) {
            st.fingerX += st.fingerStep;
            input.MoveTouch(kFinger, {st.fingerX, st.fingerY});
            return false;
        }
        input.EndTouch(kFinger);
        st.phase = 2;
        return false;
    }
    if (st.phase == 2) {  // lifted: the carousel takes it from the next frame
        st.phase = 0;
        return false;
    }
    if (lobby->CurrentSlideType() == *target && st.sawNone) {
        verdict = "passed (" + std::to_string(st.clicks) + (st.clicks == 1 ? " flick" : " flicks") + ", none while moving)";
        return true;
    }
    const int32_t selected = slides->GetSelectedIndex();
    const bool resting = lobby->CurrentSlide() != nullptr;
    const bool halfway = selected >= 0 && slides->GetCenteredIndex() == selected;
    if (selected == targetIndex || !(resting || halfway)) {
        st.pending = "the carousel has not settled on " + step["to"].get<std::string>();
        return false;
    }
    if (st.clicks >= kMaxFlicks) {
        verdict = "the carousel did not reach " + step["to"].get<std::string>() + " after " + std::to_string(st.clicks) +
                  " flicks";
        return false;
    }
    // The finger moves left to bring a page on the right in, and right for one on the left.
    const glm::vec2 screen = Gui::UICamera::ScreenSize();
    st.fingerStep = targetIndex > selected ? -kFlickPixels : kFlickPixels;
    st.fingerX = screen.x * 0.5f - st.fingerStep * static_cast<float>(kFlickMoves) * 0.5f;
    st.fingerY = screen.y * 0.5f;
    input.BeginTouch(kFinger, {st.fingerX, st.fingerY});
    st.held = 0;
    st.phase = 1;
    ++st.clicks;
    return false;
}

// Drags a list with a finger until what the step looks for ("until") can be tapped, its centre
// within the middle four fifths of the screen: each drag aims to bring it to the screen's middle,
// starting on the list where the finger reaches it. Prints the rows on screen after each drag.
bool LobbyWalk::RunDragStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string path = step["path"].get<std::string>();
    const std::string until = step["until"].get<std::string>();
    Engine::GameObject* list = WalkFind(path);
    auto* view = list ? list->GetComponent<Gui::ScrollView>() : nullptr;
    auto* listWidget = list ? list->GetComponent<Gui::Widget>() : nullptr;
    std::string carousel;
    if (auto* lobby = LobbyController::Instance(); lobby && lobby->slidesSystem) {
        auto* c = lobby->slidesSystem->_centerOnWidget.Get();
        carousel = "carousel selected " + std::to_string(lobby->slidesSystem->GetSelectedIndex()) + ", centred " +
                   std::to_string(lobby->slidesSystem->GetCenteredIndex()) + (c && c->isMovingToSelected() ? ", moving" : "") +
                   (c && c->isFollowingDrag() ? ", following a drag" : "") +
                   (lobby->slidesScrollDetector && lobby->slidesScrollDetector->isScrolling() ? ", scrolling" : "") + "; ";
    }
    Gui::UICamera* camera = Gui::UICamera::Current();
    if (!view || !listWidget || !list->activeInHierarchy() || !camera) {
        verdict = carousel + (camera ? "no shown scroll list at " + path : "no interface camera");
        return false;
    }
    auto& input = Gui::Input::Current();
    if (st.phase == 1) {  // the finger is down and moving
        if (++st.held <= kHoldFrames) return false;
        if (st.issued > 0) {
            st.fingerY += st.issued > kSlowMoves ? st.fingerStep : (st.fingerStep > 0.0f ? 1.0f : -1.0f);
            input.MoveTouch(kFinger, {st.fingerX, st.fingerY});
            --st.issued;
            return false;
        }
        input.EndTouch(kFinger);
        st.phase = 2;
        return false;
    }
    std::string rows;
    if (st.phase == 2) {  // lifted: the list may coast a little
        if (view->isSpringing() || glm::length(view->currentMomentum()) > 0.0f) {
            st.pending = "the list is still moving";
            return false;
        }
        st.phase = 0;
        WalkTaskListTarget(until, rows);
        Print("drag " + std::to_string(st.clicks) + " of " + path + ": " + st.before + "; rows on screen: " + rows +
              " | " + Describe());
    }
    // The finger waits for the carousel to rest: a drag while it moves would page it on.
    auto* lobby = LobbyController::Instance();
    const auto* centring = lobby && lobby->slidesSystem ? lobby->slidesSystem->_centerOnWidget.Get() : nullptr;
    if (centring && (centring->isMovingToSelected() || centring->isFollowingDrag())) {
        st.pending = carousel + "the carousel is moving";
        return false;
    }
    Engine::GameObject* target = WalkTaskListTarget(until, rows);
    if (!target) {
        verdict = "failed: the list shows nothing for " + until;
        return true;
    }
    const glm::vec2 screen = Gui::UICamera::ScreenSize();
    glm::vec3 centre(0.0f);
    if (const auto* widget = target->GetComponent<Gui::Widget>()) {
        for (const auto& corner : widget->worldCorners()) centre += corner * 0.25f;
    }
    const glm::vec2 at = camera->WorldToScreen(centre);
    if (at.y >= screen.y * 0.1f && at.y <= screen.y * 0.9f && camera->Raycast(at) == target) {
        verdict = "passed (" + (st.clicks == 0 ? std::string("no drag needed") : std::to_string(st.clicks) + " drag(s)") +
                  ", " + until + " in reach at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                  std::to_string(static_cast<int>(at.y)) + "); rows on screen: " + rows + ")";
        return true;
    }
    if (st.clicks >= kMaxDrags) {
        verdict = "failed: " + until + " not in reach after " + std::to_string(st.clicks) + " drags (at " +
                  std::to_string(static_cast<int>(at.y)) + ")";
        return true;
    }
    // Up (positive) brings a row below the middle up; the drag starts on the list's part that
    // stays on screen, below the middle for an upward drag and above it for a downward one.
    const float wanted = std::clamp(screen.y * 0.5f - at.y, -kMaxDragPixels, kMaxDragPixels);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& corner : listWidget->worldCorners()) {
        lo = glm::min(lo, camera->WorldToScreen(corner));
        hi = glm::max(hi, camera->WorldToScreen(corner));
    }
    lo = glm::max(lo, glm::vec2(0.0f));
    hi = glm::min(hi, screen);
    const float travel = std::abs(wanted) + kSlowMoves;
    const float y = wanted > 0.0f ? std::max(lo.y + 10.0f, screen.y * 0.5f - travel * 0.5f)
                                  : std::min(hi.y - 10.0f, screen.y * 0.5f + travel * 0.5f);
    const glm::vec2 start{std::clamp(at.x, lo.x + 10.0f, hi.x - 10.0f), y};
    Engine::GameObject* hit = camera->Raycast(start);
    if (!hit || (hit != list && !hit->transform()->IsChildOf(list->transform()))) {
        // The list may still be sliding in with its page.
        st.pending = carousel + "the list at (" + std::to_string(static_cast<int>(lo.x)) + ".." + std::to_string(static_cast<int>(hi.x)) +
                  ", " + std::to_string(static_cast<int>(lo.y)) + ".." + std::to_string(static_cast<int>(hi.y)) +
                  "), the target at (" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) +
                  "): the drag's start at (" + std::to_string(static_cast<int>(start.x)) + ", " +
                  std::to_string(static_cast<int>(start.y)) + ") lands on " + (hit ? hit->name() : std::string("nothing")) +
                  ", not on the list";
        return false;
    }
    const int32_t moves = std::max(1, static_cast<int32_t>(std::ceil(std::abs(wanted) / kDragPixels)));
    st.fingerStep = wanted / static_cast<float>(moves);
    st.issued = moves + kSlowMoves;
    st.fingerX = start.x;
    st.fingerY = start.y;
    st.before = std::to_string(static_cast<int>(std::abs(wanted))) + (wanted > 0.0f ? " px up" : " px down") +
                " from (" + std::to_string(static_cast<int>(start.x)) + ", " + std::to_string(static_cast<int>(start.y)) +
                "), the target at " + std::to_string(static_cast<int>(at.y));
    input.BeginTouch(kFinger, start);
    st.held = 0;
    st.phase = 1;
    ++st.clicks;
    return false;
}

// Taps the input, erases what it shows with one backspace a frame, then types the text one
// character a frame; a line feed in the text is the keyboard's return.
std::string LobbyWalk::WithPlayerIds(std::string text) {
    for (const char* name : {"A", "B"}) {
        const std::string mark = std::string("{id of ") + name + "}";
        const size_t at = text.find(mark);
        if (at == std::string::npos) continue;
        std::string id;
        if (Engine::World* world = ClientWorld(name)) {
            Engine::World::Scope scope(*world);
            id = Quillory::MyPlayerInfo::PlayerId();
        }
        text.replace(at, mark.size(), id);
    }
    return text;
}

bool LobbyWalk::RunTypeStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string path = step["path"].get<std::string>();
    const std::string text = WithPlayerIds(step["text"].get<std::string>());
    // {"masked": true}: the word filter turns the whole nickname into asterisks.
    const bool masked = step.contains("expect") && step["expect"].is_object();
    const std::string expect = masked ? std::string() : WithPlayerIds(step.value("expect", text));
    Engine::GameObject* go = WalkFind(path);
    auto* field = go ? go->GetComponent<Gui::InputField>() : nullptr;
    if (!field || !go->activeInHierarchy()) {
        verdict = "no active input at " + path;
        return false;
    }
    auto& input = Gui::Input::Current();
    if (st.phase == 0) {
        std::string why;
        if (!WalkTap(go, why)) {
            verdict = why;
            return false;
        }
        st.phase = 1;
        return false;
    }
    if (st.phase == 1) {
        if (!field->isSelected()) {
            st.pending = "the tap did not select the input";
            return false;
        }
        st.held = static_cast<int32_t>(CodePoints(field->value()));
        st.phase = 2;
    }
    if (st.phase == 2) {
        if (st.held > 0) {
            input.QueueText("\b");
            --st.held;
            return false;
        }
        st.phase = 3;
        st.issued = 0;
    }
    if (st.phase == 3) {
        size_t at = static_cast<size_t>(st.issued);
        const std::string c = NextCharacter(text, at);
        if (!c.empty()) {
            input.QueueText(c);
            st.issued = static_cast<int32_t>(at);
            return false;
        }
        st.phase = 4;
        return false;
    }
    if (masked) return CheckMaskedNickname(*field, text, st, verdict);
    // "nickname": false types into another field than the nickname's.
    const bool nickname = step.value("nickname", true);
    if (field->value() == expect && (!nickname || Quillory::Player::MyPlayerInfo::Nickname() == expect) &&
        !field->isSelected()) {
        verdict = "passed (typed \"" + text.substr(0, text.find('\n')) + "\"" +
                  (nickname ? ", nickname \"" + expect + "\")" : std::string(")"));
        return true;
    }
    st.pending = "the input shows \"" + field->value() + "\"";
    return false;
}

bool LobbyWalk::CheckMaskedNickname(Gui::InputField& field, const std::string& text, StepState& st, std::string& verdict) {
    const std::string nick = Quillory::Player::MyPlayerInfo::Nickname();
    if (field.isSelected() || field.value() != nick || nick.size() < 3 || nick.size() > 5 ||
        nick.find_first_not_of('*') != std::string::npos) {
        st.pending = "the nickname is not masked";
        return false;
    }
    // What the server received: its progress log of this player holds the masked nickname.
    if (!st.done) {
        st.done = std::make_shared<bool>(false);
        st.text = std::make_shared<std::string>();
        std::string url = Quillory::VersionListCheck::Url();
        const std::string path = Quillory::VersionListCheck::kPath;
        if (url.size() >= path.size()) url.resize(url.size() - path.size());
        auto done = st.done;
        auto answer = st.text;
        Engine::HttpClient::Current().Send(
            Engine::HttpRequest::Get(url + "/dev/progress?player=" +
                                     Engine::HttpRequest::FormEncode(Quillory::MyPlayerInfo::PlayerId())),
            [done, answer](const Engine::HttpResponse& r) {
                *answer = r.IsSuccess() ? r.Text() : std::string();
                *done = true;
            });
        st.pending = "no answer from the server's progress log";
        return false;
    }
    if (!*st.done) return false;
    const Engine::Json log = Engine::JsonText::Parse(*st.text, nullptr, false);
    const std::string logged = log.is_object() && log.contains("log") ? log["log"].dump() : std::string();
    const std::string typed =
        Quillory::Lobby::PlayerNameInput::CleanNickname(text.substr(0, text.find('\n'))).value_or("");
    if (!typed.empty() && logged.find(typed) != std::string::npos) {
        verdict = "the server received the listed word \"" + typed + "\"";
        return false;
    }
    if (logged.find("\"n\":\"" + nick + "\"") == std::string::npos) {
        if (st.frames % 60 == 0) st.done.reset();  // ask again: the batch may be on its way
        st.pending = "the server's progress log holds no nickname \"" + nick + "\"";
        return false;
    }
    verdict = "passed (the server received the nickname masked as \"" + nick + "\")";
    return true;
}
