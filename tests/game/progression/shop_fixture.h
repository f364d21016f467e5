#pragma once
#include <string>

#include "content/scenes/shop_wiring.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/progression/popup_animal.h"
#include "game/progression/popup_skin.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/shop_prefabs.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_settings.h"
#include "game/ui/ui_prefabs.h"
#include "tests/game/ui/loop_fixture.h"

namespace testing_support {

// The skins and pets screens on a fresh first-start save, with rewarded requests recorded
// until the test grants them.
class ShopTest : public LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Sound off: the manager logs each sound event it refuses, which the tests count.
        game::sound::SoundSettings::SetSound(false);
    }
    // Builds as the course screens' tests do (with the course end's own wiring), then records
    // the shop screens' rewarded requests too.
    template <class F>
    void Build(F build) {
        LoopTest::Build(build);
        auto ads = [this](game::ui::AdRequests& a) {
            hooks += a.RewardVideo.Subscribe([this](int id, std::function<void(int)> granted) {
                calls.push_back("reward " + std::to_string(id));
                rewards.push_back(std::move(granted));
            });
            hooks += a.AskRewardReady.Subscribe([this](bool& ready) { ready = rewardReady; });
        };
        using namespace game::progression;
        const auto& w = world();
        for (auto* p : w.FindObjectsOfType<PopupSkin>(true)) ads(p->Ads);
        for (auto* p : w.FindObjectsOfType<PopupAnimal>(true)) ads(p->Ads);
        for (auto* p : w.FindObjectsOfType<PopupSkinClaim>(true)) ads(p->Ads);
        for (auto* p : w.FindObjectsOfType<PopupSkinWatchs>(true)) ads(p->Ads);
        content::scenes::WireShopMoney(world(), hooks);
    }
    // Active in the scene (its own flag and every parent's).
    bool Shown(const std::string& root, const std::string& path) {
        engine::scene::Transform* t = world().Find(root)->transform().Find(path);
        return t && t->object().activeInHierarchy();
    }
    static void SetMoney(int money) {
        game::frame::GameModels::GetData().Money = money;
        game::frame::ZarnSave::SaveZarnConfig();
    }
    // A course run: the manager holding the picked-up skin, the win popup and the skin offers.
    game::frame::GameManager* MakeCourseEnd(int skinClaimId) {
        Build([](engine::scene::Object* canvas) {
            game::progression::ShopPrefabs::SkinClaim(canvas);
            game::progression::ShopPrefabs::SkinWatchs(canvas);
            game::ui::LoopPrefabs::Win(canvas);
        });
        // A course to load, or the manager would send the player back to the menu mid-test.
        engine::scene::Templates::Register(game::frame::GameManager::MapName(),
                                           [] { return engine::scene::World::Get().CreateObject("Course"); });
        game::frame::GameManager* manager = nullptr;
        {
            engine::scene::World::BuildScope scope(world());
            manager = world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
        }
        manager->SkinClaimId = skinClaimId;
        return manager;
    }
};

}  // namespace testing_support
