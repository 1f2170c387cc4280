#pragma once

#include "platform/display/gl/frame_record.h"
#include "platform/display/gl/mesh.h"
#include "platform/display/gl/pipeline.h"
#include "platform/display/gl/region.h"
#include "platform/display/gl/text_atlas.h"
#include "platform/display/gl/textures.h"
#include "platform/display/painter.h"
#include "platform/display/pose_history.h"

namespace bw::gl {

// What lasts from one frame to the next.
struct PaintKit {
  explicit PaintKit(Log& log) : textures(log) {}

  Pipeline pipeline;
  Textures textures;
  TextAtlas texts;
  PoseHistory poses;
  // Where the back buffer does not keep it, the window's picture, which lasts from frame to frame.
  std::shared_ptr<Texture> canvas;
  // What the window's picture shows.
  FrameRecord shown;
};

// Draws one frame: walks the display list, leaves out what cannot be seen and batches the rest.
class FramePainter final : private Painter {
 public:
  FramePainter(PaintKit& kit, Runtime& runtime, int width, int height, double blend);

  // Fills `screen`, which is of the painter's size, and `record` with what it holds, and draws what lies in texture
  // layers. Returns the number of draw calls that took.
  int paint(Batcher& screen, FrameRecord& record);

 private:
  // What a node inherits from the groups around it.
  struct State {
    Affine toPixels;
    double alpha = 1;
    const Region* region = nullptr;
    std::shared_ptr<const MaskChain> masks;
    Batcher* target = nullptr;
    // The node being drawn.
    const Node* node = nullptr;
    // Whether it or an ancestor is drawn between ticks.
    bool isDrawnBetweenTicks = false;
  };
  class Scope;

  void group(const Group& group) override;
  void container(const Container& container) override;
  void snapshot(const Snapshot& snapshot) override;
  void shape(const Shape& shape) override;
  void image(const Image& image) override;
  void sprite(const Sprite& sprite) override;
  void text(const Text& text) override;
  void emitter(const Emitter& emitter) override;
  void surface(const Surface& surface) override;

  void paintGroup(const Group& group);
  void paintChildren(const Group& group);
  void paintMasked(const Group& group);
  // Into a layer of its own, which is then laid over the rest with the group's alpha.
  void paintAsOne(const Group& group);
  void paintPicture(const Picture& picture, const Quad& quad, double waveAmplitude);
  Quad quadOf(const Drawable& node) const;
  bool canSee(const Bounds& local, double margin = 0) const;
  // A quad never overlaps itself, even when it is clipped.
  enum class Piece { quad, any };

  void submitQuad(std::shared_ptr<Texture> texture, const Quad& quad);
  void submit(std::shared_ptr<Texture> texture, bool shrunk = false, Piece piece = Piece::any);

  PaintKit& kit_;
  Runtime& runtime_;
  int width_;
  int height_;
  double blend_;
  Affine contentToPixels_;
  State state_;
  Batcher* screen_ = nullptr;
  FrameRecord* record_ = nullptr;
  // The piece being built, until submit().
  std::vector<Vertex> triangles_;
  // The nodes that draw on top, held back until the rest is done.
  std::vector<std::pair<const Node*, State>> onTop_;
  int drawCalls_ = 0;
};

}  // namespace bw::gl
