/*
 * Defines the GL function pointers from the two lists and fills them by name through the caller's
 * loader; a missing required one stops the load, while a missing optional one is just left null.
 */
#include "engine/render/gl.h"

namespace engine::render::gl {

#define ZARN_GL_DEFINE(type, name) type name = nullptr;
ZARN_GL_FUNCTIONS(ZARN_GL_DEFINE)
ZARN_GL_OPTIONAL_FUNCTIONS(ZARN_GL_DEFINE)
#undef ZARN_GL_DEFINE

namespace {
bool gLoaded = false;
}

// Pointers filled before a failure stay set, but gLoaded is not reached.
bool Load(ProcLoader loader, const char** missing) {
#define ZARN_GL_LOAD(type, name)                       \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        if (missing) *missing = "gl" #name;            \
        return false;                                  \
    }
    ZARN_GL_FUNCTIONS(ZARN_GL_LOAD)
#undef ZARN_GL_LOAD
#define ZARN_GL_LOAD_OPTIONAL(type, name) name = reinterpret_cast<type>(loader("gl" #name));
    ZARN_GL_OPTIONAL_FUNCTIONS(ZARN_GL_LOAD_OPTIONAL)
#undef ZARN_GL_LOAD_OPTIONAL
    gLoaded = true;
    return true;
}

bool Loaded() {
    return gLoaded;
}

}  // namespace engine::render::gl
