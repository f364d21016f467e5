#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl.h"

namespace engine::render {

// The version line each API needs; shader bodies are written once in the ES 3.0 subset.
enum class GlApi { DesktopCore33, Es30 };
const char* ShaderVersionLine(GlApi api);

// Compiles and links a program; 0 with the compiler's message in `error` on failure.
GLuint BuildProgram(GlApi api, std::string_view vertexBody, std::string_view fragmentBody,
                    std::string* error);
// Deletes a program BuildProgram made (0 is ignored).
void ReleaseProgram(GLuint program);
// Every program built and not yet released, in the order they were built: what a warm-up must
// cover, found without a list that a new program could be left out of.
const std::vector<GLuint>& LivePrograms();

inline void SetUniform3(GLint location, const glm::vec3& v) {
    gl::Uniform3f(location, v.x, v.y, v.z);
}

}  // namespace engine::render
