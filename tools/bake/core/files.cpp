/*
 * Reads and writes whole files as raw bytes, and fingerprints bytes with GLib's MD5.
 */
#include "bake/core/files.h"

#include <glib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bw::bake {

std::string readFile(const std::string& path) {
  const std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Flushes what is still buffered, so that a write which fails only now, on a full disk say, is
  // caught by the check below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string digest(const std::string& bytes) {
  gchar* text =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string result = text;
  g_free(text);
  return result;
}

}  // namespace bw::bake
