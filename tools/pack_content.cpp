// Checks the content folder as the app does and writes it packed, for the app
// to read at start without parsing JSON.
//
//   pack_content --content DIR --out FILE

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/register_all.h"
#include "content/loader.h"
#include "content/packed.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
  std::cerr << "pack_content: " << message << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content_dir, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--content") content_dir = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else return fail("unknown option \"" + a + "\"");
  }
  if (content_dir.empty() || out.empty() || argc % 2 == 0)
    return fail("usage: pack_content --content DIR --out FILE");

  ts::Registry registry;
  auto content = ts::load_with_all_kinds(content_dir, registry);
  if (!content) return 2;
  const fs::path part = out + ".part";
  {
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    const std::string bytes = ts::pack_content(*content, registry);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) return fail("cannot write " + part.string());
  }
  std::error_code ec;
  fs::rename(part, out, ec);
  if (ec) return fail("cannot write " + out + ": " + ec.message());
  return 0;
}
