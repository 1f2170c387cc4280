// The scenery that lives: eyes in the ground, the black monster and the giant's leg.
#include "bake/scenery/sheets.h"

namespace bw::bake::scenery {
namespace {

constexpr Color kFur = 0x33236b;

// A row of soft tufts along `spine`, for the edge of something furry.
Shape fringe(const std::vector<Point>& spine, double size) {
  Shape tufts;
  for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
    // The added 1 keeps the step below 1.4 radii, so tufts overlap, and rules out a count of zero
    // when two points coincide. With size 26, a stretch of 350 gives 9 + 1 = 10 tufts, 35 apart.
    // Each stretch leaves its end to the next, so the spine's last point gets no tuft.
    const int count = static_cast<int>(length(spine[i + 1] - spine[i]) / (size * 1.4)) + 1;
    for (int k = 0; k < count; ++k) tufts += circle(mix(spine[i], spine[i + 1], static_cast<double>(k) / count), size);
  }
  return tufts;
}

Svg furMarks(std::initializer_list<Point> places, Color color) {
  Shape marks;
  for (const Point at : places) marks += path("M-16-6Q-12 10-2 8M4-8Q8 8 18 6").moved(at);
  return marks.stroke(color, 6);
}

// The monster is drawn in the coordinates of its head, in which the game centres its three pictures here.
constexpr Point kTopCentre{0, -205};
constexpr Point kEyeCentre{-20, -375};
constexpr Point kJawCentre{0, 80};

// The gradient is pinned to head coordinates, so head and jaw match in shade at the same height,
// provided they are filled before they are moved. It starts to fade at y = 220 and is clear at
// 400, where the jaw's body ends.
Paint furPaint() {
  return linearAt({{0, kFur.lighter(0.16)}, {0.5, kFur}, {0.8, kFur.darker(0.3)}, {1, kFur.darker(0.3).alpha(0)}},
                  {0, -500}, {0, 400});
}

Svg monsterTop() {
  const std::vector<Point> outline{{-196, 70},  {-204, -150}, {-186, -310}, {-124, -430}, {-10, -478},
                                   {110, -436}, {182, -310},  {204, -150},  {196, 70}};
  const Shape head = polygon(outline) + fringe(outline, 26);
  const Svg horn = shaded(taper({{-126, -420}, {-182, -462}, {-186, -522}}, 58, 20), 0xf29ac8, {.shine = 0});
  const Svg mouth = path("M-174-232Q0-180 174-232Q186-20 0 10Q-186-20-174-232Z").fill(vertical(0x4a1246, 0x8f2a62)) +
                    shaded(ellipse({10, -70}, 90, 66), 0xff7f9f, {.shine = 0.3}) +
                    line({10, -126}, {10, -90}).stroke(0xd9527f, 7) +
                    shaded(rect(-50, -212, 46, 50, 14), 0xfff6e6, {.shine = 0}) +
                    shaded(rect(4, -212, 46, 44, 14), 0xfff6e6, {.shine = 0});
  const Svg eye = circle(kEyeCentre + Point(0, 6), 90).fill(kFur.darker(0.6)) +
                  circle(kEyeCentre, 82).fill(lit(0xfffbe6, 0.8, 0.14));
  return horn.paired(-4) + head.fill(furPaint()) + rim(head, {7, 8}, Color(0xb9a6ff).alpha(0.35)) + mouth + eye +
         ellipse({-150, -268}, 32, 19).fill(Color(0xf27fb8).alpha(0.5)).paired() +
         furMarks({{120, -370}, {-144, -340}, {70, -270}}, kFur.lighter(0.26));
}

// `look` should be no longer than 1: the iris then reaches at most 34 + 42 = 76 from the centre,
// inside the white's 82 and the picture's half width of 85.
Svg monsterIris(Point look) {
  const Point at = look * 34;
  return circle(at, 42).fill(vertical(0xf58f3c, 0xffd35e)) + circle(at, 26).fill(kInk) +
         circle(at + Point(-13, -15), 11).fill(kWhite);
}

// The chin drops, and the body under it stays.
Svg monsterJaw(double open) {
  const double drop = 170 * overshoot(open);
  // The ends are fixed and only the control points drop, so the corners of the mouth hold still.
  // The middle moves by three quarters of the drop: from y = -206 when shut to -78.5 at a drop of
  // 170.
  const Shape lip = Shape().moveTo({-176, -236}).curveTo({-150, -196 + drop}, {150, -196 + drop}, {176, -236});
  // Built on a copy, since the lip has to stay an open curve for its own stroke.
  const Shape body = Shape(lip).lineTo({192, -236}).lineTo({200, 400}).lineTo({-200, 400}).lineTo({-192, -236}).close();
  // fringe() skips the last point, so the left side, which runs upwards from 380, stops at 65,
  // level with the right side's first tuft at 66.
  const Shape sides = fringe({{-200, 380}, {-202, 30}}, 26) + fringe({{202, 66}, {200, 400}}, 26);

  // At this x the lip's curve moves by about 0.63 of the drop, so 0.62 keeps the tusk rooted in
  // it. The body is drawn later and covers the root.
  const Svg tusk =
      shaded(path("M-24 14C-28-50 20-56 24 14Z"), 0xfff6e6, {.shine = 0}).rotated(8).moved(-92, -220 + drop * 0.62);
  const Svg belly = ellipse({0, 190}, 140, 190).fill(vertical(kFur.lighter(0.2), kFur.lighter(0.2).alpha(0)));
  return tusk.paired() + (body + sides).fill(furPaint()) + lip.stroke(0x7a55c4, 18) + belly +
         furMarks({{-130, -120 + drop * 0.6}, {120, -104 + drop * 0.6}, {-30, 70}, {50, 130}}, kFur.lighter(0.3));
}

// 475 by 1006, with the sole at the bottom and the toes to the right.
Svg giantLeg() {
  constexpr Color kPelt = 0x7f8fe0;
  constexpr Color kShoe = 0xf2657a;
  constexpr Color kWool = 0xfff3e2;
  const Shape shin = polygon({{44, -20}, {286, -20}, {250, 620}, {76, 620}}) +
                     fringe({{76, 600}, {62, 280}, {44, -20}}, 22) + fringe({{286, -20}, {262, 280}, {250, 620}}, 22);
  const Svg pelt = shin.fill(horizontal(kPelt.lighter(0.25), kPelt.darker(0.25))) +
                   furMarks({{110, 170}, {210, 240}, {130, 480}, {206, 530}}, kPelt.darker(0.3)) +
                   (box({}, 130, 46, 22).fill(0xffd9ae) + box({}, 44, 46).fill(0xf2b98a)).rotated(-24).moved(170, 360);

  const Shape sock = polygon({{56, 590}, {268, 590}, {250, 850}, {66, 850}}, 20);
  const Svg stripes = path("M40 676Q160 700 280 676M40 746Q160 770 280 746").stroke(0x4fc9b6, 32);
  const Shape shoe =
      path("M44 812Q150 850 250 792C286 850 330 856 380 860C450 866 468 920 464 970H30C20 920 24 860 44 812Z");
  const Svg trimmings = (circle({84, 880}, 20) + circle({150, 922}, 16) + circle({190, 866}, 13) +
                         circle({250, 924}, 21) + circle({350, 926}, 15) + circle({418, 908}, 20))
                            .fill(kShoe.lighter(0.55));
  // Black hides and white shows, so the pelt fades out over the top 0.13 of the height, about 131
  // units.
  const Svg fading = rect(0, 0, 475, 1006).fill(linear({{0, kBlack}, {0.13, kWhite}}));
  // The order hides the joins: the cuff covers y = 578 to 634, where the sock starts at 590 and
  // the shin ends at 620, and the shoe covers the sock's lower end.
  return pelt.masked(fading) + shaded(sock, kWool, {.shine = 0, .markings = stripes}) +
         shaded(box({162, 606}, 236, 56, 26), 0xffcf5e, {.shine = 0}) +
         shaded(shoe, kShoe, {.shine = 0, .markings = trimmings}) + shaded(star({318, 824}, 62, 46, 11, 14), 0xffcf5e) +
         shaded(rect(16, 954, 456, 50, 24), 0xb0467f, {.shade = 0.3, .shine = 0});
}

}  // namespace

// The white and the iris are separate pictures, both centred on the origin. With radii of 66 and
// 41, the iris can shift by 25 before it crosses the white's edge.
void addEye(Sheet& planet, Color ground, Color iris) {
  planet.frame("eye", centred(180, 200), [=] {
    const Shape white = circle({}, 66);
    const Color crease = ground.darker(0.5);
    Shape lashes = arc({}, 69, 195, 345);
    for (const double degrees : {232, 270, 308}) lashes += line(polar(70, degrees), polar(90, degrees));
    return circle({0, 7}, 72).fill(ground.lighter(0.25)) + white.fill(lit(0xfffaf2, 1, 0.06)) +
           lashes.stroke(crease, 10);
  });
  planet.frame("iris", centred(84, 84), [=] {
    return circle({}, 41).fill(vertical(iris.darker(0.4), iris.lighter(0.2))) + circle({0, -2}, 29).fill(kInk) +
           circle({-13, -15}, 12).fill(kWhite) + circle({14, 13}, 5.5).fill(kWhite.alpha(0.8));
  });
}

void addEyelid(Catalogue& catalogue) {
  // The last two numbers put the origin at the middle of the bottom edge, so only the ball's upper
  // half is in the picture, and only the upper 4 units of the dark crease.
  catalogue.still("chapters/chapter2/eye_lid.png", {139, 68, 69.5, 68}, [] {
    const Shape ball = circle({}, 68);
    return ball.fill(linearAt({{0, kClay.lighter(0.1)}, {1, kClay.lighter(0.35)}}, {0, -68}, {0, 0})) +
           rect(-70, -4, 140, 8).fill(kClay.darker(0.55)).clipped(ball);
  });
}

void addBlackMonster(Sheet& sheet) {
  // The number of iris frames comes from this array, and the frame's index picks the look.
  constexpr std::array<Point, 5> kLooks{{{0, 0.1}, {-0.95, 0.3}, {0.95, 0.3}, {-0.3, 0.95}, {0.55, -0.75}}};
  sheet.frame("monster_toP", centred(500, 680), [] { return monsterTop().moved(kTopCentre * -1); })
      .animation("monster_iris", kLooks.size(), centred(170, 170),
                 [=](Moment now) { return monsterIris(kLooks[now.index]); })
      .animation("monster_jaw", 7, centred(480, 720),
                 [](Moment now) { return monsterJaw(easeIn(now.t)).moved(kJawCentre * -1); });
}

void addGiantLeg(Catalogue& catalogue) {
  catalogue.still("chapters/bigfoot.png", {475, 1006}, giantLeg);
}

}  // namespace bw::bake::scenery
