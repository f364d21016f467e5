#include "services/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace services::ads {

namespace {

engine::scene::Object* AddText(engine::scene::World& world, engine::scene::Object* parent, const char* name,
                               float size, engine::ui::Text** out) {
    engine::scene::Object* o = world.CreateObject(name, parent);
    *out = o->AddBehaviour<engine::ui::Text>();
    (*out)->fontSize = size;
    return o;
}

}  // namespace

AdOverlay* AdOverlay::Create(engine::scene::World& world) {
    engine::scene::World::BuildScope scope(world);
    engine::scene::Object* root = world.CreateObject("AdOverlay");
    world.DontDestroyOnLoad(root);
    auto* overlay = root->AddBehaviour<AdOverlay>();
    // NOTE: the backdrop covers the whole screen and takes every pointer press, as a phone's
    // ad activity does; the game below keeps running.
    auto* backdrop = root->AddBehaviour<engine::ui::Image>();
    backdrop->color = {0.05f, 0.06f, 0.10f, 0.96f};

    engine::ui::Text* text = nullptr;
    AddText(world, root, "Label", 28.0f, &text);
    text->color = {1.0f, 0.84f, 0.2f, 1.0f};
    overlay->label_ = text;
    AddText(world, root, "Headline", 56.0f, &text);
    overlay->headline_ = text;
    AddText(world, root, "Countdown", 36.0f, &text);
    text->color = {0.8f, 0.85f, 0.9f, 1.0f};
    overlay->countdown_ = text;

    engine::scene::Object* close = world.CreateObject("OnClickClose", root);
    close->AddBehaviour<engine::ui::Image>()->color = {0.9f, 0.9f, 0.9f, 1.0f};
    auto* button = close->AddBehaviour<engine::ui::Button>();
    button->onClick = [handle = engine::scene::Handle<AdOverlay>(overlay)] {
        if (AdOverlay* o = handle.Get()) o->Close();
    };
    overlay->close_ = button;
    AddText(world, close, "Text", 32.0f, &text);
    text->color = {0.1f, 0.1f, 0.1f, 1.0f};
    overlay->closeText_ = text;

    root->SetActive(false);
    return overlay;
}

void AdOverlay::Show(const Showing& showing) {
    showing_ = showing;
    shownAt_ = engine::core::Clock::Get().UnscaledNow();
    watched_ = false;
    closeWanted_ = false;
    object().SetActive(true);
    Refresh();
}

bool AdOverlay::visible() const {
    return object().activeInHierarchy();
}

engine::core::Ticks AdOverlay::Elapsed() const {
    return engine::core::Clock::Get().UnscaledNow() - shownAt_;
}

bool AdOverlay::CanClose() const {
    if (!visible()) return false;
    return showing_.kind == Kind::Rewarded || Elapsed() >= showing_.closeAfter;
}

double AdOverlay::SecondsLeft() const {
    const engine::core::Ticks until = showing_.kind == Kind::Rewarded ? showing_.length : showing_.closeAfter;
    return engine::core::TicksToSeconds(std::max<engine::core::Ticks>(0, until - Elapsed()));
}

bool AdOverlay::Close() {
    if (!CanClose()) return false;
    closeWanted_ = false;
    object().SetActive(false);
    if (onClosed) onClosed(watched_);
    return true;
}

void AdOverlay::CloseWhenAllowed() {
    if (!Close()) closeWanted_ = visible();
}

void AdOverlay::Update() {
    if (showing_.kind == Kind::Rewarded && !watched_ && Elapsed() >= showing_.length) {
        watched_ = true;
        if (onWatched) onWatched();
    }
    if (closeWanted_ && Close()) return;
    Refresh();
}

void AdOverlay::Refresh() {
    const bool rewarded = showing_.kind == Kind::Rewarded;
    const int left = static_cast<int>(std::ceil(SecondsLeft()));
    if (auto* t = label_.Get())
        t->text = rewarded ? "AD - rewarded video - Zarn house ad" : "AD - Zarn house ad";
    if (auto* t = headline_.Get()) t->text = showing_.headline;
    if (auto* t = countdown_.Get()) {
        if (rewarded)
            t->text =
                watched_ ? "<color=green>Reward earned</color>" : "Reward in " + std::to_string(left) + " s";
        else
            t->text = left > 0 ? "You can close this ad in " + std::to_string(left) + " s" : "";
    }
    if (auto* t = closeText_.Get()) t->text = rewarded && !watched_ ? "Close (no reward)" : "Close";
    if (auto* b = close_.Get()) b->interactable = CanClose();
}

}  // namespace services::ads
