/*
 * Simulates an ad network inside the program: loads take a set time, fill by chance and report
 * through events. A full-screen unit goes from Empty through Loading, Ready and Showing back to
 * Empty; Load starts that path, Show needs Ready and OnOverlayClosed ends it, so each showing
 * needs a new load. Results travel through queue_, whose callbacks hold a weak pointer to alive_
 * to notice that the network is gone. The banner runs apart from this, as a timed load that books
 * its own successor.
 */
#include "services/ads/desktop_ad_network.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/ad_texts.h"

namespace services::ads {

namespace {

constexpr const char* kTag = "[DesktopAdNetwork] - ";

// Plausible earnings of one impression in USD (eCPM / 1000) for a casual game.
constexpr double kInterstitialRevenue[2] = {0.004, 0.012};
constexpr double kRewardedRevenue[2] = {0.008, 0.025};
constexpr double kBannerRevenue[2] = {0.0002, 0.0008};

// Keys of the string table: the overlay shows each in the player's language.
const char* const kHeadlines[] = {"ads.headline_1", "ads.headline_2", "ads.headline_3", "ads.headline_4"};

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(AdSettings settings, dispatch::MainQueue& queue, std::uint64_t seed)
    : settings_(std::move(settings)), queue_(queue), random_(seed ^ 0x5eed'ad5u) {}

DesktopAdNetwork::~DesktopAdNetwork() {
    *alive_ = false;
    // The overlay is kept across scene loads and can outlive the network. Its callbacks hold a
    // bare pointer to this object, so they are cleared here.
    if (AdOverlay* o = overlay_.Get()) {
        o->onClosed = nullptr;
        o->onWatched = nullptr;
    }
}

engine::core::Ticks DesktopAdNetwork::Now() const {
    return engine::core::Clock::Get().UnscaledNow();
}

void DesktopAdNetwork::SetSdkKey(std::string_view key) {
    // NOTE: only whether a key was given is kept in view; the key itself is not needed here.
    keySet_ = !key.empty();
}

void DesktopAdNetwork::Initialize() {
    // Repeated calls do nothing, whether start-up is still running or done, so the event is raised
    // once.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    engine::core::Log(std::string(kTag) + "initialising (" + (keySet_ ? "with" : "without") + " an SDK key)");
    queue_.PostAt(Now() + engine::core::SecondsToTicks(settings_.initDelaySeconds),
                  [this, alive = std::weak_ptr<bool>(alive_)] {
                      if (alive.expired()) return;
                      // The flag is set before the event, so a handler can call Load at once and
                      // pass its start-up check.
                      initialized_ = true;
                      initialized.Raise();
                  });
}

bool DesktopAdNetwork::Fills() {
    if (settings_.failLoads) return false;
    // The draw lies in 0 up to but not including 1, so a rate of 1.0 fills each time and 0.0 never
    // does. Each call advances random_, which revenue and headlines share, so with a fixed seed
    // the order of calls decides the results.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
}

double DesktopAdNetwork::Revenue(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

// Begins a load for an empty unit and answers later with loaded or loadFailed. A call for a unit
// that is loading, ready or showing is dropped without any event, so a caller must not wait for an
// answer to it.
void DesktopAdNetwork::Load(Kind kind, const std::string& adUnit) {
    Unit& unit = UnitOf(kind, adUnit);
    if (unit.state != State::Empty) return;  // already loading, loaded or on screen
    if (!initialized_) {
        // The failure is queued like the other results, not raised from within Load. The unit
        // stays Empty, so the same call works once start-up is done.
        queue_.Post([this, kind, adUnit, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) return;
            EventsOf(kind).loadFailed.Raise(adUnit, ErrorInfo{kErrorNotInitialized, "SDK not initialised"});
        });
        return;
    }
    unit.state = State::Loading;
    // The number marks this load. When its timer fires, a different number or a state other than
    // Loading means the answer is out of date, and it is dropped.
    const std::uint64_t generation = ++unit.generation;
    queue_.PostAt(Now() + engine::core::SecondsToTicks(settings_.loadLatencySeconds),
                  [this, kind, adUnit, generation, alive = std::weak_ptr<bool>(alive_)] {
                      if (alive.expired()) return;
                      // The unit is found again by its key, so no reference has to stay valid
                      // across the wait.
                      Unit& u = UnitOf(kind, adUnit);
                      if (u.generation != generation || u.state != State::Loading) return;
                      if (!Fills()) {
                          // Back to Empty before the event, so a handler can ask for the next load
                          // straight away.
                          u.state = State::Empty;
                          EventsOf(kind).loadFailed.Raise(adUnit, ErrorInfo{kErrorNoFill, "No fill"});
                          return;
                      }
                      u.state = State::Ready;
                      const bool rewardedAd = kind == Kind::Rewarded;
                      const double* range = rewardedAd ? kRewardedRevenue : kInterstitialRevenue;
                      // The revenue is drawn once, here, and kept with the unit, so the loaded,
                      // displayed, revenuePaid and hidden events of one ad all carry the same
                      // figure. Kinds other than Rewarded use the interstitial range.
                      u.info = AdInfo{kNetworkName, adUnit, {}, Revenue(range[0], range[1])};
                      EventsOf(kind).loaded.Raise(adUnit, u.info);
                  });
}

bool DesktopAdNetwork::IsReady(Kind kind, const std::string& adUnit) const {
    // Uses find, so asking about a unit that was never loaded gives false and adds no entry.
    auto it = units_.find({kind, adUnit});
    return it != units_.end() && it->second.state == State::Ready;
}

// Creates the overlay on first use, and again if the handle has lost its object. The callbacks are
// attached here, so a new overlay must come through this method to be heard.
AdOverlay& DesktopAdNetwork::EnsureOverlay() {
    if (AdOverlay* o = overlay_.Get()) return *o;
    AdOverlay* o = AdOverlay::Create(engine::scene::World::Get());
    o->onClosed = [this](bool watched) { OnOverlayClosed(watched); };
    o->onWatched = [this] {
        // The ad's identity is copied now, because showing_ may belong to another ad by the time
        // the queued event runs. The reward is posted when the ad has played through, ahead of the
        // hidden event that closing posts.
        const auto [kind, adUnit] = showing_;
        const AdInfo info = showingInfo_;
        queue_.Post([this, adUnit, info, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) return;
            rewarded.receivedReward.Raise(adUnit, Reward{"coins", 1}, info);
        });
    };
    overlay_ = o;
    return *o;
}

// Puts a ready ad on screen, or reports through displayFailed why it could not. The fail helper
// fills in the unit and placement itself, since a unit that was never loaded has no info of its
// own.
void DesktopAdNetwork::Show(Kind kind, const std::string& adUnit, const std::string& placement) {
    Unit& unit = UnitOf(kind, adUnit);
    auto fail = [&](ErrorInfo error) {
        AdInfo info = unit.info;
        info.adUnitIdentifier = adUnit;
        info.placement = placement;
        queue_.Post([this, kind, adUnit, error, info, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) return;
            EventsOf(kind).displayFailed.Raise(adUnit, error, info);
        });
    };
    if (unit.state != State::Ready) return fail({kErrorNotReady, "Ad not ready"});
    // The unit stays Ready here, so the loaded ad is not lost and can be shown once the other one
    // has closed. A forced display failure below uses the ad up instead.
    if (AdOverlay* o = overlay_.Get(); o && o->visible())
        return fail({kErrorDisplay, "Another ad is on screen"});
    if (settings_.failDisplays) {
        unit.state = State::Empty;
        return fail({kErrorDisplay, "Ad failed to display"});
    }

    unit.state = State::Showing;
    unit.info.placement = placement;
    // Recorded before the overlay opens, because its callbacks carry no unit and read showing_ and
    // showingInfo_ to learn which ad they concern.
    showing_ = {kind, adUnit};
    showingInfo_ = unit.info;
    const auto headline =
        kHeadlines[std::uniform_int_distribution<std::size_t>(0, std::size(kHeadlines) - 1)(random_)];
    AdOverlay::Showing showing;
    showing.kind = kind;
    showing.adUnit = adUnit;
    showing.headline = headline;
    // Both times are filled in whatever the kind; the overlay uses length for a rewarded ad and
    // closeAfter for the others.
    showing.closeAfter = engine::core::SecondsToTicks(settings_.interstitialCloseAfterSeconds);
    showing.length = engine::core::SecondsToTicks(settings_.rewardedLengthSeconds);
    EnsureOverlay().Show(showing);

    const AdInfo info = unit.info;
    queue_.Post([this, kind, adUnit, info, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        EventsOf(kind).displayed.Raise(adUnit, info);
        EventsOf(kind).revenuePaid.Raise(adUnit, info);
    });
}

// Whether the ad was watched does not matter here, as onWatched has already sent the reward. The
// unit is emptied at once and only the event is queued, so a hidden handler can load the next ad.
void DesktopAdNetwork::OnOverlayClosed(bool /*watched*/) {
    const auto [kind, adUnit] = showing_;
    Unit& unit = UnitOf(kind, adUnit);
    unit.state = State::Empty;
    const AdInfo info = showingInfo_;
    queue_.Post([this, kind, adUnit, info, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        EventsOf(kind).hidden.Raise(adUnit, info);
    });
}

AdOverlay* DesktopAdNetwork::overlay() const {
    AdOverlay* o = overlay_.Get();
    // An overlay that exists but is hidden counts as none, so callers get a pointer only while an
    // ad is on screen.
    return o && o->visible() ? o : nullptr;
}

// --- banner ---

void DesktopAdNetwork::CreateBanner(const std::string& adUnit, BannerPosition position) {
    if (hasBanner_) return;  // one banner view, as the game uses
    hasBanner_ = true;
    banner_.adUnit = adUnit;
    banner_.position = position;
    BuildBannerView();
    LoadBanner();
}

// Books one timed attempt, which books the next when it ends. Until the first success the wait is
// the load latency, 2 s by default; after it the refresh time, 30 s, applies even when a refresh
// fails. Each call raises the generation, which silences the timer booked before, so two chains
// never run together.
void DesktopAdNetwork::LoadBanner() {
    const std::uint64_t generation = ++banner_.generation;
    const double delay = banner_.loaded ? settings_.bannerRefreshSeconds : settings_.loadLatencySeconds;
    queue_.PostAt(
        Now() + engine::core::SecondsToTicks(delay), [this, generation, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired() || generation != banner_.generation) return;
            const std::string adUnit = banner_.adUnit;
            // A hidden banner does not refresh; it loads again when shown.
            if (!banner_.shown && banner_.loaded) return;
            // A failed refresh leaves loaded as it is, so a banner already on screen stays there.
            if (!initialized_ || !Fills()) {
                banner.loadFailed.Raise(
                    adUnit, ErrorInfo{initialized_ ? kErrorNoFill : kErrorNotInitialized, "No fill"});
            } else {
                banner_.loaded = true;
                UpdateBannerView();
                const AdInfo info{kNetworkName, adUnit, {}, Revenue(kBannerRevenue[0], kBannerRevenue[1])};
                banner.loaded.Raise(adUnit, info);
                // A banner that loads while hidden earns nothing yet; ShowBanner reports its
                // revenue when it appears.
                if (banner_.shown) banner.revenuePaid.Raise(adUnit, info);
            }
            LoadBanner();
        });
}

void DesktopAdNetwork::SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) {
    if (!hasBanner_ || adUnit != banner_.adUnit) return;
    banner_.background = color;
    UpdateBannerView();
}

void DesktopAdNetwork::ShowBanner(const std::string& adUnit) {
    if (!hasBanner_ || adUnit != banner_.adUnit) return;
    const bool wasShown = banner_.shown;
    banner_.shown = true;
    UpdateBannerView();
    // Showing a visible banner again neither pays twice nor restarts the refresh time. If nothing
    // has loaded yet, the attempt already booked brings the banner up and reports the revenue.
    if (!wasShown && banner_.loaded) {
        // The loaded banner makes an impression now; refreshing resumes from here.
        const AdInfo info{kNetworkName, adUnit, {}, Revenue(kBannerRevenue[0], kBannerRevenue[1])};
        queue_.Post([this, adUnit, info, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) banner.revenuePaid.Raise(adUnit, info);
        });
        LoadBanner();
    }
}

void DesktopAdNetwork::HideBanner(const std::string& adUnit) {
    if (!hasBanner_ || adUnit != banner_.adUnit) return;
    // The booked timer is left alone. If it fires while a loaded banner is hidden, the chain ends
    // there, and ShowBanner starts a new one.
    banner_.shown = false;
    UpdateBannerView();
}

bool DesktopAdNetwork::bannerVisible() const {
    engine::scene::Object* view = banner_.view.Get();
    return view && view->activeSelf();
}

void DesktopAdNetwork::BuildBannerView() {
    auto& world = engine::scene::World::Get();
    engine::scene::World::BuildScope scope(world);
    // The banner's own screen canvas sits below the game's interface, so it never hides a
    // button of the game (the pause button shares its corner) nor takes a press meant for one.
    engine::scene::Object* root = world.CreateObject("AdBanner");
    world.DontDestroyOnLoad(root);
    root->AddBehaviour<engine::ui::RectTransform>();
    root->AddBehaviour<engine::ui::Canvas>()->sortOrder = kBannerSortOrder;
    engine::scene::Object* view = world.CreateObject("View", root);
    // 320 x 50 device points, the standard banner, at the reference resolution's scale.
    auto* rect = view->AddBehaviour<engine::ui::RectTransform>();
    const glm::vec2 corner = CornerOf(banner_.position);
    // One point serves as both anchor and pivot, so the banner lies flush with its edge:
    // BottomCenter gives 0.5, 0 and puts the middle of its lower side on the middle of the
    // screen's lower edge. The size is 320 x 50 times 1.5.
    rect->Anchor(corner).Pivot(corner).Size({480.0f, 75.0f});
    view->AddBehaviour<engine::ui::Image>()->raycastTarget = false;
    engine::scene::Object* label = world.CreateObject("Text", view);
    label->AddBehaviour<engine::ui::RectTransform>()->Stretch(6.0f);
    auto* text = label->AddBehaviour<engine::ui::Text>();
    text->fontSize = 26.0f;
    text->color = {0.12f, 0.14f, 0.2f, 1.0f};
    text->text = AdText("ads.banner");
    root->SetActive(false);
    // The handle keeps the canvas root, not the child, so switching it hides the background and
    // text together.
    banner_.view = root;
}

void DesktopAdNetwork::UpdateBannerView() {
    engine::scene::Object* root = banner_.view.Get();
    if (!root) return;
    // The child is found by name, so this must match the name given in BuildBannerView.
    if (engine::scene::Object* view = root->FindChild("View"))
        if (auto* image = view->GetBehaviour<engine::ui::Image>()) {
            // A fully transparent background still needs the ad itself to be visible on top.
            image->color =
                banner_.background.a > 0.0f ? banner_.background : glm::vec4(0.95f, 0.95f, 0.92f, 1.0f);
        }
    // Needs both flags: a banner shown before its load has finished stays hidden until LoadBanner
    // calls this again.
    root->SetActive(banner_.shown && banner_.loaded);
}

glm::vec2 DesktopAdNetwork::CornerOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopCenter:
            return {0.5f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomCenter:
            return {0.5f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value outside the named positions, which lands in the top right corner.
    return {1.0f, 1.0f};
}

}  // namespace services::ads
