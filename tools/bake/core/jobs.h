#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw::bake {

class Catalogue;
class Workers;

// How to make a job's outputs. Recipes with equal keys make equal bytes.
struct Recipe {
  std::string key;
  // `files` has a path to write for each of the job's outputs.
  std::function<void(const std::vector<std::string>& files, Workers& workers)> make;
};

// The stamp is known at once, and an unchanged stamp means nothing to do. Planning costs more but knows better:
// after an edit to a family, only the pictures whose SVG has changed get a new key.
struct Job {
  std::vector<std::string> outputs;
  std::string stamp;
  std::function<Recipe()> plan;
};

// `coreStamp` stands for the code that rasterises, packs and encodes. The jobs refer to `catalogue`.
std::vector<Job> jobsFor(const Catalogue& catalogue, const std::string& coreStamp);

}  // namespace bw::bake
