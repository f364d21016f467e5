/*
 * Feeds the engine's built-in shader sources to the external glslangValidator program and expects
 * each to be accepted. Each source is written to a temporary file behind the OpenGL ES 3.0 version
 * line, checked through the shell, and the tool's output is read back so that a failure shows the
 * compiler's own messages.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "tests/support/engine_fixture.h"

namespace {

// Each shader must compile as OpenGL ES 3.0, the way phones will see it.
TEST(Shaders, ValidateAsOpenGlEs30) {
    testing_support::TempDir dir;
    const std::string version = engine::render::ShaderVersionLine(engine::render::GlApi::Es30);
    using engine::render::shaders::kLit;
    using engine::render::shaders::kSprite;
    // The define goes ahead of the lit fragment source, and the version line is written ahead of
    // both, because GLSL wants #version before any other code.
    const std::string seeThrough =
        std::string(engine::render::shaders::kSeeThroughDefine) + std::string(kLit.fragment);
    const std::vector<std::tuple<std::string, std::string, std::string>> shaders = {
        {"lit", "vert", std::string(kLit.vertex)},
        {"lit", "frag", std::string(kLit.fragment)},
        {"see_through", "frag", seeThrough},
        {"model", "vert", std::string(engine::render::shaders::kModel.vertex)},
        {"sprite", "vert", std::string(kSprite.vertex)},
        {"sprite", "frag", std::string(kSprite.fragment)},
        {"dome", "vert", std::string(engine::render::shaders::kDome.vertex)},
        {"dome", "frag", std::string(engine::render::shaders::kDome.fragment)},
        {"ui", "vert", std::string(engine::render::shaders::kUi.vertex)},
        {"ui", "frag", std::string(engine::render::shaders::kUi.fragment)},
        {"ui_text", "frag", std::string(engine::render::shaders::kUiText.fragment)},
        {"world_text", "vert", std::string(engine::render::shaders::kWorldText.vertex)},
        {"world_text", "frag", std::string(engine::render::shaders::kWorldText.fragment)},
    };
    for (const auto& [name, stage, body] : shaders) {
        // The validator takes the shader stage from the file extension, so "lit" and "vert" must
        // become lit.vert.
        const auto path = dir.path() / (name + "." + stage);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the validator opens it.
        std::ofstream(path) << version << body;
        const auto log = dir.path() / "log.txt";
        const std::string command = "glslangValidator " + path.string() + " > " + log.string() + " 2>&1";
        const int rc = std::system(command.c_str());
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rc, 0) << name << "." << stage << ":\n" << output;
    }
}

}  // namespace
