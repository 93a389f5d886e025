/*
 * Runs a button through press, release and action. Creation saves the layout's scale, press
 * enlarges it, and release or leaving puts it back. A delayed button then acts from timer 0, an
 * immediate one within the release itself.
 */
#include "frame/tap_button.h"

#include "runtime/world.h"

namespace ts::frame {

void TapButton::resolve(Params& params, Resolver& resolve) {
  // Other actions have no target to look up.
  if (params.action == ButtonAction::go_to) resolve(params.target);
  if (!params.click.empty()) resolve(params.click);
}

void TapButton::on_create(World&) {
  if (params_.depth) depth = *params_.depth;
  dx_ = xscale;
  dy_ = yscale;
}

void TapButton::on_press(World& world) {
  // Growth is added, not multiplied: a scale of 1 becomes 1.3 by default.
  xscale += params_.growth;
  yscale += params_.growth;
  if (params_.stop_all_on_press) world.stop_all();
}

void TapButton::on_release(World& world) {
  if (params_.timing == ButtonTiming::immediate) {
    act(world);
  } else {
    restore();
    world.set_timer(*this, 0, params_.delay);
  }
  // This check mirrors the one in resolve, because an empty click never received an id to play.
  if (!params_.click.empty()) world.play(params_.click.id, kClickPriority);
}

void TapButton::on_leave(World&) { restore(); }

void TapButton::on_timer(World& world, int index) {
  if (index == 0 && params_.timing == ButtonTiming::delayed) act(world);
}

void TapButton::describe(Fields& fields) const {
  fields.add("dx", dx_);
  fields.add("dy", dy_);
}

void TapButton::restore() {
  xscale = dx_;
  yscale = dy_;
}

void TapButton::act(World& world) {
  switch (params_.action) {
    case ButtonAction::go_to: world.goto_screen(params_.target.id); break;
    case ButtonAction::next: world.goto_next(); break;
    case ButtonAction::previous: world.goto_previous(); break;
    case ButtonAction::end: world.end_app(); break;
    case ButtonAction::share: world.device().share_text(params_.text); break;
    case ButtonAction::open: world.device().open_url(params_.text); break;
  }
}

}  // namespace ts::frame
