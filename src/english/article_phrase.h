// A picture that silences everything while pressed and, after the release,
// says its article and then its word.
#pragma once

#include "behaviours/common.h"
#include "runtime/instance.h"

namespace ts {

class ArticlePhrase : public Instance {
 public:
  struct Params {
    ClipRef article_clip{};
    int article_gap = 15;  // frames from the start of the article to the word
    ClipRef word_clip{};
    double growth = 0.3;
    int priority = 1;
    int reply_delay = 4;  // frames from a release to the article
  };
  static void resolve(Params& p, Resolver& r);
  explicit ArticlePhrase(const Params& p) : p_(p) {}

  void on_create(World& world) override;
  void on_press(World& world) override;
  void on_release(World& world) override;
  void on_leave(World& world) override;
  void on_timer(World& world, int index) override;
  void on_screen_end(World& world) override;
  unsigned hooks() const override { return kHookLeave; }
  void describe(Fields& fields) const override;

  double dx = 1, dy = 1;

 private:
  void restore();

  const Params& p_;  // the registry's row, which outlives every instance
};

}  // namespace ts
