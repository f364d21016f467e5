#pragma once

namespace content::scenes {

// Wires the skins and pets screens to the menu's buttons and the course end.
void InstallShopHooks();

}  // namespace content::scenes
