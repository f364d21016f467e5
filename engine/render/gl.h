/*
 * Declares a global function pointer for each OpenGL call named in two lists, one required and one
 * optional. The same lists are expanded again where the pointers are defined and where Load fills
 * them, so declaration, definition and loading cannot drift apart. Every pointer is null until
 * Load runs, so Load has to succeed before code calls through this namespace. After that a call
 * such as gl::BindBuffer(...) reads like a plain function but goes through the pointer.
 */
#pragma once
// OpenGL entry points, loaded at run time through the platform's loader so the same code
// runs on a desktop GL 3.3 core context and on OpenGL ES 3.0. Only ES 3.0 functions appear.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine::render::gl {

// Each entry pairs a pointer type from the GLES header with the call's name minus its gl prefix.
// Load puts the prefix back to build the string it looks up: ActiveTexture is requested as
// "glActiveTexture", so a misspelt name still compiles and only fails at run time. An entry here
// is mandatory, since one null result makes Load return false; a call that some contexts lack
// belongs in the optional list instead. The order matters only for which missing name is reported
// first. Every line but the last needs its trailing backslash.
#define ZARN_GL_FUNCTIONS(X)                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBEGINQUERYPROC, BeginQuery)                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLCLEARPROC, Clear)                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                           \
    X(PFNGLCLEARSTENCILPROC, ClearStencil)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLCULLFACEPROC, CullFace)                               \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLDELETEQUERIESPROC, DeleteQueries)                     \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, DepthMask)                             \
    X(PFNGLDISABLEPROC, Disable)                                 \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                           \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
    X(PFNGLENABLEPROC, Enable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLENDQUERYPROC, EndQuery)                               \
    X(PFNGLFINISHPROC, Finish)                                   \
    X(PFNGLFLUSHPROC, Flush)                                     \
    X(PFNGLFRONTFACEPROC, FrontFace)                             \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLGENQUERIESPROC, GenQueries)                           \
    X(PFNGLGENTEXTURESPROC, GenTextures)                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                   \
    X(PFNGLGETERRORPROC, GetError)                               \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETQUERYOBJECTUIVPROC, GetQueryObjectuiv)             \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSTRINGPROC, GetString)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                           \
    X(PFNGLSCISSORPROC, Scissor)                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLSTENCILFUNCPROC, StencilFunc)                         \
    X(PFNGLSTENCILMASKPROC, StencilMask)                         \
    X(PFNGLSTENCILOPPROC, StencilOp)                             \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                     \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)               \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)     \
    X(PFNGLVIEWPORTPROC, Viewport)

// Entry points a context may lack (desktop GL before 4.1 need not have them): null there, and
// what uses them does without.
#define ZARN_GL_OPTIONAL_FUNCTIONS(X) X(PFNGLCLEARDEPTHFPROC, ClearDepthf)

// The semicolon sits inside the macro because the list puts no separator between its entries. The
// Viewport entry, for example, becomes extern PFNGLVIEWPORTPROC Viewport; and the one definition
// behind it starts out as nullptr.
#define ZARN_GL_DECLARE(type, name) extern type name;
ZARN_GL_FUNCTIONS(ZARN_GL_DECLARE)
ZARN_GL_OPTIONAL_FUNCTIONS(ZARN_GL_DECLARE)
#undef ZARN_GL_DECLARE

using ProcLoader = void* (*)(const char* name);

// Loads every entry point; false (naming the first missing one) when the context lacks one.
bool Load(ProcLoader loader, const char** missing);
// True once a Load has found every required entry point; optional ones may still be null, so test
// those pointers themselves. Destructors such as ModelDrawer's ask this first, because deleting GL
// objects through null pointers would crash when GL was never loaded. It says nothing about
// whether a context is current.
bool Loaded();

}  // namespace engine::render::gl
