// Every screen of the real content as it stands once its builders have run: the
// buttons that leave or restart it keep clear of everything else on it, and
// nothing is drawn out of its shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "behaviours/drag_token.h"
#include "frame/back_buttons.h"
#include "frame/link_buttons.h"
#include "frame/menu_buttons.h"
#include "support/scenario.h"

namespace ts::test {
namespace {

constexpr std::int64_t kSettled = 30;  // builders have made their pieces by then

// Back, page, restart and close: a tap on one of them leaves the screen or starts it again.
const std::set<std::string>& leaving_kinds() {
  static const std::set<std::string> kinds = [] {
    std::set<std::string> k{"obj_btn_reset", "obj_btn_close"};
    for (const auto& row : frame::back_buttons()) k.insert(row.kind);
    for (const auto& row : frame::page_buttons()) k.insert(row.kind);
    return k;
  }();
  return kinds;
}

bool drawn(const Dumped& d) { return d.right > d.left && d.bottom > d.top; }

bool overlap(const Dumped& a, const Dumped& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string box(const Dumped& d) {
  return d.kind + " [" + std::to_string(int(d.left)) + "," + std::to_string(int(d.top)) + " " +
         std::to_string(int(d.right)) + "," + std::to_string(int(d.bottom)) + "]";
}

TEST(Layout, EveryScreenKeepsItsButtonsClearAndItsPicturesInShape) {
  for (const Screen& screen : real().content.screens) {
    SCOPED_TRACE(screen.name);
    const std::vector<Dumped> dump = dump_screen(screen.name, kSettled);
    for (const Dumped& d : dump) {
      if (!drawn(d)) continue;
      EXPECT_DOUBLE_EQ(d.xscale, d.yscale) << box(d) << " is stretched";
      if (!leaving_kinds().count(d.kind)) continue;
      for (const Dumped& other : dump)
        if (&other != &d && drawn(other) && overlap(d, other))
          ADD_FAILURE() << box(d) << " overlaps " << box(other);
    }
  }
}

// A picture of a thing (an icon) is big enough to see and to count at a glance.
TEST(Layout, EveryPictureOfAThingIsAtLeastAHundredPixelsAcross) {
  constexpr double kSmallest = 100;
  const Content& c = real().content;
  for (const Screen& screen : c.screens)
    for (const Placement& p : screen.instances) {
      const PictureId id = p.picture != kNone ? p.picture : c.kind_picture[p.kind];
      if (id == kNone) continue;
      const Picture& picture = c.pictures[id];
      const bool thing = std::any_of(picture.frames.begin(), picture.frames.end(),
                                     [](const Drawing& d) { return !d.icon.empty(); });
      if (thing && std::min(picture.width * p.xscale, picture.height * p.yscale) < kSmallest)
        ADD_FAILURE() << screen.name << ": " << picture.name << " is drawn "
                      << picture.width * p.xscale << " x " << picture.height * p.yscale;
    }
}

// A matching exercise gives nothing away: no token starts nearer its own target than
// every other target, as it would with tokens lined up beside targets in one order.
TEST(Layout, NoTokenStartsBesideItsOwnTarget) {
  const RealContent& r = real();
  std::map<std::string, std::string> target_of;  // token kind: target kind
  for (KindId k = 0; k < r.registry.size(); ++k) {
    const auto made = r.registry.make(k);  // kept alive while the token is read
    if (const auto* token = dynamic_cast<const DragToken*>(made.get()))
      if (!token->target_kind().empty()) target_of[r.registry.name(k)] = token->target_kind();
  }
  std::set<std::string> targets;
  for (const auto& [token, target] : target_of) targets.insert(target);
  for (const Screen& screen : r.content.screens) {
    const std::vector<Dumped> dump = dump_screen(screen.name, kSettled);
    for (const Dumped& token : dump) {
      const auto own = target_of.find(token.kind);
      if (own == target_of.end()) continue;
      const Dumped* nearest = nullptr;
      double best = 0;
      for (const Dumped& t : dump) {
        if (!targets.count(t.kind)) continue;
        const double d = std::hypot(t.cx() - token.cx(), t.cy() - token.cy());
        if (!nearest || d < best) nearest = &t, best = d;
      }
      if (nearest && nearest->kind == own->second)
        ADD_FAILURE() << screen.name << ": " << box(token) << " starts beside its own target "
                      << box(*nearest);
    }
  }
}

// A child who taps where a back, page or restart button stands on other screens must
// not end the app: close stands where none of them does on any screen.
TEST(Layout, CloseStandsWhereNoOtherScreenHasANavigationButton) {
  std::vector<Dumped> closes, others;
  for (const Screen& screen : real().content.screens)
    for (const Dumped& d : dump_screen(screen.name, kSettled))
      if (d.kind == "obj_btn_close") closes.push_back(d);
      else if (leaving_kinds().count(d.kind) && drawn(d)) others.push_back(d);
  ASSERT_FALSE(closes.empty());
  for (const Dumped& close : closes)
    for (const Dumped& other : others)
      if (overlap(close, other)) {
        ADD_FAILURE() << box(close) << " stands where " << box(other) << " stands elsewhere";
        break;
      }
}

// A card's look is its icon, text or shape; the same look under two different
// captions would point a child to two different places with one picture.
TEST(Layout, EachMenuCardAndLinkHasAPictureOfItsOwn) {
  const RealContent& r = real();
  std::vector<std::string> kinds;
  for (const auto& row : frame::menu_buttons()) kinds.push_back(row.kind);
  for (const auto& row : frame::link_buttons()) kinds.push_back(row.kind);
  std::map<std::string, std::pair<std::string, std::string>> meaning_of;  // look: meaning, kind
  for (const std::string& kind : kinds) {
    const PictureId id = r.content.kind_picture[r.registry.find(kind)];
    ASSERT_NE(id, kNone) << kind;
    const Drawing& d = r.content.pictures[id].frames.at(0);
    const std::string look = d.icon + "|" + d.text + "|" + d.shape;
    const std::string meaning = d.caption.empty() ? kind : d.caption;
    const auto [it, fresh] = meaning_of.emplace(look, std::pair{meaning, kind});
    if (!fresh && it->second.first != meaning)
      ADD_FAILURE() << kind << " (" << meaning << ") looks like " << it->second.second << " ("
                    << it->second.first << ")";
  }
}

}  // namespace
}  // namespace ts::test
