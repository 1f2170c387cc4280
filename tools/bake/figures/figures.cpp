/*
 * Registers the pictures of the characters with the catalogue as named frames, each with a
 * callback that draws it. The mouth sheets come first and depend on no character; then each
 * character gets a Figure, from which FigureSheet fills its own sheet and one portrait goes to the
 * selection sheet. Legs, bodies, irises, mouths and portraits have fixed canvases, while backs,
 * fronts, eyes and lids are measured from their drawing. The callbacks share ownership of the
 * Figure, so it outlives the loop that made it.
 */
#include "bake/figures/figures.h"

#include <algorithm>
#include <memory>

#include "bake/core/raster.h"
#include "bake/figures/figure.h"
#include "bake/figures/mouth_poses.h"
#include "bake/figures/mouths.h"

namespace bw::bake {
namespace {

using namespace figures;

using SharedFigure = std::shared_ptr<const Figure>;

constexpr Canvas kLegCanvas = centred(16, 42);
constexpr Canvas kMouthCanvas = centred(120, 140);
constexpr Canvas kPortraitCanvas{.width = 320, .height = 280, .originX = 160, .originY = 179};  // Ends at the soles.

// The smallest canvas that holds a drawing and has the origin at its anchor: in the middle, or at the bottom. A larger
// one would let the character catch touches meant for its neighbours.
Canvas canvasAround(const Markup& drawing, bool originAtBottom) {
  // The drawing is measured on a square that reaches 200 pixels from the origin each way; whatever
  // lies beyond is not counted.
  constexpr int kReach = 200;
  const Raster raster = rasterise(svgDocument(centred(2 * kReach, 2 * kReach), drawing));
  int across = 0;
  int down = 0;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      // Fully transparent pixels do not count. The largest distance on either side sets both,
      // which keeps the origin in the middle.
      if (raster.at(x, y) == 0) continue;
      across = std::max(across, std::abs(x - kReach));
      down = std::max(down, std::abs(y - kReach));
    }
  }
  // With a margin of 2 pixels: a drawing that reaches 30 across and 50 down gets a canvas of 64 by
  // 104. An empty one still gets 4 by 4.
  Canvas canvas = centred(2 * (across + 2), 2 * (down + 2));
  // Halving the height but not originY leaves the origin on the bottom edge: 104 becomes 52, with
  // the origin at 52. What hangs below the origin is cut off.
  if (originAtBottom) canvas.height /= 2;
  return canvas;
}

// Fills the sheet of one character.
class FigureSheet {
 public:
  // config_ is taken from figure_ and not from the parameter, which has been moved from by then.
  // It refers into the Figure, so figure_ must stay declared before it.
  FigureSheet(Catalogue& catalogue, Sheet& sheet, SharedFigure figure)
      : catalogue_(catalogue), sheet_(sheet), figure_(std::move(figure)), config_(figure_->config()) {}

  void addBody() {
    const FigureStyle& style = figure_->style();
    // The leg is drawn at its place on the character, so it is moved back by that place to lie
    // around the origin of its canvas.
    const Point leg = toPoint(config_.layout.leftLeg);
    sheet_
        .frame(config_.legPicture(), kLegCanvas, [figure = figure_, leg] { return figure->leftLeg().moved(leg * -1); })
        .frame(config_.body.oval, style.ovalCanvas, [figure = figure_] { return figure->ovalBody(); })
        .frame(config_.body.round, style.roundCanvas, [figure = figure_] { return figure->roundBody(); });
  }

  void addBack() {
    const BackLayout& place = config_.layout.back;
    addPiece(
        config_.backPictures(), {place.x, place.y}, [](const Figure& figure, Moment now) { return figure.back(now); },
        place.anchorY == 1);
  }

  void addFront() {
    if (!config_.front) return;
    const BodyPictures names = config_.frontPictures();
    const FrontLayout& place = config_.layout.front;
    addPiece({names.oval}, {place.oval.x, place.oval.y},
             [](const Figure& figure, Moment) { return figure.ovalFront(); });
    addPiece({names.round}, {place.round.x, place.round.y},
             [](const Figure& figure, Moment) { return figure.roundFront(); });
  }

  void addEyes() {
    for (const auto& entry : config_.eyes) {
      const EyeExpression expression = entry.first;
      addPiece(config_.eyePictures(expression), config_.layout.eyes.during(expression),
               [expression](const Figure& figure, Moment now) { return figure.eyes(expression, now); });
    }
    for (const auto& entry : config_.eyelids) {
      const EyeExpression expression = entry.first;
      addPiece(config_.lidPictures(expression), config_.layout.eyelids.during(expression),
               [expression](const Figure& figure, Moment now) { return figure.lids(expression, now); });
    }
    // Characters whose irises have no places get no iris picture.
    if (config_.irisPlaces().empty()) return;
    sheet_.frame(config_.irisPicture(), figure_->style().irisCanvas, [figure = figure_] { return figure->iris(); });
  }

 private:
  // Cuts a piece out so that the game, showing it at `placement`, puts it back exactly where it was drawn.
  void addPiece(const std::vector<std::string>& names, Placement placement,
                const std::function<Svg(const Figure&, Moment)>& draw, bool anchoredAtBottom = false) {
    // The number of names decides how many moments of the movement are drawn, one for each name.
    const int count = static_cast<int>(names.size());
    for (int index = 0; index < count; ++index) {
      // Everything is captured by value, because the loop variables and this FigureSheet may be
      // gone when the callback runs.
      const auto document = [figure = figure_, draw, placement, anchoredAtBottom, now = momentOf(index, count)] {
        // The reverse of showing a piece, which scales and then moves. With x 10 and scale 0.5, a
        // point at 14 is stored at (14 - 10) / 0.5 = 8, and 8 * 0.5 + 10 is 14 again. A scale must
        // not be 0.
        const Svg piece =
            draw(*figure, now).moved(-placement.x, -placement.y).scaled(1 / placement.xScale, 1 / placement.yScale);
        return svgDocument(canvasAround(piece, anchoredAtBottom), piece);
      };
      sheet_.frame(names[index], {catalogue_.stamp(), document});
    }
  }

  Catalogue& catalogue_;
  Sheet& sheet_;
  SharedFigure figure_;
  const CharacterConfig& config_;
};

// A module name such as "a.b" becomes the path "a/b".
std::string sheetPath(std::string module) {
  std::ranges::replace(module, '.', '/');
  return module;
}

void addMouthSheet(Catalogue& catalogue, int index) {
  Sheet& sheet = catalogue.sheet(sheetPath(mouthSheetModule(index)));
  for (const auto& entry : defaultMouthExpressions()) {
    const MouthSequence expression = entry.first;
    // Pictures are numbered from 1, as mouthPose expects.
    for (int number = 1; number <= pictureCount(expression); ++number) {
      sheet.frame(mouthPicture(index, expression, number), kMouthCanvas,
                  [=] { return drawMouth(index, expression, number); });
    }
  }
}

}  // namespace

void addFigures(Catalogue& catalogue) {
  for (int index = 1; index <= kMouthSheetCount; ++index) addMouthSheet(catalogue, index);

  Sheet& selection = catalogue.sheet("navigation/myImages/navCharacters/char_selection");
  for (const auto& [id, setup] : characterSetup()) {
    // The Figure keeps its own copy of the config, so a temporary will do here.
    const auto figure = std::make_shared<const Figure>(catalogue, CharacterConfig(id, setup));
    FigureSheet sheet(catalogue, catalogue.sheet(sheetPath(figure->config().sheetModule())), figure);
    sheet.addBody();
    sheet.addBack();
    sheet.addFront();
    sheet.addEyes();
    selection.frame("char" + toString(id), kPortraitCanvas, [figure] { return figure->portrait(); });
  }
}

}  // namespace bw::bake
