// Fuzzes the content loader: each input is one content file of a folder whose
// manifest lists it, loaded and bound with every kind of the app.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/register_all.h"
#include "content/loader.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path dir = [] {
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    fs::path d = base / ("ts_fuzz_content_" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::ofstream(d / "content.json") << R"({"files": ["a.json"]})";
    return d;
  }();
  return dir;
}

const ts::Registry& kinds() {
  static const ts::Registry registry = [] {
    ts::Registry r;
    ts::register_all(r);
    return r;
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = folder();
  std::ofstream(dir / "a.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ts::Registry registry = kinds();  // binding resolves the tables' names again for each input
  const ts::LoadResult r = ts::load_content(dir, registry);
  if (!r.content && r.errors.empty()) __builtin_trap();  // refused without a reason
  for (const auto& e : r.errors)
    if (e.find('\n') != std::string::npos) __builtin_trap();  // an error is one line
  return 0;
}
