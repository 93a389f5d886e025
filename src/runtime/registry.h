// Kinds registered by name, each with a maker and the names it refers to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/instance.h"
#include "runtime/types.h"

namespace ts {

struct Content;
class Registry;

// Resolves the names a kind refers to, collecting a message for each missing one.
class Resolver {
 public:
  Resolver(const Content& content, const Registry& registry);

  void set_context(std::string context) { context_ = std::move(context); }
  void operator()(ScreenRef& ref);
  void operator()(ClipRef& ref);
  void operator()(KindRef& ref);
  void operator()(PictureRef& ref);

  const Content& content() const { return content_; }
  const std::vector<std::string>& errors() const { return errors_; }
  void error(const std::string& message);

 private:
  const Content& content_;
  const Registry& registry_;
  std::string context_;
  std::vector<std::string> errors_;
};

class Registry {
 public:
  using Maker = std::function<std::unique_ptr<Instance>()>;
  using Binder = std::function<void(Resolver&)>;

  // Throws std::logic_error on a name registered twice.
  void add(std::string name, Binder bind, Maker make);

  // A kind with no handlers of its own.
  void add_plain(std::string name) {
    add(std::move(name), {}, [] { return std::make_unique<Instance>(); });
  }
  // A kind of its own small class, without parameters.
  template <class K>
  void add_kind(std::string name) {
    add(std::move(name), {}, [] { return std::make_unique<K>(); });
  }
  // A member of a family: the family class with this row's parameters.
  // The family provides `static void resolve(Params&, Resolver&)` and a
  // constructor taking `const Params&`.
  template <class F>
  void add_family(std::string name, typename F::Params params) {
    auto shared = std::make_shared<typename F::Params>(std::move(params));
    add(
        std::move(name), [shared](Resolver& r) { F::resolve(*shared, r); },
        [shared] { return std::make_unique<F>(*shared); });
  }

  KindId find(std::string_view name) const;
  const std::string& name(KindId id) const { return entries_[id].name; }
  int size() const { return static_cast<int>(entries_.size()); }
  std::unique_ptr<Instance> make(KindId id) const { return entries_[id].make(); }

  // Resolves every kind's names against the content; the messages of the missing ones.
  std::vector<std::string> bind(const Content& content);

 private:
  struct Entry {
    std::string name;
    Binder bind;
    Maker make;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, KindId> ids_;
};

}  // namespace ts
