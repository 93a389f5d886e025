// Small drawings through the build's icon rewriting and the app's rasteriser:
// clipped shading stays inside its shape, the ink colours "currentColor", and
// a file that is no drawing is a one-line error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/vector_art.h"

namespace ts::sdl {
namespace {

std::string temp_file(const std::string& name, const std::string& text) {
  const auto file = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

// The drawing as the build writes an icon (tools/svg_layers.mjs).
std::string layered(const std::string& svg) {
  const std::string in = temp_file("in.svg", svg);
  const std::string command = std::string("'") + TS_NODE + "' --input-type=module -e \"import fs from 'node:fs';" +
                              "import {layered} from 'file://" + TS_SVG_LAYERS + "';" +
                              "process.stdout.write(layered(fs.readFileSync(0, 'utf8')));\" < '" + in + "'";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(p), 0) << command;
  }
  return out;
}

struct Rgba {
  int r, g, b, a;
};
Rgba at(const Image& img, int x, int y) {
  const std::uint8_t* p = &img.data()[(static_cast<size_t>(y) * img.width() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// A yellow disc drawn through <use>, its right half shaded red, the shading
// clipped to the disc.
constexpr const char* kShadedDisc = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">
<defs><circle id="shape" cx="50" cy="50" r="30"/></defs>
<use href="#shape" fill="#ffca28"/>
<clipPath id="inside"><use href="#shape"/></clipPath>
<g fill="#b00000" clip-path="url(#inside)"><rect x="50" y="0" width="50" height="100"/></g>
</svg>)svg";

TEST(VectorArt, ClippedShadingDrawsInsideItsShapeAndNothingOutside) {
  const std::string text = layered(kShadedDisc);
  ASSERT_NE(text.find("class=\"clip\""), std::string::npos) << text;
  std::string error;
  const Image img = render_svg(temp_file("disc.svg", text), 100, 100, std::nullopt, error);
  ASSERT_EQ(img.width(), 100) << error;
  const Rgba shaded = at(img, 65, 50), plain = at(img, 35, 50);
  EXPECT_GT(shaded.r, 150);
  EXPECT_LT(shaded.g, 30) << "the shading is missing";
  EXPECT_GT(plain.g, 150) << "the disc is missing";
  for (int y = 0; y < 100; y += 3)
    for (int x = 0; x < 100; x += 3) {
      const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
      if (d > 32) {
        EXPECT_EQ(at(img, x, y).a, 0) << "drawn outside the disc at " << x << "," << y;
      }
    }
}

// A <use> in a clip path that names another <use> makes an empty clip: the
// part clipped by it is not drawn at all.
TEST(VectorArt, AClipThroughAUseOfAUseHidesWhatItClips) {
  std::string svg = kShadedDisc;
  svg.replace(svg.find("<clipPath"), 0, R"(<defs><use href="#shape" id="again"/></defs>)");
  const std::string direct = R"(<use href="#shape"/></clipPath>)";
  svg.replace(svg.find(direct), direct.size(), R"(<use href="#again"/></clipPath>)");
  std::string error;
  const Image img = render_svg(temp_file("hidden.svg", layered(svg)), 100, 100, std::nullopt, error);
  ASSERT_EQ(img.width(), 100) << error;
  EXPECT_GT(at(img, 65, 50).g, 150) << "the clipped shading was drawn";
}

TEST(VectorArt, CurrentColorIsTheInkOrBlack) {
  const std::string file = temp_file("ink.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20" width="10" height="20">)"
      R"(<rect width="10" height="20" fill="currentColor"/></svg>)");
  const struct {
    std::optional<Colour> ink;
    Rgba expected;
  } cases[] = {{Colour{0x12, 0x9a, 0xf0}, {0x12, 0x9a, 0xf0, 255}}, {std::nullopt, {0, 0, 0, 255}}};
  for (const auto& c : cases) {
    std::string error;
    // Fitted into 40 x 40 keeping its aspect: 20 x 40.
    const Image img = render_svg(file, 40, 40, c.ink, error);
    ASSERT_EQ(img.width(), 20) << error;
    ASSERT_EQ(img.height(), 40);
    const Rgba p = at(img, 10, 20);
    EXPECT_EQ(p.r, c.expected.r);
    EXPECT_EQ(p.g, c.expected.g);
    EXPECT_EQ(p.b, c.expected.b);
    EXPECT_EQ(p.a, c.expected.a);
  }
}

TEST(VectorArt, AFileThatIsNoDrawingIsAOneLineError) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"words", "a picture of a cat"},
      {"cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" he)"},
      {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"></svg>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(render_svg(temp_file("broken.svg", c.text), 48, 48, std::nullopt, error).empty());
    EXPECT_NE(error, "");
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The project's own drawings are drawn as they are: nothing in them may need
// the rewriting the build gives the icon sets.
TEST(VectorArt, OwnDrawingsUseNothingTheLoaderCannotDraw) {
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TS_CONTENT_DIR) + "/icons")) {
    if (entry.path().extension() != ".svg") continue;
    ++drawings;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* unknown : {"<use", "clip-path", "<clipPath", "<mask", "rgba(", "href="})
      EXPECT_EQ(text.find(unknown), std::string::npos) << entry.path() << " has " << unknown;
  }
  EXPECT_GT(drawings, 0);
}

}  // namespace
}  // namespace ts::sdl
