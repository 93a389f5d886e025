/*
 * Turns the command line into one of three runs: a list of screens, a headless run that writes to
 * standard output, or the desktop app. Options are parsed first, then every kind is registered,
 * and only then is the content loaded against that registry. On the desktop the load happens
 * inside the call that opens the display, otherwise directly; both go through the same lambda and
 * leave their result in the same two variables. Faults found here go to standard error and end the
 * program with status 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/register_all.h"
#include "content/loader.h"
#include "content/packed.h"
#include "platform/headless/headless.h"
#include "platform/sdl/desktop.h"
#include "runtime/shown_text.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "tinyscholar: " << message << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the first use of the standard streams.
  std::ios::sync_with_stdio(false);
  auto parsed = ts::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) return fail(parsed.error);
  const ts::Options& o = parsed.options;

  ts::Registry registry;
  ts::register_all(registry);
  // The content the build checked and packed, or a JSON folder given by hand.
  ts::LoadResult loaded;
  // Screen 0 unless --start names another. An unknown name gives kNone, which is reported only
  // after load errors, since without content no name can be looked up.
  ts::ScreenId start = 0;
  auto load = [&] {
    loaded = o.content_dir.empty() ? ts::load_packed_content(TS_CONTENT_PACK, registry)
                                   : ts::load_content(o.content_dir, registry);
    if (loaded.content && !o.start.empty()) start = loaded.content->screen_id(o.start);
  };
  // The desktop's display opens while the content loads and the first
  // screen's pictures are made.
  std::shared_ptr<ts::sdl::PicturesAhead> ahead;
  if (!o.headless && !o.list_screens) {
    ahead = ts::open_display_while([&]() -> std::pair<const ts::Content*, ts::ScreenId> {
      load();
      // Nothing is printed here: a null content only says there are no pictures to make, and the
      // checks below report the reason. On success the pointer stays good because loaded lives in
      // main and is not assigned again.
      if (!loaded.content || start == ts::kNone) return {nullptr, ts::kNone};
      return {&*loaded.content, start};
    });
  } else {
    load();
  }
  if (!loaded.content) {
    for (const auto& e : loaded.errors) std::cerr << e << '\n';
    return 2;
  }
  const ts::Content& content = *loaded.content;

  // Comes before the check of start, so the list is printed even when --start names an unknown
  // screen.
  if (o.list_screens) {
    for (size_t i = 0; i < content.screens.size(); ++i)
      std::cout << i << ' ' << content.screens[i].name << '\n';
    return 0;
  }
  if (start == ts::kNone) return fail("unknown screen " + ts::quote(o.start));

  if (o.headless) {
    ts::HeadlessRun run;
    run.start = start;
    run.frames = o.frames;
    run.seed = o.seed;
    if (!o.input.empty()) {
      if (o.input == "-") {
        run.input = ts::parse_input(std::cin, "stdin");
      } else {
        std::error_code ec;
        std::ifstream in(o.input);
        // On Linux a directory can be opened as a stream and fails only when read, so it is tested
        // for separately. The error_code form keeps that test from throwing.
        if (!in || std::filesystem::is_directory(o.input, ec))
          return fail("cannot read input file " + ts::quote(o.input));
        run.input = ts::parse_input(in, o.input);
        // A read error partway would otherwise look like the end of a shorter script.
        if (in.bad()) return fail("cannot read input file " + ts::quote(o.input));
      }
      if (!run.input.error.empty()) return fail(run.input.error);
    }
    return ts::run_headless(content, registry, run, std::cout);
  }

  ts::DesktopRun run;
  run.start = start;
  run.frames = o.frames;
  run.seed = o.seed;
  run.screenshot = o.screenshot;
  run.build_dir = TS_BUILD_DIR;
  run.ahead = std::move(ahead);
  return ts::run_desktop(content, registry, run);
}
