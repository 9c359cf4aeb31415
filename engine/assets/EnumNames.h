// The names of an enumeration's members, declared once per enumeration, for assets (which write
// members by name) and for anything else that needs a member's name. At global scope:
//
//   GG_ENUM_NAMES(Game::eEase, Linear, OutSine, OutQuad);
//
// names each listed member by its identifier ({eEase::Linear, "Linear"}, ...), in that order.
// Where a name must differ from the identifier, specialise EnumNames<E> by hand with a static
// constexpr array Names of EnumName<E>.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumName {
  E Value;
  std::string_view Name;
};

// Specialise with a static constexpr array Names of EnumName<E>.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::Names[0].Name } -> std::convertible_to<std::string_view>;
};

// The name of value, or empty when no member has it.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumToName(E value) {
  for (const EnumName<E>& entry : EnumNames<E>::Names) {
    if (entry.Value == value) return entry.Name;
  }
  return std::nullopt;
}

// The member called name (exact spelling), or empty.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumName<E>& entry : EnumNames<E>::Names) {
    if (entry.Name == name) return entry.Value;
  }
  return std::nullopt;
}

// The member whose underlying value is value, or empty.
template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(std::underlying_type_t<E> value) {
  for (const EnumName<E>& entry : EnumNames<E>::Names) {
    if (static_cast<std::underlying_type_t<E>>(entry.Value) == value) return entry.Value;
  }
  return std::nullopt;
}

// Every member's name, in declaration order.
template <NamedEnum E>
constexpr auto EnumMemberNames() {
  constexpr std::size_t count = std::size(EnumNames<E>::Names);
  std::array<std::string_view, count> names{};
  for (std::size_t i = 0; i < count; ++i) names[i] = EnumNames<E>::Names[i].Name;
  return names;
}

}  // namespace Engine

// GG_ENUM_NAMES(Type, Member...): the table of EnumNames<Type>, one {Type::Member, "Member"} pair
// per listed member. The helpers below apply a macro to each argument (up to 256 of them).
#define GG_ENUM_NAMES(Type, ...)                                  \
  template <>                                                     \
  struct Engine::EnumNames<Type> {                                \
    using E = Type;                                               \
    static constexpr Engine::EnumName<E> Names[] = {              \
        GG_ENUM_NAMES_FOR_EACH(GG_ENUM_NAMES_PAIR, __VA_ARGS__)}; \
  }

#define GG_ENUM_NAMES_PAIR(member) {E::member, #member},

#define GG_ENUM_NAMES_PARENS ()
#define GG_ENUM_NAMES_EXPAND(...) \
  GG_ENUM_NAMES_EXPAND3(          \
      GG_ENUM_NAMES_EXPAND3(GG_ENUM_NAMES_EXPAND3(GG_ENUM_NAMES_EXPAND3(__VA_ARGS__))))
#define GG_ENUM_NAMES_EXPAND3(...) \
  GG_ENUM_NAMES_EXPAND2(           \
      GG_ENUM_NAMES_EXPAND2(GG_ENUM_NAMES_EXPAND2(GG_ENUM_NAMES_EXPAND2(__VA_ARGS__))))
#define GG_ENUM_NAMES_EXPAND2(...) \
  GG_ENUM_NAMES_EXPAND1(           \
      GG_ENUM_NAMES_EXPAND1(GG_ENUM_NAMES_EXPAND1(GG_ENUM_NAMES_EXPAND1(__VA_ARGS__))))
#define GG_ENUM_NAMES_EXPAND1(...) __VA_ARGS__
#define GG_ENUM_NAMES_FOR_EACH(macro, ...) \
  __VA_OPT__(GG_ENUM_NAMES_EXPAND(GG_ENUM_NAMES_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define GG_ENUM_NAMES_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(GG_ENUM_NAMES_FOR_EACH_AGAIN GG_ENUM_NAMES_PARENS(macro, __VA_ARGS__))
#define GG_ENUM_NAMES_FOR_EACH_AGAIN() GG_ENUM_NAMES_FOR_EACH_STEP
