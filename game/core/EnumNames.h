// Names of enumeration members, for the enumerations that assets or the art address by name.
// An enumeration opts in by specialising EnumNames<E> with a kMembers array of (member, name)
// pairs in declaration order; configuration files may then give either the number or the name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZandrelSDKSlim {

template <class E>
struct EnumNames;  // specialised per enumeration

template <class E>
using NamedMember = std::pair<E, std::string_view>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::kMembers; };

// The member's identifier ("" for a number that names no member).
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [member, name] : EnumNames<E>::kMembers) {
    if (member == value) return name;
  }
  return {};
}

// The member whose identifier equals `name` exactly, or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [member, text] : EnumNames<E>::kMembers) {
    if (text == name) return member;
  }
  return std::nullopt;
}

// The member carrying that number, or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(int64_t value) {
  for (const auto& [member, text] : EnumNames<E>::kMembers) {
    if (static_cast<int64_t>(member) == value) return member;
  }
  return std::nullopt;
}

}  // namespace ZandrelSDKSlim

// Declares one (member, name) pair inside a kMembers array.
#define GG_ENUM_MEMBER(E, m) ::ZandrelSDKSlim::NamedMember<E>{E::m, #m}
