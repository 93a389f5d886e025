// Makes a picture's frame from its drawing: icon, text, shape, card, caption.
#pragma once

#include <array>
#include <set>
#include <string>

#include "platform/sdl/image.h"
#include "runtime/content_model.h"

typedef struct _TTF_Font TTF_Font;

namespace ts::sdl {

struct FontFiles {
  std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string deva = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
};

class PictureMaker {
 public:
  explicit PictureMaker(FontFiles files = {});
  ~PictureMaker();
  PictureMaker(const PictureMaker&) = delete;
  PictureMaker& operator=(const PictureMaker&) = delete;

  // The frame at the picture's size times `detail` pixels per screen unit (at
  // least one). A part that cannot be drawn (a missing font) is left out, with
  // one warning.
  Image make(const Picture& picture, const Drawing& drawing, double detail = 1);

 private:
  enum Face { latin, deva, faces };
  TTF_Font* font(Face face);
  // The text rendered to fit within (max_w, max_h), or an empty image.
  Image text(const std::string& text, Face face, Colour colour, double max_w, double max_h);
  void warn_once(const std::string& key, const std::string& message);

  FontFiles files_;
  bool ttf_ok_ = false;
  std::array<TTF_Font*, faces> fonts_{};
  std::array<bool, faces> tried_{};
  std::set<std::string> warned_;
};

}  // namespace ts::sdl
