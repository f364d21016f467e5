#pragma once

namespace content::scenes {

// Connects the scene flow's call slots to the subsystems that answer them. Called once at
// start-up, before the first scene.
void InstallGameHooks();

}  // namespace content::scenes
