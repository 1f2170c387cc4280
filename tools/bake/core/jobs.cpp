/*
 * Turns each product, sheet and still of the catalogue into a job. A job's stamp comes from the
 * stamps of its sources, without drawing anything. Planning a picture makes its SVG, builds the
 * key from that text and hands the same text to the recipe, so that it is not made twice. The
 * order of a job's outputs is a contract: the writing functions find their paths by position in
 * `files`.
 */
#include "bake/core/jobs.h"

#include <stdexcept>

#include "bake/core/catalogue.h"
#include "bake/core/files.h"
#include "bake/core/packer.h"
#include "bake/core/workers.h"

namespace bw::bake {
namespace {

using Files = std::vector<std::string>;

// Goes by the last dot, so "a.b.png" becomes "a.b-x05.png". The path must have an extension, or
// insert throws.
std::string halfSizePath(std::string path) {
  return path.insert(path.rfind('.'), "-x05");
}

Job stillJob(const std::string& path, const PictureSource& source, const std::string& coreStamp) {
  if (!path.ends_with(".png") && !path.ends_with(".jpg")) throw std::runtime_error("not PNG or JPEG: " + path);
  const auto plan = [path, &source, coreStamp] {
    const std::string document = source.document();
    const auto write = path.ends_with(".png") ? writePng : writeJpeg;
    // The path is part of the key, so one drawing listed as both PNG and JPEG gets two keys.
    return Recipe{digest(coreStamp + path + document), [document, write](const Files& files, Workers&) {
                    const Raster picture = rasterise(document);
                    write(picture, files[0]);
                    write(halved(picture), files[1]);
                  }};
  };
  return {{path, halfSizePath(path)}, digest(coreStamp + source.stamp), plan};
}

struct FrameDocument {
  std::string name;
  std::string document;
};

void writeSheet(const std::vector<FrameDocument>& documents, const Files& files, Workers& workers) {
  std::vector<TrimmedFrame> frames(documents.size());
  workers.forEach(documents.size(), [&](std::size_t i) {
    try {
      frames[i] = trim(documents[i].name, rasterise(documents[i].document));
    } catch (const std::runtime_error& error) {
      // Adds the frame's name, since the job itself is only known by its sheet.
      throw std::runtime_error(documents[i].name + ": " + error.what());
    }
  });
  const PackedSheet sheet = pack(std::move(frames));
  writePng(sheet.image, files[0]);
  writePng(halved(sheet.image), files[1]);
  writeFile(files[2], describe(sheet));
}

Job sheetJob(const std::string& path, const Sheet& sheet, const std::string& coreStamp) {
  const auto plan = [&sheet, coreStamp] {
    std::vector<FrameDocument> documents;
    std::string contents = coreStamp;
    for (const auto& [name, source] : sheet.frames()) {
      documents.push_back({name, source.document()});
      contents += name + digest(documents.back().document);
    }
    // Frame names count, as the descriptor depends on them, but the sheet's path does not: a sheet
    // that only moves keeps its key.
    return Recipe{digest(contents), [documents = std::move(documents)](const Files& files, Workers& workers) {
                    writeSheet(documents, files, workers);
                  }};
  };
  std::string stamps = coreStamp;
  // The map yields frames by name, so the order in which families add them does not alter the
  // stamp.
  for (const auto& [name, source] : sheet.frames()) stamps += name + source.stamp;
  return {{path + ".png", halfSizePath(path + ".png"), path + ".json"}, digest(stamps), plan};
}

Job productJob(const Catalogue::Product& product, const std::string& coreStamp) {
  const std::string key = digest(coreStamp + product.path + product.stamp);
  const auto make = [&product](const Files& files, Workers& workers) { product.write(files[0], workers); };
  // A product has no document to compare, so its stamp doubles as its key and planning costs
  // nothing.
  return {{product.path}, key, [key, make] { return Recipe{key, make}; }};
}

}  // namespace

std::vector<Job> jobsFor(const Catalogue& catalogue, const std::string& coreStamp) {
  // Songs and videos take longest and so start first.
  std::vector<Job> jobs;
  for (const Catalogue::Product& product : catalogue.products()) jobs.push_back(productJob(product, coreStamp));
  for (const auto& [path, sheet] : catalogue.sheets()) jobs.push_back(sheetJob(path, sheet, coreStamp));
  for (const auto& [path, source] : catalogue.stills()) jobs.push_back(stillJob(path, source, coreStamp));
  return jobs;
}

}  // namespace bw::bake
