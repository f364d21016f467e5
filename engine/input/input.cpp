#include "engine/input/input.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include <SDL.h>

namespace engine::input {

namespace {
Input* gInput = nullptr;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

Input::Input() {
    assert(gInput == nullptr);
    gInput = this;
}

Input::~Input() { gInput = nullptr; }

Input& Input::Get() {
    assert(gInput != nullptr);
    return *gInput;
}

bool Input::Exists() { return gInput != nullptr; }

std::optional<Key> Input::KeyFromName(std::string_view name) {
    // Short aliases that scripts like to use.
    static const std::unordered_map<std::string, std::string> aliases = {
        {"shift", "Left Shift"}, {"lshift", "Left Shift"}, {"rshift", "Right Shift"},
        {"ctrl", "Left Ctrl"},   {"lctrl", "Left Ctrl"},   {"esc", "Escape"},
        {"enter", "Return"},     {"up", "Up"},             {"down", "Down"},
        {"left", "Left"},        {"right", "Right"},
    };
    std::string key = Lower(name);
    if (auto it = aliases.find(key); it != aliases.end()) key = it->second;
    const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

bool Input::GetKey(Key key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

bool Input::GetKeyDown(Key key) const { return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end(); }

bool Input::GetKeyUp(Key key) const { return std::find(released_.begin(), released_.end(), key) != released_.end(); }

void Input::SetKey(Key key, bool down) {
    bool& state = keys_[key];
    if (state == down) return;
    state = down;
    (down ? pressed_ : released_).push_back(key);
}

void Input::PointerDown(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) {
        pointers_.push_back(Pointer{id, position, {0, 0}, false, false, false});
        it = pointers_.end() - 1;
    }
    it->delta += position - it->position;
    it->position = position;
    it->down = true;
    it->pressedThisFrame = true;
}

void Input::PointerMove(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) {
        pointers_.push_back(Pointer{id, position, {0, 0}, false, false, false});
        return;
    }
    it->delta += position - it->position;
    it->position = position;
}

void Input::PointerUp(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) return;
    it->delta += position - it->position;
    it->position = position;
    it->down = false;
    it->releasedThisFrame = true;
}

const Pointer* Input::FindPointer(int id) const {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

void Input::EndFrame() {
    pressed_.clear();
    released_.clear();
    mouseDelta_ = glm::vec2(0.0f);
    // Fingers that lifted are forgotten; the mouse (id 0) stays known for hover.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != 0; });
    for (Pointer& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.delta = glm::vec2(0.0f);
    }
}

}  // namespace engine::input
