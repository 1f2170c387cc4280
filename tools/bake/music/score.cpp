/*
 * Parses the text of a score, line by line, into a Score. parseScore takes the first word of a
 * line, and readStatement uses it to pick the reader that consumes the rest of the same stream.
 * The chords and tune of a section may come in either order, so their lengths are compared only
 * after the last line.
 */
#include "bake/music/score.h"

#include <sstream>
#include <stdexcept>

namespace bw::bake {
namespace {

void appendBars(Bars& bars, std::istream& words) {
  // Each call opens a new bar, so a later line for the same pattern continues it. "1 2 | 3" adds
  // two bars; a bar line at either end leaves an empty one and throws.
  bars.emplace_back();
  for (std::string word; words >> word;) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  for (const auto& bar : bars) {
    if (bar.empty()) throw std::runtime_error("an empty bar");
  }
}

void readLine(Line& line, std::istream& words) {
  words >> line.instrument;
  appendBars(line.pattern, words);
}

void readTime(Score& score, std::istream& words) {
  words >> score.beatsPerBar >> score.tempo;
  for (std::string word; words >> word;) {
    score.swings |= word == "swing";
    score.loops |= word == "loop";
  }
}

void readStatement(Score& score, const std::string& keyword, std::istream& words) {
  std::string word;
  // A missing key letter falls through to the throw at the end.
  if (keyword == "key" && words >> word) {
    score.key = keyNamed(word);
  } else if (keyword == "time") {
    readTime(score, words);
  } else if (keyword == "tune") {
    words >> score.lead >> score.second;
  } else if (keyword == "harmony" || keyword == "bass") {
    readLine(keyword == "bass" ? score.bass : score.harmony, words);
  } else if (keyword == "drum") {
    readLine(score.drums.emplace_back(), words);
  } else if (keyword == "form") {
    while (words >> word) score.form.push_back(word);
  } else if (keyword.size() == 1 && words >> word && (word == "chords" || word == "tune")) {
    Section& section = score.sections[keyword[0]];
    appendBars(word == "chords" ? section.chords : section.tune, words);
  } else {
    throw std::runtime_error("not understood");
  }
}

}  // namespace

int keyNamed(const std::string& letter) {
  // A letter's place in the string is its height, so f gives 5. The size check turns away "ef",
  // which would be found at 4.
  const size_t semitones = std::string("c.d.ef.g.a.b").find(letter);
  if (letter.size() != 1 || semitones == std::string::npos) throw std::runtime_error("no key " + letter);
  return static_cast<int>(semitones);
}

Score parseScore(const std::string& text) {
  Score score;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with("//")) continue;
    try {
      readStatement(score, keyword, words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(error.what() + (": " + line));
    }
  }
  for (const auto& [name, section] : score.sections) {
    // Arranger takes a turn's length from the tune, and would repeat or cut chords that did not
    // match.
    if (section.chords.size() != section.tune.size()) {
      throw std::runtime_error(std::string("the chords and the tune of section ") + name + " differ in length");
    }
  }
  return score;
}

}  // namespace bw::bake
