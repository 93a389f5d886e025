#include "app/register_all.h"

#include "awareness/register_kinds.h"
#include "drawing_pad/register_kinds.h"
#include "english/register_kinds.h"
#include "frame/register_kinds.h"
#include "hindi/register_kinds.h"
#include "numbers_maths/register_kinds.h"

namespace ts {

void register_all(Registry& registry) {
  frame::register_kinds(registry);
  numbers_maths::register_kinds(registry);
  english::register_kinds(registry);
  awareness::register_kinds(registry);
  hindi::register_kinds(registry);
  drawing_pad::register_kinds(registry);
}

}  // namespace ts
