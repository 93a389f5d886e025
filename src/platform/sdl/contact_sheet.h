// Every picture that shows a thing, drawn small with its name, on a few large
// sheets, so that a person can check them all at a glance.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/pictures.h"

namespace ts::sdl {

struct SheetLayout {
  int columns = 10, rows = 5;
  int cell = 200;    // the square a picture is fitted into
  int label = 34;    // the height of the name under it
};

// The pictures with an icon or a shape, one of each distinct drawing, in content
// order; names the sheets written (sheet_01.png, ...) into `out`, or says why not.
std::vector<std::string> write_contact_sheets(const Content& content, PictureMaker& maker,
                                              const std::filesystem::path& out,
                                              std::string& error, SheetLayout layout = {});

// Saves the image as a PNG file.
bool save_png(const Image& image, const std::string& file, std::string& error);

}  // namespace ts::sdl
