#pragma once

namespace content::scenes {

// Wires the course-end, pause, settings and rating screens to the ads, the analytics and the
// player (their LoopSeams), where those parts exist.
void InstallLoopHooks();

}  // namespace content::scenes
