/*
 * Draws small stages into an offscreen window and reads the pixels back. A test builds nodes and
 * calls draw, which keeps the captured picture in frame, and then asks at or count about it; both
 * see only the last draw, so a change needs another one before it shows. Where the amount of work
 * matters, tests ask paint whether a frame was drawn at all, or read drawnPixels and drawCalls.
 * Places are given in content units, two to a pixel.
 */
#include "platform/display/gl/renderer.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>

#include "platform/display/emitter.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/surface.h"
#include "platform/display/text.h"
#include "platform/scenes/scenes.h"
#include "platform/window/window.h"
#include "support/runtime_fixture.h"

namespace bw {
namespace {

using Rgb = std::array<int, 3>;
using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kGrey{128, 128, 128}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// Three steps of tolerance a channel let a half come out as 127 or 128. The lengths must agree
// too.
MATCHER_P(Is, wanted, "is about " + ::testing::PrintToString(wanted)) {
  return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
}

// Asks for the colours row by row, top row first. A side of 0 gives an empty bitmap and colorAt is
// not called.
Bitmap paint(int width, int height, const std::function<Rgba(int x, int y)>& colorAt) {
  Bitmap bitmap = Bitmap::blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::ranges::copy(colorAt(x, y), bitmap.at(x, y));
  }
  return bitmap;
}

// A base, so that the window outlives the runtime.
struct WithWindow {
  Window window{{.offscreen = PixelSize{1024, 768}}};
};

// A content unit is half a pixel here.
class RendererTest : protected WithWindow, public test::RuntimeTest {
 protected:
  // A failed ASSERT in a helper ends the helper alone; the test that called it goes on.
  void writeAsset(const std::string& name, std::string_view content) {
    ASSERT_TRUE(runtime.files().write(name, Directory::documents, content));
  }
  void writePicture(const std::string& name, const Bitmap& bitmap) {
    writeAsset(name, "");
    ASSERT_TRUE(bitmap.savePng(runtime.files().path(name, Directory::documents)));
  }
  void writePlain(const std::string& name, int side, Rgba color) {
    writePicture(name, paint(side, side, [color](int, int) { return color; }));
  }
  // The default colour is opaque white, and a fill of three numbers is opaque as well.
  static Rect& square(Group& group, Vec2 centre, double side, Color fill = {}) {
    Rect& rect = group.add<Rect>(centre.x, centre.y, side, side);
    rect.fill = fill;
    return rect;
  }

  void draw(double blend = 1) { frame = renderer.capture(blend); }
  // Content units are halved and cut down to whole pixels, with no check of the range: x must lie
  // from 0 to below 2048 and y from 0 to below 1536.
  Rgb at(double x, double y) const {
    const std::uint8_t* pixel = frame.at(static_cast<int>(x / 2), static_cast<int>(y / 2));
    return {pixel[0], pixel[1], pixel[2]};
  }
  // The number of pixels whose red lies in this range.
  int count(int least, int most) const {
    int found = 0;
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) found += frame.rgba[i] >= least && frame.rgba[i] <= most;
    return found;
  }

  // A member of the fixture itself, so it is destroyed before the runtime and the window that it
  // was made with.
  Renderer renderer{window, runtime};
  Bitmap frame;
};

TEST_F(RendererTest, TintsAndBlendsWithoutDarkFringes) {
  // Transparent black beside white would darken the edge if it were filtered before being premultiplied.
  writePicture("half.png", paint(2, 2, [](int x, int) { return x == 0 ? Rgba{255, 255, 255, 255} : Rgba{}; }));
  writePlain("white.png", 4, {255, 255, 255, 255});
  square(stage, {200, 200}, 400);
  // The middle of the picture is half white, half transparent, and over white it must stay white:
  // 0.5 + 0.5. Filtered before premultiplying, it would be a grey of 0.5 at half strength, giving
  // 0.75.
  stage.add<Image>("half.png", 400, 400).setPosition({200, 200});

  square(stage, {800, 200}, 400, {1, 0, 0});
  // Half green over red leaves half of the red when normal, and all of it when added.
  for (const BlendMode blend : {BlendMode::normal, BlendMode::add}) {
    Image& image = stage.add<Image>("white.png", 100, 100);
    image.setPosition({blend == BlendMode::add ? 900.0 : 700.0, 200});
    image.fill = {0, 1, 0};
    image.alpha = 0.5;
    image.blendMode = blend;
  }
  draw();
  EXPECT_THAT(at(200, 200), Is(kWhite));
  EXPECT_THAT(at(700, 200), Is(Rgb{128, 128, 0}));
  EXPECT_THAT(at(900, 200), Is(Rgb{255, 128, 0}));
}

// The window has half the content's resolution, so the reduced sheet is used, and the frame's
// numbers, given for the full sheet, are halved: 50 to 90 across and 5 to 25 down, inside the
// green with five pixels to spare. Blue would betray the full sheet.
TEST_F(RendererTest, PlacesATrimmedFrameOfTheReducedSheet) {
  writePlain("sheet.png", 200, {0, 0, 255, 255});
  writePicture("sheet-x05.png", paint(100, 100, [](int x, int y) {
                 return x >= 45 && y < 30 ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255};
               }));
  writeAsset("sheet.json", R"({"frames": [{"name": "f", "x": 100, "y": 10, "width": 80, "height": 40,
                               "sourceX": 120, "sourceY": 20, "sourceWidth": 200, "sourceHeight": 200}]})");
  Sprite& sprite = stage.add<Sprite>(runtime.pictures().sheet("sheet"), "f");
  sprite.setPosition({500, 500});
  // Unflipped, the source square starts at 400, 400 and the trimmed part covers 520 to 600 across
  // and 420 to 460 down. Flipped about 500 it covers 400 to 480, so the points below lie two units
  // inside or outside its edges.
  sprite.xScale = -1;
  draw();
  EXPECT_THAT(at(402, 422), Is(kGreen));
  EXPECT_THAT(at(478, 458), Is(kGreen));
  for (const Vec2 outside : {Vec2{398, 440}, Vec2{482, 440}, Vec2{440, 418}, Vec2{440, 462}}) {
    EXPECT_THAT(at(outside.x, outside.y), Is(kBlack));
  }
}

TEST_F(RendererTest, NestedMasksMultiplyAndHideAllOutsideThem) {
  writePlain("grey.png", 400, {128, 128, 128, 255});
  writePicture("left.png", paint(200, 200, [](int x, int) {
                 return x < 100 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
               }));
  Group& outer = stage.add();
  outer.setPosition({600, 600});
  outer.setMask("grey.png");
  Group& inner = outer.add();
  inner.setMask("left.png");
  // The whole mask is replaced, so the picture that setMask loaded has to be carried over. Scaled
  // to 300 by 200 and turned a quarter, it covers 650 to 850 across and 450 to 750 down on the
  // screen; the outer mask ends at 800.
  inner.mask = {.picture = inner.mask.picture, .x = 150, .xScale = 1.5, .rotation = 90};
  square(inner, {}, 1000);
  draw();
  EXPECT_THAT(at(700, 470), Is(kGrey)) << "the white half is now the upper one, and 150 high";
  EXPECT_THAT(at(700, 650), Is(kBlack));
  EXPECT_THAT(at(630, 550), Is(kBlack)) << "outside the inner mask";
  EXPECT_THAT(at(820, 550), Is(kBlack)) << "outside the outer mask";
}

TEST_F(RendererTest, ATurnedContainerClipsShapesAndParticles) {
  writePlain("white.png", 4, {255, 255, 255, 255});
  writeAsset("big.json", R"({"picture": "white.png", "burst": 1, "startSize": 2000, "colors": [[0, 1, 0, 1]]})");
  Container& box = stage.add<Container>(Size{400, 400});
  box.setPosition({600, 600});
  // The corners now lie 283 from the centre along the axes. The point 260 to the right is inside,
  // though an unturned box would end at 200; the point 180 across and 180 down is outside, though
  // an unturned box would hold it.
  box.rotation = 45;
  square(box, {}, 2000, {1, 0, 0});
  draw();
  EXPECT_THAT(at(860, 600), Is(kRed));
  EXPECT_THAT(at(780, 780), Is(kBlack));

  // The particle is far larger than the box and comes after the red square, so it hides the red
  // wherever the box lets it through.
  box.add<Emitter>("big.json");
  tick();
  draw();
  EXPECT_THAT(at(860, 600), Is(kGreen));
  EXPECT_THAT(at(780, 780), Is(kBlack));
}

TEST_F(RendererTest, ASnapshotIsTranslucentAsAWhole) {
  for (const double y : {200.0, 900.0}) {
    Snapshot& snapshot = stage.add<Snapshot>(Size{400, 400});
    snapshot.setPosition({300, y});
    snapshot.alpha = 0.5;
    square(snapshot, {0, -100}, 200, {1, 0, 0});
    // In the upper snapshot the white reaches over the red at 380 and past the snapshot's edge at
    // 500. In the lower one it is too small to reach 380, so the red shows there.
    square(snapshot, {200, -100}, y == 200 ? 300 : 20);
    // A view is drawn above the picture, as translucent as the whole.
    Surface& view = snapshot.add<Surface>(Size{100, 100});
    view.setPixels(paint(4, 4, [](int, int) { return Rgba{0, 255, 0, 255}; }));
    view.drawsOnTop = true;
  }
  draw();
  // Made translucent one by one, red and then white would give 0.75, 0.5, 0.5 here; as a whole
  // they give an even half.
  EXPECT_THAT(at(380, 100), Is(kGrey)) << "the red does not show through the white";
  EXPECT_THAT(at(380, 800), Is(Rgb{128, 0, 0}));
  EXPECT_THAT(at(520, 100), Is(kBlack));
  EXPECT_THAT(at(300, 300), Is(kBlack));
  EXPECT_THAT(at(300, 200), Is(Rgb{0, 128, 0}));
}

// The scene that comes in covers the old one evenly: what lies on its backdrop lets no less of the old scene through
// than the backdrop does.
TEST_F(RendererTest, AChangeFadesEachSceneAsAWhole) {
  const auto scene = [](Color backdrop, Color front) {
    // Captures by value, since the colours are parameters of a call that has returned by the time
    // the scene is made.
    return [=](Group& layer) -> Scene& {
      Scene& made = layer.add<Scene>();
      square(made, {1024, 768}, 4000, backdrop);
      square(made, {1024, 768}, 600, front);
      return made;
    };
  };
  runtime.scenes().gotoScene({.name = "old", .make = scene({1, 1, 1}, {1, 1, 1}), .time = 1ms});
  // Lets the first change finish, so that the old scene stands alone before the fade begins.
  wait(100ms);
  runtime.scenes().gotoScene(
      {.name = "new", .make = scene({0, 0, 0}, {0, 0, 0}), .effect = SceneEffect::crossFade, .time = 600ms});
  wait(300ms);
  draw();
  const Rgb around = at(200, 200);
  EXPECT_GT(around[0], 30);
  EXPECT_LT(around[0], 225);
  // Faded one by one, the black square on the black backdrop would cover the old scene twice: half
  // of a half, 64, beside 128 around it.
  EXPECT_THAT(at(1024, 768), Is(around));
}

TEST_F(RendererTest, ShapesHaveSmoothEdgesStrokesAndNoSeams) {
  Circle& disc = stage.add<Circle>(400, 400, 200);
  draw();
  // The radius is 100 pixels. Counting from 128 takes in the edge pixels that are at least half
  // covered, so the sum comes close to the true area.
  EXPECT_NEAR(count(128, 255), 3.1416 * 100 * 100, 100);
  EXPECT_GT(count(20, 235), 400);

  // The stroke lies half inside and half outside the radius: the edge is at 600, so it runs from
  // 590 to 610.
  disc.strokeWidth = 20;
  disc.stroke = {1, 0, 0};
  // Both squares end at 1050.7, inside pixel 525, which the first covers by 0.35 and the second by
  // 0.65. Blended one after the other they would leave it at about 0.77, a grey seam.
  square(stage, {1000.7, 400}, 100);
  square(stage, {1100.7, 400}, 100);
  draw();
  EXPECT_THAT(at(586, 400), Is(kWhite));
  EXPECT_THAT(at(594, 400), Is(kRed));
  EXPECT_THAT(at(606, 400), Is(kRed));
  EXPECT_THAT(at(614, 400), Is(kBlack));
  EXPECT_THAT(at(1050, 400), Is(kWhite));
}

TEST_F(RendererTest, TheWaveMovesWithGameTime) {
  writePlain("white.png", 4, {255, 255, 255, 255});
  Image& fog = stage.add<Image>("white.png", 800, 400);
  fog.setPosition({800, 800});
  fog.waveAmplitude = 200;
  const Bitmap before = renderer.capture();
  // Without a tick between them two captures are alike, so the wave does not follow the real
  // clock.
  EXPECT_TRUE(renderer.capture().rgba == before.rgba);
  wait(300ms);
  EXPECT_FALSE(renderer.capture().rgba == before.rgba);
}

TEST_F(RendererTest, AWiderScreenGetsBars) {
  // The window keeps its 768 rows, so 128 rows stay black above and below the 512 of the screen.
  // The content has another scale now, and at serves here only to name pixels: 254 is row 127, 258
  // is row 129.
  runtime.resizeScreen({.width = 1024, .height = 512});
  square(stage, {1024, 768}, 10000);
  draw();
  EXPECT_THAT(at(4, 254), Is(kBlack));
  EXPECT_THAT(at(4, 258), Is(kWhite));
  EXPECT_EQ(count(255, 255), 1024 * 512);
}

TEST_F(RendererTest, BlendsBetweenTicksButNotAcrossAJumpOrAFlip) {
  Rect& rect = square(stage, {200, 200}, 20);
  const auto drawHalfwayTo = [&](double x, double xScale = 1) {
    // The pose must be remembered before the move, as the blend runs from the remembered pose to
    // the present one.
    renderer.rememberPoses();
    rect.x = x;
    rect.xScale = xScale;
    draw(0.5);
  };
  drawHalfwayTo(300);
  EXPECT_THAT(at(250, 200), Is(kWhite));
  drawHalfwayTo(500);
  EXPECT_THAT(at(400, 200), Is(kWhite)) << "fast, but gathering speed";
  // Blended, this would show at 390, a place where the square never was.
  drawHalfwayTo(280);
  EXPECT_THAT(at(280, 200), Is(kWhite)) << "a jump";
  drawHalfwayTo(320, -1);
  EXPECT_THAT(at(320, 200), Is(kWhite)) << "a flip";
  // Twenty units are ten pixels a side, so exactly one whole square is on the screen and nothing
  // of the earlier places is left.
  EXPECT_EQ(count(255, 255), 100);
}

TEST_F(RendererTest, TextIsAsSharpEnlargedAsWhenMadeLarge) {
  Text& large = stage.add<Text>(TextDef{.text = "Ho", .x = 801, .y = 601, .font = "Quicksand-Bold", .fontSize = 400});
  draw();
  const int solid = count(250, 255);
  const int blurred = count(20, 235);
  EXPECT_GT(solid, 5 * blurred);

  large.setFontSize(100);
  // Draws the small letters once before they are enlarged, so that merely stretching what was
  // drawn then would show as blur.
  draw();
  large.setScale(4);
  draw();
  EXPECT_NEAR(count(250, 255), solid, 0.05 * solid);
  EXPECT_NEAR(count(20, 235), blurred, 0.25 * blurred);
}

// A black name with an emoji in it still shows a green frog, and its letters follow a change of colour.
TEST_F(RendererTest, EmojiKeepTheirColoursInTintedText) {
  square(stage, {1024, 768}, 2048, {1, 1, 1});
  Text& name = stage.add<Text>(TextDef{.text = "Mia 🐸", .x = 1024, .y = 768, .fontSize = 300, .fill = {0, 0, 0}});
  const auto countGreen = [this] {
    int found = 0;
    // White, grey and black have equal green and blue and so count for nothing. The sums are made
    // in int and cannot wrap at 255.
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) found += frame.rgba[i + 1] > frame.rgba[i + 2] + 80;
    return found;
  };
  const auto countRed = [this] {
    int found = 0;
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) found += frame.rgba[i] > frame.rgba[i + 1] + 150;
    return found;
  };
  draw();
  const int green = countGreen();
  // Red already on the screen before the change is counted first, so that only what the letters
  // add is held against the 5000.
  const int red = countRed();
  EXPECT_GT(green, 2000);
  name.fill = {1, 0, 0};
  draw();
  EXPECT_NEAR(countGreen(), green, green / 10);
  EXPECT_GT(countRed(), red + 5000);
}

TEST_F(RendererTest, TextsSurviveTheirTextureFillingUp) {
  stage.add<Text>(TextDef{.text = "Stays", .x = 300, .y = 200, .fontSize = 120});
  const Bitmap before = renderer.capture();
  Text& counter = stage.add<Text>(TextDef{.x = 1024, .y = 1000, .fontSize = 500});
  // Thirty large numbers, each drawn, so that each needs room of its own before the first text is
  // looked at again.
  for (int value = 100000; value < 100030; ++value) {
    counter.setText(concat(value));
    renderer.draw();
  }
  counter.remove();
  EXPECT_TRUE(renderer.capture().rgba == before.rgba);
}

TEST_F(RendererTest, ASurfaceShowsItsLatestPixels) {
  Surface& surface = stage.add<Surface>(Size{200, 200});
  surface.setPosition({200, 200});
  // No pixels, the first pixels, new ones of the same size, and a larger size. The green is drawn
  // anew each time, to tell the latest pixels from those before.
  for (const int side : {0, 8, 8, 16}) {
    const auto green = static_cast<std::uint8_t>(runtime.random().between(50, 255));
    surface.setPixels(paint(side, side, [green](int, int y) {
      return Rgba{0, y < 4 ? green : std::uint8_t{}, 0, 255};
    }));
    draw();
    // A tenth of the way down the surface: row 0 of 8 or row 1 of 16, both among the four green
    // rows.
    EXPECT_THAT(at(200, 120), Is(Rgb{0, side > 0 ? green : 0, 0}));
  }
}

// A frame that would look as the last one did is not drawn, and whatever changes a pixel is drawn.
TEST_F(RendererTest, DrawsAFrameOnlyWhenItWouldLookDifferent) {
  Rect& rect = square(stage, {200, 200}, 20);
  Text& label = stage.add<Text>(TextDef{.text = "12", .x = 1000, .y = 600, .fontSize = 120});
  Surface& surface = stage.add<Surface>(Size{200, 200});
  surface.setPosition({1500, 1000});
  surface.setPixels(paint(8, 8, [](int, int) { return Rgba{0, 90, 0, 255}; }));
  // Run in this order, each from the state that the one before left. The new text and the new
  // pixels keep their size, so only their content tells them apart.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a move of a unit", [&] { rect.x += 1; }},
      {"a fill",
       [&] {
         rect.fill = {1, 0, 0};
       }},
      {"a turn", [&] { rect.rotation = 10; }},
      {"a text of the same size", [&] { label.setText("13"); }},
      {"new pixels of the same size",
       [&] { surface.setPixels(paint(8, 8, [](int, int) {
               return Rgba{0, 91, 0, 255};
             })); }},
      {"a node hidden", [&] { rect.isVisible = false; }},
      {"a node shown again", [&] { rect.isVisible = true; }},
  };
  EXPECT_TRUE(renderer.paint().drawn) << "the first frame";
  for (const auto& [change, make] : changes) {
    // Also shows that the change before was drawn in full by a single frame.
    EXPECT_FALSE(renderer.paint().drawn) << "before " << change;
    make();
    EXPECT_TRUE(renderer.paint().drawn) << change;
  }
  renderer.forget();
  EXPECT_TRUE(renderer.paint().drawn) << "a window that lost its picture";
}

// Only the pixels that change are drawn again; the rest of the picture is kept from the frames before.
TEST_F(RendererTest, DrawsAgainWhatChangesAndKeepsTheRest) {
  Rect& red = square(stage, {400, 400}, 200, {1, 0, 0});
  Rect& green = square(stage, {500, 400}, 200, {0, 1, 0});
  Rect& white = square(stage, {1400, 1000}, 100);
  draw();
  EXPECT_THAT(at(450, 400), Is(kGreen)) << "the later on top";

  white.x = 1700;
  draw();
  EXPECT_THAT(at(1400, 1000), Is(kBlack)) << "where it was";
  EXPECT_THAT(at(1700, 1000), Is(kWhite));
  EXPECT_THAT(at(350, 400), Is(kRed)) << "kept";

  // Nothing moves here; the order alone has to bring the shared strip, 400 to 500, to be drawn
  // again.
  red.toFront();
  draw();
  EXPECT_THAT(at(450, 400), Is(kRed)) << "a change of order";
  EXPECT_THAT(at(550, 400), Is(kGreen));

  green.remove();
  tick();
  draw();
  EXPECT_THAT(at(550, 400), Is(kBlack)) << "gone";
  EXPECT_THAT(at(1700, 1000), Is(kWhite));
}

// Between ticks a frame is worth drawing only for what is drawn between ticks, as a camera's world is, and moves far
// enough for the blend to show; the rest of the screen changes at the rate of ticks.
TEST_F(RendererTest, BetweenTicksDrawsOnlyWhatMovesFarEnoughWhereThatIsAsked) {
  Group& world = stage.add<Group>();
  world.isDrawnBetweenTicks = true;
  Rect& slow = square(world, {200, 200}, 20);
  Rect& fast = square(world, {800, 200}, 20);
  Rect& menu = square(stage, {800, 1000}, 20);
  const auto tickThenBlend = [&](double slowStep, double fastStep, double menuStep) {
    renderer.rememberPoses();
    slow.x += slowStep;
    fast.x += fastStep;
    menu.x += menuStep;
    // A blend of 0 starts from the remembered poses; the call below then goes half of the way, and
    // 2 is the move in pixels that makes it worth a frame.
    EXPECT_TRUE(renderer.paint(0).drawn) << "the frame of a tick";
    return renderer.paint(0.5, 2);
  };

  Renderer::Painted between = tickThenBlend(4, 40, 40);  // two pixels in the tick, then twenty
  EXPECT_TRUE(between.drawn);
  EXPECT_NEAR(between.largestMove, 10, 0.01);

  // Four units are two pixels in the tick and one at the half, short of the two asked for.
  between = tickThenBlend(4, 0, 40);
  EXPECT_FALSE(between.drawn) << "a pixel is not worth a frame, nor a menu's move";
  EXPECT_NEAR(between.largestMove, 1, 0.01);

  between = tickThenBlend(0, 0, 40);
  EXPECT_FALSE(between.drawn) << "a menu is drawn at the rate of ticks";
  // The menu's move is left out of the measure altogether, not just found too small.
  EXPECT_EQ(between.largestMove, 0);

  world.isDrawnBetweenTicks = false;
  menu.isDrawnBetweenTicks = true;
  between = tickThenBlend(0, 40, 40);
  EXPECT_TRUE(between.drawn) << "asked of a node itself";
  EXPECT_NEAR(between.largestMove, 10, 0.01);

  renderer.rememberPoses();
  slow.x += 4;
  ASSERT_TRUE(renderer.paint(0).drawn);
  // A capture has no least move. The slow square goes from 208 to 212; halfway it ends at 220 and
  // fills the pixel read below, while at 208 it would end at 218.
  draw(0.5);
  EXPECT_THAT(at(219, 200), Is(kWhite)) << "a frame asked for is drawn all the same, blended";
}

// What changes is drawn again once: where a piece was and where it is now make one box, and so do a piece and one
// that lies within it, while pieces far apart keep boxes of their own.
TEST_F(RendererTest, DrawsEachChangedPixelOnceAndLittleBeside) {
  Rect& large = square(stage, {600, 600}, 400, {1, 0, 0});  // 200 pixels a side
  Rect& inside = square(stage, {600, 600}, 40, {0, 1, 0});
  Rect& far = square(stage, {1800, 1300}, 400, {0, 0, 1});
  constexpr long kSide = 200;
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a piece moved a little", [&] { large.x += 20; }},
      {"a piece and one within it",
       [&] {
         large.fill = {1, 1, 0}, inside.fill = {0, 1, 1};
       }},
      {"two pieces far apart", [&] { large.x -= 20, far.x -= 20; }},
  };
  // Matched to the changes by index. Moved by ten pixels, a piece needs 210 by 200, which is 42000
  // and below the 50000 allowed; its old and new places drawn apart would take 80000. One box
  // around both far pieces would take 440000.
  const std::vector<std::pair<long, long>> expected{
      {kSide * kSide, kSide * kSide * 5 / 4},
      {kSide * kSide, kSide * kSide * 5 / 4},
      {2 * kSide * kSide, 2 * kSide * kSide * 5 / 4},
  };
  draw();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i].second();
    draw();
    EXPECT_GE(renderer.drawnPixels(), expected[i].first) << changes[i].first;
    EXPECT_LE(renderer.drawnPixels(), expected[i].second) << changes[i].first;
  }
  EXPECT_THAT(at(600, 600), Is(Rgb{0, 255, 255}));
  EXPECT_THAT(at(1780, 1300), Is(Rgb{0, 0, 255}));
}

TEST_F(RendererTest, ASurfaceThatLetsGoOfItsPixelsStillShowsThem) {
  Surface& surface = stage.add<Surface>(Size{200, 200});
  surface.setPosition({200, 200});
  surface.keepsPixels = false;
  surface.setPixels(paint(8, 8, [](int, int) { return Rgba{0, 200, 0, 255}; }));
  draw();
  EXPECT_TRUE(surface.pixels().empty());
  // The frame has to be drawn afresh, though the surface has no pixels left to hand over again.
  renderer.forget();
  draw();
  EXPECT_THAT(at(200, 200), Is(Rgb{0, 200, 0}));
}

TEST_F(RendererTest, LoadsAPictureWhenFirstSeenAndFreesItWithItsLastNode) {
  writePlain("white.png", 4, {255, 255, 255, 255});
  Image& image = stage.add<Image>("white.png");
  // Beyond the left edge, so the picture is neither loaded nor drawn.
  image.x = -100;
  draw();
  EXPECT_EQ(image.picture().texture, nullptr);
  EXPECT_EQ(renderer.drawCalls(), 0);

  image.x = 0;
  draw();
  // Held weakly, or the test itself would keep the texture alive.
  const std::weak_ptr<gl::Texture> texture = image.picture().texture;
  EXPECT_FALSE(texture.expired());
  image.remove();
  tick();
  EXPECT_TRUE(texture.expired());
}

TEST_F(RendererTest, WhatIsBrokenIsDrawnAsNothing) {
  writePlain("whole.png", 64, {255, 255, 255, 255});
  // Fifty bytes hold the signature and the whole header of a PNG, so its size can still be read
  // and only the picture data breaks off.
  writeAsset("cut.png", runtime.files().read("whole.png", Directory::documents).value_or("").substr(0, 50));
  stage.add<Image>("cut.png", 500, 500);
  stage.add<Image>("absent.png", 500, 500);
  square(stage, {std::nan(""), 0}, 500);
  square(stage, {}, 500).setScale(0);
  draw();
  EXPECT_EQ(count(1, 255), 0);
  // The order counts too: absent.png comes first, though cut.png was added before it. The latter
  // is matched by its end, so a path may stand before it.
  EXPECT_THAT(runtime.log().missingAssets(), ::testing::ElementsAre("absent.png", ::testing::EndsWith("cut.png")));
}

TEST_F(RendererTest, BatchesAcrossTexturesAndKeepsTheOrder) {
  writePlain("red.png", 4, {255, 0, 0, 255});
  writePlain("green.png", 4, {0, 255, 0, 255});
  for (int cell = 0; cell < 9; ++cell) {
    Group& block = stage.add();
    block.setPosition({110.0 + 220 * cell, 200});
    block.add<Image>("red.png", 200, 200);
    block.add<Image>("green.png", 120, 120);
    block.add<Image>("red.png", 40, 40);
    block.add<Text>(TextDef{.text = concat(cell), .y = 200});
  }
  draw();
  // The 36 nodes change between red, green and text at each step, so a call for each change would
  // make 36.
  EXPECT_EQ(renderer.drawCalls(), 4);
  // The last block is centred on 1870, and its squares end 20, 60 and 100 units from there; the
  // three points fall into one each.
  EXPECT_THAT(at(1870, 200), Is(kRed));
  EXPECT_THAT(at(1910, 200), Is(kGreen));
  EXPECT_THAT(at(1950, 200), Is(kRed));
}

}  // namespace
}  // namespace bw
