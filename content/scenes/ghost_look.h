#pragma once
#include "engine/render/material.h"

namespace content::scenes {

// The figure of the best run wears a skin see-through, cooled to a pale blue; a fresh
// material, so the skin's own stays as it is.
engine::render::MaterialPtr GhostLook(int skin);

}  // namespace content::scenes
