// Draws every picture of the content that shows a thing, with its name, onto
// a few contact sheets, for a person to check at a glance.
//
//   contact_sheets --content DIR --out DIR

#include <iostream>
#include <string>

#include "app/register_all.h"
#include "content/loader.h"
#include "platform/sdl/contact_sheet.h"

int main(int argc, char** argv) {
  std::string content_dir, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--content") content_dir = argv[i + 1];
    else if (key == "--out") out = argv[i + 1];
  }
  if (content_dir.empty() || out.empty()) {
    std::cerr << "usage: contact_sheets --content DIR --out DIR\n";
    return 2;
  }
  ts::Registry registry;
  auto content = ts::load_with_all_kinds(content_dir, registry);
  if (!content) return 2;
  ts::sdl::PictureMaker maker;
  std::string error;
  const auto sheets = ts::sdl::write_contact_sheets(*content, maker, out, error);
  if (!error.empty()) {
    std::cerr << "contact_sheets: " << error << '\n';
    return 2;
  }
  for (const auto& s : sheets) std::cout << s << '\n';
  return 0;
}
