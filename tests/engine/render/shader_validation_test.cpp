#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "tests/support/engine_fixture.h"

namespace {

// Each shader must compile as OpenGL ES 3.0, the way phones will see it.
TEST(Shaders, ValidateAsOpenGlEs30) {
    testing_support::TempDir dir;
    const std::string version = engine::render::ShaderVersionLine(engine::render::GlApi::Es30);
    for (const auto* source : {&engine::render::shaders::kLit, &engine::render::shaders::kSky, &engine::render::shaders::kSprite}) {
        for (const auto& [stage, body] : {std::pair{"vert", source->vertex}, std::pair{"frag", source->fragment}}) {
            const auto path = dir.path() / (std::string(source->name) + "." + stage);
            std::ofstream(path) << version << body;
            const auto log = dir.path() / "log.txt";
            const std::string command = "glslangValidator " + path.string() + " > " + log.string() + " 2>&1";
            const int rc = std::system(command.c_str());
            std::ifstream in(log);
            const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(rc, 0) << source->name << "." << stage << ":\n" << output;
        }
    }
}

}  // namespace
