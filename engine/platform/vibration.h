#pragma once

namespace engine::platform {

// A short buzz of the handset (a gamepad rumble on desktop); nothing where neither exists.
void Vibrate(int milliseconds = 80);

}  // namespace engine::platform
