/*
 * Draws batches of triangles with OpenGL ES 3 to the window, a canvas or a texture. Each drawing
 * binds its target, uploads the vertices of all batches into one shared buffer and then walks the
 * batches, choosing a program for each material. Programs are linked when first needed and kept by
 * whether there is a picture and by the number of masks. The blending set in the constructor is
 * relied on by every later call, and the OpenGL context must be current throughout, destruction
 * included.
 */
#include "platform/display/gl/pipeline.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/display/gl/texture.h"

namespace bw::gl {
namespace {

// The newline that opens this string ends the prelude's last #define, so it must stay. A mask's uv
// is an affine function of the pixel, so working it out at the corners and interpolating is exact.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 placeAndUv;
layout(location = 1) in vec4 vertexColor;
uniform vec4 toClip;
out vec2 uv;
out vec4 color;
#if MASKS > 0
uniform vec3 maskRows[2 * MASKS];
out vec2 maskUv[MASKS];
#endif

void main() {
  gl_Position = vec4(placeAndUv.xy * toClip.xy + toClip.zw, 0.0, 1.0);
  uv = placeAndUv.zw;
  color = vertexColor;
#if MASKS > 0
  vec3 place = vec3(placeAndUv.xy, 1.0);
  for (int i = 0; i < MASKS; ++i) maskUv[i] = vec2(dot(maskRows[2 * i], place), dot(maskRows[2 * i + 1], place));
#endif
}
)";

// A sampler array takes only constant indices, so the masks are spelled out by APPLY_MASKS.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
#if MASKS > 0
uniform sampler2D masks[MASKS];
in vec2 maskUv[MASKS];
#endif
#define MASK(i) * texture(masks[i], maskUv[i]).g
out vec4 result;

void main() {
  result = color APPLY_MASKS;
#if TEXTURED
  result *= texture(picture, uv);
#endif
}
)";

// Compile errors are not looked at here: a shader that failed makes the program fail to link,
// which link() reports. The deleted shader lives on until its program goes.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// For two masks the prelude ends in `APPLY_MASKS MASK(0) MASK(1)`, which multiplies the colour by
// both masks' green channels. `#version` has to come first in the source.
GLuint link(bool textured, int masks) {
  std::string prelude = "#version 300 es\n#define TEXTURED " + std::to_string(textured ? 1 : 0) + "\n#define MASKS " +
                        std::to_string(masks) + "\n#define APPLY_MASKS";
  for (int i = 0; i < masks; ++i) prelude += " MASK(" + std::to_string(i) + ")";

  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, prelude + kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, prelude + kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) throw std::runtime_error("the graphics driver rejects OpenGL ES 3 shaders");

  // glUniform1i writes to the program in use, which keeps the value, so once is enough. Masks take
  // the units from 1 up, as `picture` stays at the default unit 0.
  glUseProgram(program);
  for (int i = 0; i < masks; ++i) {
    glUniform1i(glGetUniformLocation(program, ("masks[" + std::to_string(i) + "]").c_str()), 1 + i);
  }
  return program;
}

// Units and rows follow the chain from the innermost mask outwards, in the order of the shader's
// arrays. `length` must equal the number of links, since it sets how many rows are read: two of
// three floats for each mask.
void bindMasks(const MaskChain& innermost, int rowsLocation) {
  std::vector<float> rows;
  int unit = 1;
  for (const MaskChain* mask = &innermost; mask != nullptr; mask = mask->outer.get()) {
    mask->texture->bind(unit++);
    rows.insert(rows.end(), mask->fromPixels.begin(), mask->fromPixels.end());
  }
  glUniform3fv(rowsLocation, 2 * innermost.length, rows.data());
}

// The batches lie end to end in their order, which draw() counts on to find each one's first
// vertex.
void upload(const Batcher& batcher) {
  std::vector<Vertex> all;
  for (const Batcher::Batch& batch : batcher.batches()) {
    all.insert(all.end(), batch.triangles.begin(), batch.triangles.end());
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Vertex)), all.data(), GL_STREAM_DRAW);
}

}  // namespace

// The attribute pointers take the buffer that is bound when they are set, so the buffer is bound
// before them.
Pipeline::Pipeline() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenFramebuffers(1, &frameBuffer_);

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  // The first four floats of a vertex, x, y, u and v, are read as one vec4.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset in a pointer's place.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Suits premultiplied colours: 0.25 with an alpha of 0.25 over 0.8 gives 0.25 + 0.8 * 0.75 =
  // 0.85. With an alpha of 0 the colour is simply added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Pipeline::~Pipeline() {
  for (const auto& entry : programs_) glDeleteProgram(entry.second.id);
  glDeleteFramebuffers(1, &frameBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Redraws only the pixels within `boxes`; the others keep what the target held. A canvas must
// measure `width` by `height`, because its own size sets the viewport while these set the scale. A
// batch that reaches several boxes counts once for each.
int Pipeline::drawToScreen(const Batcher& batcher, int width, int height, std::span<const PixelBox> boxes,
                           Texture* canvas) {
  if (canvas) {
    bindTarget(GL_FRAMEBUFFER, *canvas);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
  prepare(batcher);
  // A canvas is drawn as the screen is, whose first row is its bottom, so that it is copied straight.
  const std::array toClip{2.0F / static_cast<float>(width), -2.0F / static_cast<float>(height), -1.0F, 1.0F};
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  int calls = 0;
  for (const PixelBox& box : boxes) {
    // OpenGL measures from the bottom: in a height of 600, a box from 10 to 50 starts at 550 and
    // is 40 high. Clearing heeds the scissor too, so where boxes overlap, the later one starts
    // afresh and nothing is blended twice.
    glScissor(box.left, height - box.bottom, box.right - box.left, box.bottom - box.top);
    glClear(GL_COLOR_BUFFER_BIT);
    calls += draw(batcher, toClip, &box);
  }
  // Left on, the scissor would also cut the clearing in drawToTexture() and the copy in
  // showCanvas().
  glDisable(GL_SCISSOR_TEST);
  if (canvas) canvas->markDrawn();
  return calls;
}

void Pipeline::showCanvas(const Texture& canvas) {
  bindTarget(GL_READ_FRAMEBUFFER, canvas);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, canvas.width(), canvas.height(), 0, 0, canvas.width(), canvas.height(), GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Binds the window for both reading and drawing again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Clears to transparent, so that what is not drawn lets the rest show through when the texture is
// laid over it. No batch may sample `target`, as OpenGL leaves reading from the texture being
// drawn to undefined.
int Pipeline::drawToTexture(const Batcher& batcher, const Texture& target) {
  bindTarget(GL_FRAMEBUFFER, target);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  prepare(batcher);
  // Unlike the screen's, a texture's first row is its top.
  return draw(batcher, {2.0F / static_cast<float>(target.width()), 2.0F / static_cast<float>(target.height()), -1, -1});
}

// One framebuffer object serves all textures, so each call replaces the attachment of the one
// before.
void Pipeline::bindTarget(unsigned framebuffer, const Texture& target) {
  glBindFramebuffer(framebuffer, frameBuffer_);
  glFramebufferTexture2D(framebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
  glViewport(0, 0, target.width(), target.height());
}

void Pipeline::prepare(const Batcher& batcher) {
  glBindVertexArray(vertexArray_);
  // A vertex array does not remember this binding, and upload() writes to whichever buffer is
  // bound.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  upload(batcher);
}

int Pipeline::draw(const Batcher& batcher, const std::array<float, 4>& toClip, const PixelBox* within) {
  GLint first = 0;
  int calls = 0;
  for (const Batcher::Batch& batch : batcher.batches()) {
    const auto count = static_cast<GLsizei>(batch.triangles.size());
    if (!within || within->overlaps(batch.box)) {
      const Material& material = batch.material;
      // The program has to be in use before its uniforms are set. `toClip` is set for each batch
      // because every program holds its own copy, perhaps from another target.
      const Program& program = use(material);
      glUniform4fv(program.toClip, 1, toClip.data());
      if (material.masks) bindMasks(*material.masks, program.maskRows);
      if (material.texture) material.texture->bind(0, material.shrunk);
      glDrawArrays(GL_TRIANGLES, first, count);
      ++calls;
    }
    // Skipped batches count as well: with batches of 6, 12 and 6 vertices, the third starts at 18
    // even if the second is left out.
    first += count;
  }
  return calls;
}

// When linking throws, nothing is stored, so the next use tries again. Without masks `maskRows`
// has no location, and draw() does not set it then.
const Pipeline::Program& Pipeline::use(const Material& material) {
  const std::pair kind{material.texture != nullptr, material.masks ? material.masks->length : 0};
  auto found = programs_.find(kind);
  if (found == programs_.end()) {
    const GLuint id = link(kind.first, kind.second);
    const Program program{id, glGetUniformLocation(id, "toClip"), glGetUniformLocation(id, "maskRows")};
    found = programs_.emplace(kind, program).first;
  }
  glUseProgram(found->second.id);
  return found->second;
}

}  // namespace bw::gl
