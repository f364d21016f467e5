/*
 * Shows the result of a won run as a row of three stars with captions. Create builds the row and
 * the texts and stores handles to them; Play then fills the captions, clears the row and starts
 * one LightStar routine for each earned star. The routines run side by side and differ only in
 * their delay, so the stars light one after another. PlayWinStars feeds a finished run into Play.
 */
#include "game/ui/ui_win_stars.h"

#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "game/base/string_utils.h"
#include "game/i18n/localization.h"
#include "game/sound/sound_utils.h"
#include "game/ui/ui_style.h"

namespace game::ui {

namespace tw = engine::tween;
using progression::StarRules;

namespace {
constexpr glm::vec4 kCaptionOff{0.55f, 0.52f, 0.50f, 1.0f};
}

void UI_WinStars::Play(const progression::StarModels::Result& result, int par) {
    _earned = result.earned;
    _lit = 0;
    const char* captions[] = {"stars.win", "stars.no_heart_lost", nullptr};
    for (int k = 0; k < 3; ++k) {
        engine::ui::Text* caption = Captions[static_cast<std::size_t>(k)].Get();
        if (!caption) continue;
        // The third entry has no fixed key: a par above 0 is written out as a time, and 0 or less
        // gives the text for a course without one.
        caption->text =
            captions[k]
                ? i18n::Tr(captions[k])
                : (par > 0
                       ? i18n::TrFormat("stars.par", {{"time", frame::StringUtils::ConvertSecondTo_M_S(par)}})
                       : i18n::Tr("stars.no_par"));
        // Bit k of earned belongs to star k, so earned = 5 inks the first and third captions and
        // greys the second.
        caption->color = (result.earned >> k) & 1 ? UiStyle::kInk : kCaptionOff;
    }
    if (UI_Stars* row = Row.Get()) row->Set(0);
    int order = 0;
    // The delay counts earned stars, not positions, so a missed star leaves no gap: earned = 5
    // lights star 0 at 0.35 s and star 2 at 0.80 s.
    for (int k = 0; k < StarRules::kStars; ++k)
        if ((result.earned >> k) & 1)
            StartCoroutine(LightStar(k, kFirstStar + static_cast<float>(order++) * kStarStep));
}

frame::Routine UI_WinStars::LightStar(int index, float delay) {
    co_await engine::routine::WaitSeconds(static_cast<double>(delay));
    // The row is looked up after the wait, since it may have gone in the meantime.
    UI_Stars* row = Row.Get();
    if (!row) co_return;
    row->SetOne(index, true);
    ++_lit;
    sound::SoundUtils::Star(index);
    if (engine::ui::Image* image = row->Stars[static_cast<std::size_t>(index)].Get()) {
        engine::scene::Object& star = image->object();
        // A scale tween still running on this star would work against the new one, so it ends
        // first.
        tw::Kill(star);
        star.transform().SetLocalScale(glm::vec3(kPopScale));
        tw::Scale(star, glm::vec3(1.0f), kPopTime).SetEase(tw::Ease::OutBack).SetTarget(&star);
    }
}

UI_WinStars* UI_WinStars::Create(engine::scene::Object* window, float y) {
    using S = UiStyle;
    engine::scene::Object* root = S::Node(window, "UI_WinStars");
    S::Rect(root).Size({900.0f, 170.0f}).At({0.0f, y});
    auto* stars = root->AddBehaviour<UI_WinStars>();
    constexpr float kSize = 100.0f, kGap = 170.0f;
    UI_Stars* row = UI_Stars::Create(root, "Stars", kSize, kGap, 16.0f);
    S::Rect(&row->object()).At({0.0f, 25.0f});
    stars->Row = row;
    for (int k = 0; k < 3; ++k) {
        engine::scene::Object* caption = S::Node(root, "TxtStar_" + std::to_string(k + 1));
        // The offsets are -270, 0 and 270, the same size plus gap that the row is built with.
        S::Rect(caption).Size({260.0f, 50.0f}).At({static_cast<float>(k - 1) * (kSize + kGap), -45.0f});
        auto* text = S::AddText(caption, "", S::kSmall, S::kInk, false);
        text->wrap = false;
        stars->Captions[static_cast<std::size_t>(k)] = text;
    }
    return stars;
}

void PlayWinStars(UI_WinStars* stars, const frame::WinRun& run) {
    if (!stars) return;
    stars->Play({run.starsEarned, run.starsBefore, run.starsAfter, 0}, run.par);
}

}  // namespace game::ui
