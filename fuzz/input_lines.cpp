// Fuzzes the headless input lines, advertising records included: a script is
// read, and each record goes where the run would take it.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "platform/headless/input.h"
#include "platform/headless/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const ts::InputScript script = ts::parse_input(in, "fuzz");
  if (!script.error.empty() && (!script.lines.empty() || script.error.find('\n') != std::string::npos))
    __builtin_trap();  // a refused script is one line and keeps nothing
  std::ostringstream sink;
  ts::TraceOut out(sink);
  ts::SimulatedAds ads(out);
  std::int64_t last = -1;
  for (const ts::InputLine& line : script.lines) {
    if (line.frame < last || line.frame > ts::kMaxFrame) __builtin_trap();
    last = line.frame;
    if (line.verb != ts::InputLine::Verb::ad) continue;
    const nlohmann::json copy = line.record;
    ads.observe(copy);
    sink << copy.dump();
  }
  return 0;
}
