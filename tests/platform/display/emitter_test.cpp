/*
 * Writes small JSON descriptions, makes emitters of them and lets game time pass, then counts the
 * particles or looks at one. Each description goes into the same file, replacing the last.
 */
#include "platform/display/emitter.h"

#include "support/runtime_fixture.h"

namespace bw {
namespace {

class EmitterTest : public test::RuntimeTest {
 protected:
  Emitter& make(std::string_view json, ParticleSpace space = ParticleSpace::group) {
    EXPECT_TRUE(runtime.files().write("e.json", Directory::documents, json));
    return stage.add<Emitter>("e.json", space);
  }
};

// At 45 a second, one second gives 45. The stop comes at 1 s: at 1.9 s the oldest is not yet 2 s
// old, at 3 s even the youngest is. The 200 ms after the restart give 9.
TEST_F(EmitterTest, KeepsItsRateAndLetsParticlesLiveOutAfterAStop) {
  Emitter& emitter = make(R"({"rate": 45, "life": 2000})");
  wait(1s);
  EXPECT_EQ(emitter.particleCount(), 45);
  emitter.stop();
  wait(900ms);
  EXPECT_EQ(emitter.particleCount(), 45);
  wait(1100ms);
  EXPECT_EQ(emitter.particleCount(), 0);
  emitter.start();
  wait(200ms);
  EXPECT_EQ(emitter.particleCount(), 9);
}

TEST_F(EmitterTest, ABurstKeepsToItsLimitAndDuration) {
  const Emitter& emitter = make(R"({"burst": 50, "maxParticles": 20, "rate": 100, "duration": 200, "life": 500})");
  tick();
  EXPECT_EQ(emitter.particleCount(), 20);
  // The 20 of the burst fill the limit until 500 ms, when the 200 ms of emission are long over, so
  // none follow them.
  wait(600ms);
  EXPECT_FALSE(emitter.isEmitting());
  EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(EmitterTest, AParticleFliesFallsShrinksAndFades) {
  Emitter& emitter = make(R"({"burst": 1, "life": 2000, "direction": 90, "speed": 100, "gravity": [0, 200],
                              "startSize": 40, "endSize": 0, "colors": [[1, 1, 1, 1], [1, 1, 1, 0]]})",
                          ParticleSpace::world);
  emitter.x = 300;
  tick();
  emitter.x = 900;
  wait(1s);
  const Emitter::Look look = emitter.look(0);
  // Born at 300 and flown 100 to the right; the emitter's move to 900 does not carry it along. The
  // fall is half of 200 in one second, 100.
  EXPECT_NEAR(look.toContentAtBirth.apply(look.position).x, 400, 4);
  EXPECT_NEAR(look.position.y, 100, 12);
  EXPECT_NEAR(look.size, 20, 1);
  EXPECT_NEAR(look.color.a, 0.5, 0.02);
}

TEST_F(EmitterTest, LeavesTheGamesDrawsAlone) {
  make(R"({"rate": 100})");
  // A copy, which stays where the generator was before the emitter ran.
  Random untouched = runtime.random();
  wait(1s);
  EXPECT_EQ(runtime.random().next(), untouched.next());
}

TEST_F(EmitterTest, ABadDescriptionIsReportedAndEmitsNothing) {
  for (const char* json : {"", "[]", R"({"burst": 5, "lfie": 1})", R"({"burst": 5, "life": [1]})", R"({"burst": "5"})",
                           R"({"burst": 5, "colors": []})", R"({"burst": 5, "blend": "screen"})"}) {
    const Emitter& emitter = make(json);
    tick();
    EXPECT_EQ(emitter.particleCount(), 0) << json;
  }
  // Seven failures under one name make one entry.
  EXPECT_EQ(runtime.log().missingAssets(), std::vector<std::string>{"e.json"});
}

}  // namespace
}  // namespace bw
