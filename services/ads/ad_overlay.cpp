/*
 * Draws one ad at a time over the game and decides when it may be closed and when its reward is
 * earned. Create builds the element tree once and leaves it hidden; Show then stores the request,
 * restarts the timing and holds the game clock. From there Update reports the end of a rewarded
 * ad, retries a close asked for too early and has Refresh redraw the texts and the button. Close
 * hides the object, which ends the hold through OnDisable, and then calls onClosed.
 */
#include "services/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/ad_texts.h"

namespace services::ads {

namespace {

using engine::ui::RectTransform;

// A child interface element laid out in its parent's rectangle.
engine::scene::Object* Element(engine::scene::World& world, engine::scene::Object* parent, const char* name,
                               RectTransform** rect) {
    engine::scene::Object* o = world.CreateObject(name, parent);
    *rect = o->AddBehaviour<RectTransform>();
    return o;
}

engine::ui::Text* AddText(engine::scene::Object* o, float size, glm::vec4 color,
                          engine::ui::TextAnchor alignment) {
    auto* text = o->AddBehaviour<engine::ui::Text>();
    text->fontSize = size;
    text->color = color;
    text->alignment = alignment;
    text->outlineColor = {0.0f, 0.0f, 0.0f, 0.6f};
    text->outlineWidth = 1.5f;
    return text;
}

}  // namespace

AdOverlay* AdOverlay::Create(engine::scene::World& world) {
    engine::scene::World::BuildScope scope(world);
    // Its own screen canvas above every other one, so nothing of the game draws over it or
    // takes a press meant for it.
    engine::scene::Object* root = world.CreateObject("AdOverlay");
    // The overlay outlives scene loads, so its owner can keep one handle and show the same object
    // again.
    world.DontDestroyOnLoad(root);
    root->AddBehaviour<RectTransform>();
    root->AddBehaviour<engine::ui::Canvas>()->sortOrder = kSortOrder;
    auto* overlay = root->AddBehaviour<AdOverlay>();

    RectTransform* rect = nullptr;
    // NOTE: the backdrop takes every pointer press, as a phone's ad activity does; the game
    // below keeps running.
    engine::scene::Object* backdrop = Element(world, root, "Backdrop", &rect);
    rect->Stretch();
    backdrop->AddBehaviour<engine::ui::Image>()->color = {0.05f, 0.06f, 0.10f, 0.97f};

    engine::scene::Object* creative = Element(world, root, "Creative", &rect);
    rect->Size({1320.0f, 620.0f}).At({0.0f, 10.0f});
    creative->AddBehaviour<engine::ui::Image>()->color = {0.22f, 0.55f, 0.30f, 1.0f};
    engine::scene::Object* band = Element(world, creative, "Band", &rect);
    rect->Anchor({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size({0.0f, 150.0f});
    band->AddBehaviour<engine::ui::Image>()->color = {0.45f, 0.30f, 0.18f, 1.0f};

    engine::scene::Object* label = Element(world, root, "Label", &rect);
    rect->Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).Size({900.0f, 64.0f}).At({48.0f, -36.0f});
    overlay->label_ = AddText(label, 34.0f, {1.0f, 0.84f, 0.2f, 1.0f}, engine::ui::TextAnchor::MiddleLeft);

    engine::scene::Object* headline = Element(world, creative, "Headline", &rect);
    rect->Stretch(60.0f).At({0.0f, 60.0f});
    overlay->headline_ =
        AddText(headline, 72.0f, {1.0f, 1.0f, 1.0f, 1.0f}, engine::ui::TextAnchor::MiddleCenter);

    engine::scene::Object* countdown = Element(world, root, "Countdown", &rect);
    rect->Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({1200.0f, 64.0f}).At({0.0f, 110.0f});
    overlay->countdown_ =
        AddText(countdown, 40.0f, {0.85f, 0.88f, 0.92f, 1.0f}, engine::ui::TextAnchor::MiddleCenter);

    engine::scene::Object* close = Element(world, root, "OnClickClose", &rect);
    rect->Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Size({330.0f, 96.0f}).At({-48.0f, -32.0f});
    close->AddBehaviour<engine::ui::Image>()->color = {0.92f, 0.92f, 0.92f, 1.0f};
    auto* button = close->AddBehaviour<engine::ui::Button>();
    // The button holds a handle, not a pointer, so a click that comes after the overlay is gone
    // finds null and does nothing.
    button->onClick = [handle = engine::scene::Handle<AdOverlay>(overlay)] {
        if (AdOverlay* o = handle.Get()) o->Close();
    };
    overlay->close_ = button;
    engine::scene::Object* closeText = Element(world, close, "Text", &rect);
    rect->Stretch(8.0f);
    overlay->closeText_ =
        AddText(closeText, 36.0f, {0.1f, 0.1f, 0.1f, 1.0f}, engine::ui::TextAnchor::MiddleCenter);
    overlay->closeText_->outlineWidth = 0.0f;

    // Until the first Show the object stays inactive, so visible() is false and CanClose refuses.
    root->SetActive(false);
    return overlay;
}

// Starts a fresh showing. Both flags are cleared because the object is reused: a watched_ left
// from the last ad would keep onWatched from being called for this one. Refresh runs at once so
// that the first frame does not carry the previous ad's texts.
void AdOverlay::Show(const Showing& showing) {
    showing_ = showing;
    shownAt_ = engine::core::Clock::Get().UnscaledNow();
    watched_ = false;
    closeWanted_ = false;
    object().SetActive(true);
    engine::core::Clock::Get().SetHeld(true, engine::core::Clock::kHeldByOverlay);
    Refresh();
}

// Closed, or gone with the app: the game under it runs again.
void AdOverlay::OnDisable() {
    // The clock may already be gone when the overlay is disabled at shutdown, so it is asked for
    // only while it exists.
    if (engine::core::Clock::Exists())
        engine::core::Clock::Get().SetHeld(false, engine::core::Clock::kHeldByOverlay);
}

bool AdOverlay::visible() const {
    return object().activeInHierarchy();
}

// This has to be the unscaled clock: Show holds game time, and a countdown measured on held time
// would not reach its end.
engine::core::Ticks AdOverlay::Elapsed() const {
    return engine::core::Clock::Get().UnscaledNow() - shownAt_;
}

bool AdOverlay::CanClose() const {
    if (!visible()) return false;
    // The limit is inclusive: with closeAfter at 3 s an interstitial refuses at 2.9 s and closes
    // at 3.0 s. A rewarded ad passes at any moment, and whether it earned anything is told by
    // watched_ alone.
    return showing_.kind == Kind::Rewarded || Elapsed() >= showing_.closeAfter;
}

double AdOverlay::SecondsLeft() const {
    const engine::core::Ticks until = showing_.kind == Kind::Rewarded ? showing_.length : showing_.closeAfter;
    // Clamped at zero, so an ad left open past its time reads 0: a 10 s rewarded ad after 12 s
    // gives 0, not -2.
    return engine::core::TicksToSeconds(std::max<engine::core::Ticks>(0, until - Elapsed()));
}

bool AdOverlay::Close() {
    if (!CanClose()) return false;
    closeWanted_ = false;
    // The object is hidden before the callback runs, so a handler already sees visible() as false
    // and the hold released, and may show the next ad from there.
    object().SetActive(false);
    if (onClosed) onClosed(watched_);
    return true;
}

void AdOverlay::CloseWhenAllowed() {
    // A refused close is remembered only while an ad is on screen. Otherwise a call on a hidden
    // overlay would leave a wish behind. Update tries again until Close succeeds; a rewarded ad
    // closes right here, without waiting for its reward.
    if (!Close()) closeWanted_ = visible();
}

void AdOverlay::Update() {
    // This check comes before the pending close, so an ad that ends and closes in the same update
    // still reports watched as true. The watched_ flag keeps onWatched to one call per showing.
    if (showing_.kind == Kind::Rewarded && !watched_ && Elapsed() >= showing_.length) {
        watched_ = true;
        if (onWatched) onWatched();
    }
    // After a successful close the handler may have started another showing, which has refreshed
    // itself, so nothing is redrawn here.
    if (closeWanted_ && Close()) return;
    Refresh();
}

void AdOverlay::Refresh() {
    const bool rewarded = showing_.kind == Kind::Rewarded;
    const bool appOpen = showing_.kind == Kind::AppOpen;
    // Rounded up, so 2.1 s left reads 3 and the number reaches 0 only when the time has really run
    // out, together with the button waking.
    const int left = static_cast<int>(std::ceil(SecondsLeft()));
    if (auto* t = label_.Get())
        t->text = AdText(rewarded ? "ads.label_rewarded" : appOpen ? "ads.label_app_open" : "ads.label");
    if (auto* t = headline_.Get())
        t->text = showing_.headline.starts_with("ads.") ? AdText(showing_.headline) : showing_.headline;
    if (auto* t = countdown_.Get()) {
        if (rewarded)
            t->text = watched_ ? AdText("ads.reward_earned")
                               : AdText("ads.reward_in", {{"seconds", std::to_string(left)}});
        else
            t->text = left > 0 ? AdText("ads.close_in", {{"seconds", std::to_string(left)}}) : "";
    }
    if (auto* t = closeText_.Get())
        t->text = AdText(rewarded && !watched_ ? "ads.close_no_reward"
                         : appOpen             ? "ads.continue"
                                               : "ads.close");
    if (auto* b = close_.Get()) {
        // The button follows the same test that Close applies, so it looks pressable exactly when
        // a press would work.
        b->interactable = CanClose();
        if (auto* image = b->object().GetBehaviour<engine::ui::Image>())
            image->color.a = b->interactable ? 1.0f : 0.35f;
    }
}

}  // namespace services::ads
