#pragma once
#include <string>

namespace engine::scene {
class World;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace content::scenes {

// What the splash and the loading screens share: a sky with a chain of floating blocks
// climbing away, and over it the game's emblem and name, a progress bar and a line of text.
struct TitleCard {
    engine::ui::Image* bar = nullptr;  // fill 0..1
    engine::ui::Text* line = nullptr;  // under the bar
};
TitleCard BuildTitleCard(engine::scene::World& world, const std::string& line);

// One of the tips the loading screen shows, picked by the game's seeded randomness.
const std::string& LoadingTip();

}  // namespace content::scenes
