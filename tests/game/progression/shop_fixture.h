#pragma once
#include <string>

#include "content/scenes/shop_hooks_setup.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_models.h"
#include "game/frame/zarn_save.h"
#include "game/progression/shop_prefabs.h"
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
        content::scenes::InstallShopHooks();
        // Sound off: the manager logs each sound event it refuses, which the tests count.
        game::sound::SoundSettings::SetSound(false);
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
