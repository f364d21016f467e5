/*
 * Turns shader bodies into linked GL programs and tracks which of them are alive. BuildProgram
 * puts the version line before both bodies, compiles each through Compile, links them and appends
 * the program to the list in Live, which ReleaseProgram removes it from and LivePrograms hands
 * out. A failed compile or link deletes what was created so far and returns 0, so only linked
 * programs enter the list.
 */
#include "engine/render/shader.h"

namespace engine::render {

const char* ShaderVersionLine(GlApi api) {
    return api == GlApi::Es30 ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

namespace {
GLuint Compile(GLenum kind, const std::string& source, std::string* error) {
    GLuint shader = gl::CreateShader(kind);
    const char* text = source.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = log;
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

namespace {
std::vector<GLuint>& Live() {
    static std::vector<GLuint> live;
    return live;
}
}  // namespace

GLuint BuildProgram(GlApi api, std::string_view vertexBody, std::string_view fragmentBody,
                    std::string* error) {
    // GLSL wants #version ahead of other code, so it leads the string and the bodies must not
    // bring their own.
    const std::string version = ShaderVersionLine(api);
    GLuint vs = Compile(GL_VERTEX_SHADER, version + std::string(vertexBody), error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, version + std::string(fragmentBody), error);
    if (!fs) {
        gl::DeleteShader(vs);
        return 0;
    }
    GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vs);
    gl::AttachShader(program, fs);
    gl::LinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted, so the
    // failure path below need not handle it.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetProgramInfoLog(program, sizeof log, nullptr, log);
        if (error) *error = log;
        gl::DeleteProgram(program);
        return 0;
    }
    Live().push_back(program);
    return program;
}

void ReleaseProgram(GLuint program) {
    if (!program) return;
    // Erasing keeps the build order of the rest.
    std::erase(Live(), program);
    gl::DeleteProgram(program);
}

const std::vector<GLuint>& LivePrograms() {
    return Live();
}

}  // namespace engine::render
