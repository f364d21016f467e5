#pragma once

namespace game::frame {

// What the player has done towards one skin.
struct SkinOwner {
    int Id = 0;
    int NumberWatchAds = 0;  // rewarded ads watched towards this skin
    bool IsClaim = false;    // the skin is owned

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("NumberWatchAds", self.NumberWatchAds);
        visit("IsClaim", self.IsClaim);
    }
};

}  // namespace game::frame
