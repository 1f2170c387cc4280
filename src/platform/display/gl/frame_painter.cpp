/*
 * Walks the stage and turns each shown node into triangles in pixels, handed to a batcher. The
 * walk keeps a current state of transform, alpha, clip region, masks and target; groups change it
 * for their children and a Scope puts it back. Nodes call back into the method for their kind,
 * which fills the shared triangle buffer and ends in submit(). Nodes marked to draw on top are set
 * aside with their state and painted after the rest. A translucent group drawn as one goes to a
 * texture first, which is then faded as a whole.
 */
#include "platform/display/gl/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/emitter.h"
#include "platform/display/gl/texture.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/letterbox.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/surface.h"
#include "platform/display/text.h"
#include "platform/runtime.h"

namespace bw::gl {
namespace {

// Beyond this many texels to a pixel the plain filter starts to skip some.
constexpr double kMostTexelsPerPixel = 2.05;

// False for a transform that is squashed flat or holds something that is not a number.
bool isDrawable(const Affine& t) {
  // `isnormal` refuses a determinant of zero as well as NaN and infinity, so the transforms let
  // through can be inverted.
  return std::isnormal(t.a * t.d - t.b * t.c) && std::isfinite(t.tx + t.ty);
}

bool isShrunk(const Texture& texture, const Quad& quad) {
  const Vec2 scale = scaleOf(quad.toPixels);
  // A picture 400 texels wide over 100 pixels passes the 205 limit, while one of 200 does not.
  // Both directions must pass it.
  return quad.uv.width() * texture.width() > kMostTexelsPerPixel * quad.rectangle.width() * scale.x &&
         quad.uv.height() * texture.height() > kMostTexelsPerPixel * quad.rectangle.height() * scale.y;
}

std::array<float, 6> rowsOf(const Affine& t) {
  // Each row is multiplied by (x, y, 1), hence the order a, c, tx and then b, d, ty.
  return {static_cast<float>(t.a), static_cast<float>(t.c), static_cast<float>(t.tx),
          static_cast<float>(t.b), static_cast<float>(t.d), static_cast<float>(t.ty)};
}

// Takes a rectangle of this size at the origin to the unit square.
Affine toUnitSquare(Size size) {
  return {.a = 1 / size.width, .d = 1 / size.height};
}

}  // namespace

// Puts the painter's state back as it was.
class FramePainter::Scope {
 public:
  // Where the state is pointed at a local region, declare the Scope after that region: it is then
  // destroyed first, and the state never points at a region that is gone.
  explicit Scope(State& state) : state_(state), saved_(state) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { state_ = std::move(saved_); }

 private:
  State& state_;
  State saved_;
};

FramePainter::FramePainter(PaintKit& kit, Runtime& runtime, int width, int height, double blend)
    : kit_(kit),
      runtime_(runtime),
      width_(width),
      height_(height),
      blend_(blend),
      contentToPixels_(contentToWindow(runtime.screen(), {1.0 * width, 1.0 * height})) {}

int FramePainter::paint(Batcher& screen, FrameRecord& record) {
  screen_ = &screen;
  record_ = &record;
  const Region visible(contentToPixels_.apply(runtime_.screen().visibleArea()));
  state_ = {.toPixels = contentToPixels_,
            .region = &visible,
            .target = &screen,
            .isDrawnBetweenTicks = runtime_.stage().isDrawnBetweenTicks};
  paintChildren(runtime_.stage());
  // By index: such a node may have more of them below it.
  for (size_t i = 0; i < onTop_.size(); ++i) {
    // Copied, because painting the node may append to the list and move its storage.
    const auto [node, place] = onTop_[i];
    // Of the saved state just the transform, alpha and tick flag are used. Its region may have
    // belonged to a call that has returned, so the node is clipped to the visible area alone, free
    // of the containers and masks around it.
    state_ = {.toPixels = place.toPixels,
              .alpha = place.alpha,
              .region = &visible,
              .target = &screen,
              .node = node,
              .isDrawnBetweenTicks = place.isDrawnBetweenTicks};
    node->paint(*this);
  }
  // Drops the pointer to `visible`, which ends with this call.
  state_ = {};
  return drawCalls_;
}

void FramePainter::paintChildren(const Group& group) {
  const Scope scope(state_);
  // Kept apart because each child overwrites the state: its values must be built on the parent's,
  // not on those of the sibling before it.
  const Affine toPixels = state_.toPixels;
  const double alpha = state_.alpha;
  const bool isDrawnBetweenTicks = state_.isDrawnBetweenTicks;
  for (int index = 0; index < group.numChildren(); ++index) {
    const Node& child = group.child(index);
    if (!child.isShown()) continue;
    const PoseHistory::Placement placement = kit_.poses.placement(child, blend_);
    state_.toPixels = toPixels * placement.transform;
    state_.alpha = alpha * std::min(placement.alpha, 1.0);
    state_.node = &child;
    state_.isDrawnBetweenTicks = isDrawnBetweenTicks || child.isDrawnBetweenTicks;
    if (!isDrawable(state_.toPixels)) continue;
    if (child.drawsOnTop) {
      onTop_.emplace_back(&child, state_);
    } else {
      child.paint(*this);
    }
  }
}

void FramePainter::group(const Group& group) {
  // At full alpha the children look the same drawn one by one, so the layer is spared.
  group.drawnAsOne&& state_.alpha < 1 ? paintAsOne(group) : paintGroup(group);
}

void FramePainter::paintGroup(const Group& group) {
  group.mask.picture ? paintMasked(group) : paintChildren(group);
}

void FramePainter::paintMasked(const Group& group) {
  const Picture& picture = *group.mask.picture;
  const Affine maskToPixels = state_.toPixels * group.mask.transform();
  // Nothing shows outside the mask's picture, so its rectangle also clips. That clip remains even
  // when the chain is too long for another mask to be added.
  const Region region = state_.region->within(Bounds::centred(picture.size), maskToPixels);
  const std::optional<Affine> pixelsToMask = maskToPixels.inverse();
  if (region.isEmpty() || !pixelsToMask || picture.file.empty()) return;

  const Scope scope(state_);
  state_.region = &region;
  const int length = state_.masks ? state_.masks->length + 1 : 1;
  if (length <= Pipeline::kMaxMasks) {
    // Read from the right: pixels to the mask's centred coordinates, to a unit square around the
    // origin, to texture coordinates. In a 200 by 100 mask the corner (-100, 50) becomes (-0.5,
    // 0.5) and then (0, 1).
    const Affine toUv = Affine::translation({0.5, 0.5}) * toUnitSquare(picture.size) * *pixelsToMask;
    state_.masks =
        std::make_shared<MaskChain>(MaskChain{kit_.textures.of(picture), rowsOf(toUv), state_.masks, length});
  }
  paintChildren(group);
}

void FramePainter::container(const Container& container) {
  const Region region = state_.region->within(Bounds::centred(container.size()), state_.toPixels);
  if (region.isEmpty()) return;
  const Scope scope(state_);
  state_.region = &region;
  group(container);
}

void FramePainter::snapshot(const Snapshot& snapshot) {
  container(snapshot);
}

void FramePainter::paintAsOne(const Group& group) {
  // The group is first painted into a batcher of its own, which shows whether anything in it
  // overlaps before a texture is asked for.
  Batcher content(width_, height_);
  const std::size_t onTop = onTop_.size();
  {
    const Scope scope(state_);
    // Alpha and masks are left out here because they are applied when the layer itself is
    // submitted; otherwise they would count twice.
    state_.alpha = 1;
    state_.masks = nullptr;
    state_.target = &content;
    paintGroup(group);
  }
  // What draws on top stays out of the picture, and is as translucent as the whole.
  for (std::size_t i = onTop; i < onTop_.size(); ++i) onTop_[i].second.alpha *= state_.alpha;
  if (content.covered().empty()) return;
  // Where nothing overlaps, the whole is as translucent as each of its parts, and a layer of its own would only cost
  // the time of drawing it.
  if (!content.hasOverlaps()) {
    // Painting the group again sets its on-top nodes aside again, so those of the first pass must
    // go or they would be drawn twice.
    onTop_.resize(onTop);
    return paintGroup(group);
  }

  std::shared_ptr<Texture> layer = kit_.textures.layer(width_, height_);
  // The layer is filled right away, before the batches of the target that will show it are drawn.
  drawCalls_ += kit_.pipeline.drawToTexture(content, *layer);
  layer->markDrawn();
  // Only where the layer holds something: elsewhere it is clear, and a software rasteriser pays for every pixel.
  const Affine pixelsToUv = toUnitSquare({1.0 * width_, 1.0 * height_});
  const Tint tint = tintOf({}, state_.alpha, BlendMode::normal);
  // The boxes do not overlap, so no pixel of the faded layer is laid on twice. They are in pixels
  // already and need no transform.
  for (const PixelBox& box : content.coveredBoxes()) {
    const Bounds pixels{1.0 * box.left, 1.0 * box.top, 1.0 * box.right, 1.0 * box.bottom};
    addQuad(triangles_, {.rectangle = pixels, .uv = pixelsToUv.apply(pixels), .tint = tint});
  }
  submit(std::move(layer));
}

void FramePainter::shape(const Shape& shape) {
  // The margin allows for a stroke that reaches beyond the shape's size.
  if (!canSee(Bounds::centred(shape.size()), shape.strokeWidth)) return;
  addShape(triangles_, shape, state_.toPixels, state_.alpha);
  submit(nullptr);
}

void FramePainter::image(const Image& image) {
  paintPicture(image.picture(), quadOf(image), image.waveAmplitude);
}

void FramePainter::sprite(const Sprite& sprite) {
  const SheetFrame* frame = sprite.shownFrame();
  const Picture& picture = sprite.shownSheet().picture();
  if (!frame || picture.file.empty() || frame->sourceSize.width <= 0 || frame->sourceSize.height <= 0) return;

  // Places a trimmed frame where it lay in its untrimmed picture. For a 100 by 100 source, a part
  // 50 wide kept from x = 10 and a sprite 200 wide, the quad runs from (0.1 - 0.5) * 200 = -80 to
  // (0.6 - 0.5) * 200 = 20.
  const Affine untrimmedToLocal = Affine{.a = sprite.size().width, .d = sprite.size().height} *
                                  Affine::translation({-0.5, -0.5}) * toUnitSquare(frame->sourceSize);
  const Vec2 keptEnd = frame->source + Vec2{frame->rectangle.width(), frame->rectangle.height()};
  Quad quad = quadOf(sprite);
  quad.rectangle = untrimmedToLocal.apply(Bounds{frame->source.x, frame->source.y, keptEnd.x, keptEnd.y});
  quad.uv = toUnitSquare(picture.size).apply(frame->rectangle);
  paintPicture(picture, quad, sprite.waveAmplitude);
}

void FramePainter::paintPicture(const Picture& picture, const Quad& quad, double waveAmplitude) {
  if (picture.file.empty() || !canSee(quad.rectangle, waveAmplitude)) return;
  if (waveAmplitude <= 0) return submitQuad(kit_.textures.of(picture), quad);
  // The wave is taken at the moment between ticks that the poses are blended for, so it moves as
  // smoothly as they do.
  addWavingQuad(triangles_, quad, waveAmplitude, runtime_.now() - kTick * (1 - blend_));
  submit(kit_.textures.of(picture));
}

void FramePainter::text(const Text& text) {
  const Bounds box = Bounds::centred(text.size());
  if (!canSee(box, text.fontSize())) return;
  const Vec2 scale = scaleOf(state_.toPixels);
  // A tint would darken colour glyphs too, so such a text is drawn in its own colour and only faded.
  const bool inOwnColours = text.layout()->hasColourGlyphs();
  const Color ink{text.fill.r, text.fill.g, text.fill.b};
  // Lettered for the larger of the two scales, so that a text stretched in one direction keeps its
  // detail there.
  TextAtlas::Lettering lettering =
      kit_.texts.lettering(text.layout(), std::max(scale.x, scale.y), inOwnColours ? ink : Color{});
  if (!lettering.texture) return;

  Quad quad = quadOf(text);
  if (inOwnColours) quad.tint = tintOf({.a = text.fill.a}, state_.alpha, text.blendMode);
  quad.rectangle = lettering.rectangle;
  quad.uv = lettering.uv;
  // The lettering's rectangle is measured from the top left of the text's box, while the node's
  // origin is its centre.
  quad.toPixels = quad.toPixels * Affine::translation({box.xMin, box.yMin});
  // Between two pixels the filter would blur the letters.
  if (isUpright(quad.toPixels) && std::abs(scale.x / lettering.pixelsPerUnit - 1) < 1e-5) {
    quad.toPixels.tx = std::round(quad.toPixels.tx);
    quad.toPixels.ty = std::round(quad.toPixels.ty);
  }
  addQuad(triangles_, quad);
  submit(std::move(lettering.texture), false, Piece::quad);
}

void FramePainter::emitter(const Emitter& emitter) {
  for (int index = 0; index < emitter.particleCount(); ++index) {
    const Emitter::Look look = emitter.look(index, blend_);
    // In world space the group's present transform is passed over for the one the particle was
    // born under, so moving the group leaves it in place.
    const Affine toPixels =
        emitter.space() == ParticleSpace::world ? contentToPixels_ * look.toContentAtBirth : state_.toPixels;
    addQuad(triangles_, {.rectangle = Bounds::centred({look.size, look.size}),
                         .toPixels = toPixels * Affine::of(look.position, look.rotation, 1, 1),
                         .tint = tintOf(look.color, state_.alpha, emitter.blendMode())});
  }
  state_.region->clip(triangles_);
  if (triangles_.empty()) return;

  std::shared_ptr<Texture> texture = emitter.picture() ? kit_.textures.of(*emitter.picture()) : kit_.textures.softDot();
  // Most particles are drawn far smaller than their picture.
  if (texture) submit(std::move(texture), true);
  // Needed when there was no texture: triangles left in the shared buffer would turn up in the
  // next piece.
  triangles_.clear();
}

void FramePainter::surface(const Surface& surface) {
  if (!canSee(Bounds::centred(surface.size()))) return;
  if (std::shared_ptr<Texture> texture = Textures::of(surface)) submitQuad(std::move(texture), quadOf(surface));
}

Quad FramePainter::quadOf(const Drawable& node) const {
  return {.rectangle = Bounds::centred(node.size()),
          .toPixels = state_.toPixels,
          .tint = tintOf(node.fill, state_.alpha, node.blendMode)};
}

bool FramePainter::canSee(const Bounds& local, double margin) const {
  // The margin is in the node's own units and so grows with its scale.
  const Bounds wider{local.xMin - margin, local.yMin - margin, local.xMax + margin, local.yMax + margin};
  return state_.region->overlaps(state_.toPixels.apply(wider));
}

void FramePainter::submitQuad(std::shared_ptr<Texture> texture, const Quad& quad) {
  // Worked out before the texture is moved away below.
  const bool shrunk = isShrunk(*texture, quad);
  addQuad(triangles_, quad);
  submit(std::move(texture), shrunk, Piece::quad);
}

void FramePainter::submit(std::shared_ptr<Texture> texture, bool shrunk, Piece piece) {
  // Clipping comes first, so that the frame record and the batch both see just what will show.
  state_.region->clip(triangles_);
  const Material material{std::move(texture), shrunk, state_.masks};
  // Pieces bound for a layer are not recorded; the layer's own quads are, under the group's node,
  // once they reach the screen.
  if (state_.target == screen_)
    record_->add(state_.node, material, triangles_, screen_->enclose(triangles_), state_.isDrawnBetweenTicks);
  state_.target->add(material, triangles_, piece == Piece::quad);
  triangles_.clear();
}

}  // namespace bw::gl
