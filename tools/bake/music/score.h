#pragma once

#include <map>
#include <string>
#include <vector>

namespace bw::bake {

// Bars of words; the words of a bar share its time evenly.
using Bars = std::vector<std::vector<std::string>>;

struct Line {
  std::string instrument;
  Bars pattern;
};

struct Section {
  Bars chords;
  Bars tune;
};

// A piece as it is written down; assets/_scores/README.md explains the words.
struct Score {
  // Semitones above C.
  int key = 0;
  double tempo = 100;
  int beatsPerBar = 4;
  bool swings = false;
  bool loops = false;
  std::string lead;
  std::string second;
  Line harmony;
  Line bass;
  std::vector<Line> drums;
  std::map<char, Section> sections;
  std::vector<std::string> form;
};

// Throws std::runtime_error, naming the line.
Score parseScore(const std::string& text);
// Semitones above C.
int keyNamed(const std::string& letter);

}  // namespace bw::bake
