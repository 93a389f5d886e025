/*
 * Stands in for sound, device, log and ads by writing a text line for each call, prefixed with the
 * current frame through TraceOut::line(). The services share one line format, a verb followed by
 * its arguments. Only SimulatedAds keeps state that changes: observe sets its loaded flag from
 * incoming events, and showing an interstitial clears it.
 */
#include "platform/headless/trace.h"

#include "runtime/format.h"

namespace ts {

void TraceAudio::play(ClipId clip, int priority) {
  out_.line() << "play " << content_.clips[clip].name << ' ' << priority << '\n';
}

void TraceAudio::stop(ClipId clip) { out_.line() << "stop " << content_.clips[clip].name << '\n'; }

void TraceAudio::stop_all() { out_.line() << "stopall\n"; }

void TraceDevice::open_url(const std::string& url) { out_.line() << "open " << url << '\n'; }

void TraceDevice::share_text(const std::string& text) { out_.line() << "share " << text << '\n'; }

void TraceLog::log(const std::string& line) { out_.line() << "log " << line << '\n'; }

void SimulatedAds::init() { out_.line() << "ads init\n"; }
void SimulatedAds::setup_banner(const std::string& id) { out_.line() << "ads setup_banner " << id << '\n'; }
void SimulatedAds::setup_interstitial(const std::string& id) {
  out_.line() << "ads setup_interstitial " << id << '\n';
}
void SimulatedAds::set_child_directed(bool on) { out_.line() << "ads child_directed " << (on ? 1 : 0) << '\n'; }
// Leaves loaded_ alone: the ad counts as loaded only once observe sees the matching event.
void SimulatedAds::load_interstitial() { out_.line() << "ads load_interstitial\n"; }
// The query is traced too, so asking more often changes the output.
bool SimulatedAds::is_interstitial_loaded() {
  out_.line() << "ads is_loaded\n";
  return loaded_;
}
// Clears the flag whether or not an ad was loaded, so another needs a new event.
void SimulatedAds::show_interstitial() {
  out_.line() << "ads show_interstitial\n";
  loaded_ = false;
}
void SimulatedAds::create_banner(int type, bool arg) {
  out_.line() << "ads create_banner " << type << ' ' << (arg ? 1 : 0) << '\n';
}
void SimulatedAds::hide_banner() { out_.line() << "ads hide_banner\n"; }

// Records that are not objects, or whose type is missing or not a string, are ignored; other event
// types leave the flag as it was.
void SimulatedAds::observe(const nlohmann::json& record) {
  if (!record.is_object()) return;
  auto it = record.find("type");
  if (it != record.end() && it->is_string() && *it == "interstitial_loaded") loaded_ = true;
}

void TraceObserver::screen_started(ScreenId screen) {
  out_.line() << "screen " << content_.screens[screen].name << '\n';
}

void TraceObserver::app_ended() { out_.line() << "end\n"; }

void dump_instances(TraceOut& out, const World& world) {
  for (const auto& inst : world.instances()) {
    if (!inst->alive()) continue;
    const Box b = inst->bbox();
    // line() writes the frame number at every call, so it is called once per instance and the rest
    // goes to the stream it returned.
    std::ostream& o = out.line();
    o << "instance " << world.registry().name(inst->kind()) << " x=" << format_number(inst->x)
      << " y=" << format_number(inst->y) << " xscale=" << format_number(inst->xscale)
      << " yscale=" << format_number(inst->yscale) << " depth=" << inst->depth
      << " bbox=" << format_number(b.left) << ',' << format_number(b.top) << ','
      << format_number(b.right) << ',' << format_number(b.bottom);
    // Made anew for each instance, so that one's fields don't carry over into the next line.
    Fields fields;
    inst->describe(fields);
    for (const auto& [name, value] : fields.items()) o << ' ' << name << '=' << value;
    o << '\n';
  }
}

}  // namespace ts
