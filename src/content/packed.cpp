#include "content/packed.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <type_traits>

namespace ts {

namespace {

// Changes whenever the layout below changes. The magic is followed by a
// checksum of the rest, so a damaged file is refused before it is read.
constexpr std::string_view kMagic = "TSPACK05";

// FNV-1a over eight bytes at a time, then the last few one by one.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  return h;
}

// The fields of each record, in file order; the writer and the reader both
// walk these lists, so they cannot disagree.
template <class V, class D>
void fields(V& v, D& d) requires std::is_same_v<std::remove_const_t<D>, Drawing> {
  v(d.icon, d.icon_file, d.text, d.font, d.shape, d.color, d.card, d.caption);
}
template <class V, class C>
void fields(V& v, C& c) requires std::is_same_v<std::remove_const_t<C>, Clip> {
  v(c.name, c.words, c.voice, c.sound, c.song.tempo, c.song.intro, c.song.lines);
}
template <class V, class N>
void fields(V& v, N& n) requires std::is_same_v<std::remove_const_t<N>, SongNote> {
  v(n.pitch, n.beats);
}
template <class V, class C>
void fields(V& v, C& c) requires std::is_same_v<std::remove_const_t<C>, SongChord> {
  v(c.tones, c.beats);
}
template <class V, class W>
void fields(V& v, W& w) requires std::is_same_v<std::remove_const_t<W>, SungWord> {
  v(w.text, w.syllables);
}
template <class V, class L>
void fields(V& v, L& l) requires std::is_same_v<std::remove_const_t<L>, SongLine> {
  v(l.text, l.words, l.notes, l.chords);
}
template <class V, class P>
void fields(V& v, P& p) requires std::is_same_v<std::remove_const_t<P>, Picture> {
  v(p.name, p.width, p.height, p.origin_x, p.origin_y, p.frames);
}
// A placement's kind is an index into the pack's own kind list.
template <class V, class P>
void fields(V& v, P& p) requires std::is_same_v<std::remove_const_t<P>, Placement> {
  v(p.kind, p.x, p.y, p.xscale, p.yscale, p.depth, p.picture);
}
template <class V, class S>
void fields(V& v, S& s) requires std::is_same_v<std::remove_const_t<S>, Screen> {
  v(s.name, s.width, s.height, s.fps, s.instances);
}

// Records are written through their field lists; numbers and strings as they are.
template <class T>
constexpr bool kRecord = std::is_class_v<T> && !std::is_same_v<T, std::string>;

class Writer {
 public:
  template <class... T>
  void operator()(const T&... items) {
    (put(items), ...);
  }
  void raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  std::string take() { return std::move(out_); }

 private:
  void put(std::int32_t v) { raw(&v, sizeof v); }
  void put(double v) { raw(&v, sizeof v); }
  void put(const std::string& s) {
    put(static_cast<std::int32_t>(s.size()));
    out_.append(s);
  }
  template <class T>
  void put(const std::vector<T>& items) {
    put(static_cast<std::int32_t>(items.size()));
    for (const T& item : items) {
      if constexpr (kRecord<T>) fields(*this, item);
      else put(item);
    }
  }

  std::string out_;
};

// Reads what Writer wrote. Past the end, or at a length longer than the bytes
// left, it stops and yields empty values from then on.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  template <class... T>
  void operator()(T&... items) {
    (get(items), ...);
  }
  bool ok() const { return ok_; }
  bool at_end() const { return ok_ && at_ == in_.size(); }

 private:
  void get(std::int32_t& v) { number(v); }
  void get(double& v) { number(v); }
  void get(std::string& s) {
    const std::size_t n = length(1);
    if (take(n)) s.assign(in_.substr(at_ - n, n));
  }
  template <class T>
  void get(std::vector<T>& items) {
    // Every item takes at least four bytes.
    items.resize(length(4));
    for (T& item : items) {
      if constexpr (kRecord<T>) fields(*this, item);
      else get(item);
    }
  }
  template <class T>
  void number(T& v) {
    v = T{};
    if (take(sizeof v)) std::memcpy(&v, in_.data() + at_ - sizeof v, sizeof v);
  }
  std::size_t length(std::size_t min_bytes) {
    std::int32_t n = 0;
    number(n);
    if (ok_ && (n < 0 || static_cast<std::size_t>(n) > (in_.size() - at_) / min_bytes)) ok_ = false;
    return ok_ ? static_cast<std::size_t>(n) : 0;
  }
  bool take(std::size_t n) {
    if (ok_ && n > in_.size() - at_) ok_ = false;
    if (!ok_) return false;
    at_ += n;
    return true;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string pack_content(const Content& content, const Registry& registry) {
  std::vector<std::string> kinds;
  std::vector<PictureId> kind_picture;
  for (KindId k = 0; k < registry.size(); ++k) {
    kinds.push_back(registry.name(k));
    kind_picture.push_back(k < static_cast<KindId>(content.kind_picture.size()) ? content.kind_picture[k]
                                                                                : kNone);
  }
  Writer w;
  w(content.dir.string(), kinds, kind_picture, content.pictures, content.clips, content.screens);
  const std::string body = w.take();
  Writer file;
  file.raw(kMagic.data(), kMagic.size());
  const std::uint64_t sum = checksum(body);
  file.raw(&sum, sizeof sum);
  file.raw(body.data(), body.size());
  return file.take();
}

LoadResult load_packed_content(const std::filesystem::path& file, Registry& registry) {
  LoadResult result;
  const std::string name = file.string();
  auto refuse = [&](const std::string& why) {
    result.errors.push_back(name + ": " + why);
    return result;
  };
  // A pack is a plain file of a few hundred kilobytes; a folder or a device is none.
  constexpr std::streamoff kMostBytes = std::streamoff{1} << 30;
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary | std::ios::ate);
  std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size > kMostBytes) size = -1;
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size >= 0 && in.seekg(0)) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (size < 0 || !in || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    return refuse("cannot read the packed content (the build writes it)");
  const std::string_view all(bytes);
  if (all.substr(0, kMagic.size()) != kMagic) return refuse("not packed content of this version; build again");
  const std::size_t head = kMagic.size() + sizeof(std::uint64_t);
  std::uint64_t sum = 0;
  if (all.size() >= head) std::memcpy(&sum, all.data() + kMagic.size(), sizeof sum);
  if (all.size() < head || checksum(all.substr(head)) != sum) return refuse("damaged packed content; build again");

  Content c;
  std::string dir;
  std::vector<std::string> kinds;
  std::vector<PictureId> kind_picture;
  Reader r(all.substr(head));
  r(dir, kinds, kind_picture, c.pictures, c.clips, c.screens);
  if (!r.at_end() || kinds.size() != kind_picture.size()) return refuse("damaged packed content; build again");
  c.dir = dir;

  // The pack's kinds by this program's ids: a kind it lacks makes the pack useless.
  std::vector<KindId> kind_of(kinds.size());
  c.kind_picture.assign(registry.size(), kNone);
  const auto picture_ok = [&](PictureId p) { return p >= kNone && p < static_cast<PictureId>(c.pictures.size()); };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    kind_of[i] = registry.find(kinds[i]);
    if (kind_of[i] == kNone) return refuse("unknown kind \"" + kinds[i] + "\"; build again");
    if (!picture_ok(kind_picture[i])) return refuse("damaged packed content; build again");
    c.kind_picture[kind_of[i]] = kind_picture[i];
  }
  for (Screen& s : c.screens)
    for (Placement& p : s.instances) {
      if (p.kind < 0 || p.kind >= static_cast<KindId>(kinds.size()) || !picture_ok(p.picture))
        return refuse("damaged packed content; build again");
      p.kind = kind_of[p.kind];
    }
  if (c.screens.empty()) return refuse("the content holds no screen");
  c.index();
  for (const auto& e : registry.bind(c)) result.errors.push_back(name + ": " + e);
  if (result.errors.empty()) result.content = std::move(c);
  return result;
}

}  // namespace ts
