#pragma once

#include "bake/kit/kit.h"
#include "content/tile_legend.h"

// Tiles are drawn in the game's units, with (0, 0) at the centre of their cell.
namespace bw::bake::scenery {

constexpr int kCell = 220;
// The game enlarges tiles by this much so that neighbours overlap.
constexpr double kOverlap = 1.015;
constexpr double kReach = kCell * kOverlap / 2;

// The layer that covers the top of the land.
struct Cap {
  Color light;
  Color deep;
  // Path data of the lower edge, from (110, 0) leftwards to (-110, 0), relative to `depth` below the surface.
  std::string hem;
  double depth = 50;
  double droop = 22;  // How much further it hangs where the land ends.
  Svg markings;
  // What grows above the surface between two x.
  std::function<Svg(double from, double to)> crest;
};

// One material. What touches the edges repeats with the cell, so that tiles join into one landmass.
struct Terrain {
  Color body;
  Svg texture;
  Cap cap;
  double corner = 52;
  std::vector<Svg> finds;  // What the variants of a tile have inside; about 130 by 100.
};

// A picture that is larger than its cell, and the offset at which the game shows it.
struct Overhang {
  int width = kCell;
  int height = kCell;
  Point offset;
};

Shape silhouetteOf(TileOutline outline, double corner);
Svg drawBody(const Terrain& terrain, const Shape& silhouette);
Svg drawTile(const Terrain& terrain, const Tile& tile);
// The shade along an open underside, in the game's units, over the tile whose lower corners end so.
Svg drawUnderside(const Terrain& terrain, UndersideEnds ends);

// Undoes the game's enlargement and offset, so that textures line up exactly.
void addTile(Sheet& sheet, const std::string& name, const std::function<Svg()>& draw, Overhang overhang = {});
std::string frameName(const TileSet& set, const Tile& tile);
// The tiles of `set` that are of `material`, and the shades of their undersides unless they are hull.
void addTiles(Sheet& sheet, const TileSet& set, const Terrain& terrain, TileMaterial material = TileMaterial::soil);
// The shades of `set` for its undersides over open air, one for each rounding of the lower corners.
void addUndersides(Sheet& sheet, const TileSet& set, const Terrain& terrain, TileMaterial material);
// The back wall of caves, as `prefix` and the number of a BackTile.
void addCaveWall(Sheet& sheet, const std::string& prefix, Color color, const Svg& texture);

// Textures. `strength` is the opacity of their lights and darks.
Svg repeated(const Svg& motif);
Svg boulders(double strength);
Svg cobbles(double strength);
Svg crossBedding(double strength);
Svg facets(double strength, int seed, Color light = kWhite);
Svg grit(double strength, int seed);

}  // namespace bw::bake::scenery
