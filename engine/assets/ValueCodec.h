// How each kind of asset value is read from JSON (checking its type and range), checked when it
// was not in the file (a default), and written back. Records get theirs in RecordSchema.h.
//
// For a type of your own, specialise ValueCodec<T> with
//   static void Read(const Json& json, T& value, ReadContext& context);   // fails via context
//   static void Validate(const T& value, ReadContext& context);           // checks a default
//   static Json Write(const T& value);
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/HexColor.h"
#include "engine/assets/Json.h"
#include "engine/assets/ReadContext.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Converts asset values between JSON and C++ types, one specialisation of ValueCodec per kind of
// type; the primary template stays undefined, so a type without a codec does not compile.
// RecordField calls Read on a member that already holds its default, Validate when the file leaves
// the field out, and Write to save it. Read checks the JSON kind before converting, and
// ReadContext::Fail throws, so the lines after a failed check never run. Lists, maps, optionals
// and vectors hand their parts to the codec of the part's type, entering a ReadContext scope for
// each element or member so that a message carries its JSON pointer.
template <class T>
struct ValueCodec;

template <>
struct ValueCodec<bool> {
  // No conversion is attempted: 0, 1 and "true" are all refused.
  static void Read(const Json& json, bool& value, ReadContext& context) {
    if (!json.is_boolean()) context.Fail("expected true or false, found " + DescribeJsonKind(json));
    value = json.get<bool>();
  }
  // Empty for simple values, because a default already has the right type; limits such as Min or
  // Range belong to RecordField, which applies them after this call.
  static void Validate(const bool&, ReadContext&) {}
  static Json Write(const bool& value) { return value; }
};

// Integers of any width: a number with a fraction, outside the type's range or beyond the
// reader's largest number (ReadContext::LargestNumber) is refused; a whole number written with a
// fraction ("3.0") is taken.
template <std::integral T>
requires(!std::same_as<T, bool>) struct ValueCodec<T> {
  // Narrows the type's range by the reader's largest number, then checks the value against it in
  // whichever of the three number forms nlohmann stored: unsigned, signed or floating point.
  static void Read(const Json& json, T& value, ReadContext& context) {
    const double limit = context.LargestNumber();
    T lowest = std::numeric_limits<T>::min();
    T highest = std::numeric_limits<T>::max();
    // The comparison comes first so that the cast always fits T; the default limit is infinity and
    // leaves highest alone. With a limit of 1000 an int ends at 1000, while an int8_t keeps 127. A
    // fractional limit is cut towards zero, 2.5 giving 2.
    if (limit < static_cast<double>(highest)) highest = static_cast<T>(limit);
    if constexpr (std::is_signed_v<T>) {
      if (-limit > static_cast<double>(lowest)) lowest = static_cast<T>(-limit);
    }
    // Fail throws, so a call to this lambda ends the read and the casts below it see only values
    // in range.
    auto outOfRange = [&] {
      context.Fail("must be between " + FormatNumber(lowest) + " and " + FormatNumber(highest) +
                   ", found " + json.dump());
    };
    // Must be tested before is_number_integer, which is also true for unsigned numbers; in the
    // other order a value above the int64_t maximum would be fetched as a signed one. No lower
    // check is needed, as lowest is never above 0 here.
    if (json.is_number_unsigned()) {
      const auto number = json.get<std::uint64_t>();
      if (std::cmp_greater(number, highest)) outOfRange();
      value = static_cast<T>(number);
    } else if (json.is_number_integer()) {
      const auto number = json.get<std::int64_t>();
      // The std::cmp functions compare by mathematical value. With plain operators a negative
      // number compared with an unsigned bound could be converted to a huge positive one.
      if (std::cmp_less(number, lowest) || std::cmp_greater(number, highest)) outOfRange();
      value = static_cast<T>(number);
    } else if (json.is_number_float()) {
      const double number = json.get<double>();
      // Numbers such as 3.0 or 1e3 arrive here as doubles: 3.0 equals its truncation and goes on,
      // 3.5 does not and is refused.
      if (std::trunc(number) != number) context.Fail("expected an integer, found " + json.dump());
      // The exclusive upper end is exact in a double: 2^(bits-1) or 2^bits.
      const double end =
          highest == std::numeric_limits<T>::max()
              ? (std::is_signed_v<T> ? -static_cast<double>(std::numeric_limits<T>::min())
                                     : static_cast<double>(highest) + 1.0)
              : static_cast<double>(highest) + 1.0;
      // Has to precede the cast, since converting a double outside T's range is undefined
      // behaviour. For int8_t without a limit, end is 128, so 127.0 passes and 128.0 fails; with
      // highest lowered to 100, end is 101.
      if (number < static_cast<double>(lowest) || number >= end) outOfRange();
      value = static_cast<T>(number);
    } else {
      context.Fail("expected an integer, found " + DescribeJsonKind(json));
    }
  }
  static void Validate(const T&, ReadContext&) {}
  static Json Write(const T& value) { return value; }
};

template <std::floating_point T>
struct ValueCodec<T> {
  static void Read(const Json& json, T& value, ReadContext& context) {
    // Whole numbers are taken too, so 3 reads as 3.0.
    if (!json.is_number()) context.Fail("expected a number, found " + DescribeJsonKind(json));
    const double number = json.get<double>();
    const double limit = context.LargestNumber();
    // The reader's limit is used only when it is tighter than T's own maximum; otherwise the
    // type's maximum decides, which keeps the cast below from overflowing a float.
    if (limit < static_cast<double>(std::numeric_limits<T>::max())) {
      // Written as a negated comparison so that NaN, for which every comparison is false, is
      // refused as well.
      if (!(std::abs(number) <= limit)) {
        context.Fail("must be between -" + FormatNumber(limit) + " and " + FormatNumber(limit) +
                     ", found " + json.dump());
      }
    } else if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max()))) {
      context.Fail("out of range, found " + json.dump());
    }
    value = static_cast<T>(number);
  }
  static void Validate(const T&, ReadContext&) {}
  // Written in the shortest form that reads back as the same value: 0.4f as 0.4, not as the
  // double nearest to it (0.4000000059604645).
  static Json Write(const T& value) {
    // JSON has no form for infinity or NaN, so these become null.
    if (!std::isfinite(value)) return nullptr;
    return std::strtod(FormatNumber(value).c_str(), nullptr);
  }
};

template <>
struct ValueCodec<std::string> {
  // An empty string is accepted here; a field that needs text declares NonEmpty.
  static void Read(const Json& json, std::string& value, ReadContext& context) {
    if (!json.is_string()) context.Fail("expected a string, found " + DescribeJsonKind(json));
    value = json.get<std::string>();
  }
  static void Validate(const std::string&, ReadContext&) {}
  static Json Write(const std::string& value) { return value; }
};

// Enumerations with EnumNames: written by member name; the member's integer value is read too.
template <NamedEnum E>
struct ValueCodec<E> {
  // Tries the name first, then the integer value; either way the result must be a member of the
  // enumeration.
  static void Read(const Json& json, E& value, ReadContext& context) {
    static constexpr auto names = EnumMemberNames<E>();
    if (json.is_string()) {
      const std::string& name = json.get_ref<const std::string&>();
      if (std::optional<E> member = EnumFromName<E>(name)) {
        value = *member;
        return;
      }
      context.Fail(UnknownNameProblem(name, names));
    }
    if (json.is_number()) {
      std::underlying_type_t<E> number{};
      // Going through the integer codec brings its rules along: 2.0 counts as 2, and 300 for an
      // enumeration stored in a uint8_t is refused before any member is looked up.
      ValueCodec<std::underlying_type_t<E>>::Read(json, number, context);
      if (std::optional<E> member = EnumFromValue<E>(number)) {
        value = *member;
        return;
      }
      context.Fail("no member has the value " + json.dump() +
                   ", expected one of: " + JoinNames(names));
    }
    context.Fail("expected a name (one of: " + JoinNames(names) + "), found " +
                 DescribeJsonKind(json));
  }
  static void Validate(const E&, ReadContext&) {}
  static Json Write(const E& value) {
    // A value that has no name is written as its integer.
    if (std::optional<std::string_view> name = EnumToName(value)) return std::string(*name);
    return static_cast<std::underlying_type_t<E>>(value);
  }
};

// Vectors as {"x": 1, "y": 2} (an absent axis keeps its default) or as [1, 2]; each axis is read
// as its component type, so an integer vector refuses fractions.
template <class V, std::size_t N>
struct VectorCodec {
  using Component = std::remove_reference_t<decltype(std::declval<V&>().x)>;
  // Shared by both sizes; a two-axis vector uses only the first two entries, so loops must stop at
  // N.
  static constexpr std::string_view k_Axes[] = {"x", "y", "z"};

  static Component& Axis(V& vector, std::size_t axis) {
    // Decided at compile time, so that vector.z is never compiled for a type that has no z.
    if constexpr (N == 3) {
      if (axis == 2) return vector.z;
    }
    return axis == 0 ? vector.x : vector.y;
  }

  static void Read(const Json& json, V& value, ReadContext& context) {
    if (json.is_array()) {
      // The array form must be complete, while the object form may leave axes out.
      if (json.size() != N) {
        context.Fail("expected " + std::to_string(N) + " numbers, found " +
                     std::to_string(json.size()));
      }
      for (std::size_t i = 0; i < N; ++i) {
        ReadContext::Scope scope = context.Enter(i);
        ValueCodec<Component>::Read(json[i], Axis(value, i), context);
      }
    } else if (json.is_object()) {
      for (const auto& item : json.items()) {
        // Ends at N when no axis matches. For a Vector2 the key "z" gives axis 2, which equals N,
        // so it is warned about and skipped.
        std::size_t axis = 0;
        while (axis < N && k_Axes[axis] != item.key()) ++axis;
        if (axis == N) {
          context.WarnUnknownField(item.key(), std::span(k_Axes, N));
          continue;
        }
        ReadContext::Scope scope = context.Enter(item.key());
        ValueCodec<Component>::Read(item.value(), Axis(value, axis), context);
      }
    } else {
      context.Fail(std::string(N == 2 ? R"(expected {"x", "y"} or [x, y], found )"
                                      : R"(expected {"x", "y", "z"} or [x, y, z], found )") +
                   DescribeJsonKind(json));
    }
  }
  static void Validate(const V&, ReadContext&) {}
  static Json Write(const V& value) {
    Json object = Json::object();
    // Axis returns a non-const reference, so it needs a copy to work on.
    V copy = value;
    for (std::size_t i = 0; i < N; ++i) {
      object[std::string(k_Axes[i])] = ValueCodec<Component>::Write(Axis(copy, i));
    }
    return object;
  }
};

template <>
struct ValueCodec<Vector2> : VectorCodec<Vector2, 2> {};
template <>
struct ValueCodec<Vector3> : VectorCodec<Vector3, 3> {};
// Grid cells, sizes in pixels.
template <>
struct ValueCodec<Vector2Int> : VectorCodec<Vector2Int, 2> {};

// Colours as "#RRGGBB", "#RRGGBBAA" or {"r": .., "g": .., "b": .., "a": ..} with channels in 0..1
// (an absent channel keeps its default).
template <>
struct ValueCodec<Color> {
  static constexpr std::string_view k_Channels[] = {"r", "g", "b", "a"};

  // Callers pass 0 to 3; the default branch serves alpha and gives each path a return value.
  static float& Channel(Color& color, std::size_t channel) {
    switch (channel) {
      case 0:
        return color.r;
      case 1:
        return color.g;
      case 2:
        return color.b;
      default:
        return color.a;
    }
  }

  // A string replaces the whole colour, whereas an object changes only the channels it names. An
  // array is refused.
  static void Read(const Json& json, Color& value, ReadContext& context) {
    if (json.is_string()) {
      const std::string& text = json.get_ref<const std::string&>();
      std::optional<Color> color = HexColor::Parse(text);
      if (!color) {
        context.Fail(R"(expected a colour "#RRGGBB" or "#RRGGBBAA", found ")" + text + "\"");
      }
      value = *color;
    } else if (json.is_object()) {
      for (const auto& item : json.items()) {
        std::size_t channel = 0;
        while (channel < 4 && k_Channels[channel] != item.key()) ++channel;
        if (channel == 4) {
          context.WarnUnknownField(item.key(), k_Channels);
          continue;
        }
        ReadContext::Scope scope = context.Enter(item.key());
        // Read into a local first, so that a channel is stored only after it passes the 0 to 1
        // check.
        float number = 0.0f;
        ValueCodec<float>::Read(item.value(), number, context);
        if (!(number >= 0.0f && number <= 1.0f)) {
          context.Fail("must be between 0 and 1, found " + FormatNumber(number));
        }
        Channel(value, channel) = number;
      }
    } else {
      context.Fail(R"(expected a colour ("#RRGGBB", "#RRGGBBAA" or {"r", "g", "b", "a"}), found )" +
                   DescribeJsonKind(json));
    }
  }
  static void Validate(const Color&, ReadContext&) {}
  // The hexadecimal form when it is exact, so written colours stay easy to read and edit.
  static Json Write(const Color& value) {
    // Format gives nothing unless each channel is exactly a byte over 255. A channel of 0.5 rounds
    // to byte 128, and 128/255 is about 0.502, so that colour is written as an object and loses no
    // precision.
    if (std::optional<std::string> hex = HexColor::Format(value)) return *hex;
    Json object = Json::object();
    Color copy = value;
    for (std::size_t i = 0; i < 4; ++i) {
      object[std::string(k_Channels[i])] = ValueCodec<float>::Write(Channel(copy, i));
    }
    return object;
  }
};

// Lists: every element starts from its type's default.
template <class T, class A>
struct ValueCodec<std::vector<T, A>> {
  static void Read(const Json& json, std::vector<T, A>& value, ReadContext& context) {
    if (!json.is_array()) context.Fail("expected an array, found " + DescribeJsonKind(json));
    // Filled apart from value and moved in at the end: the file's list replaces a default list
    // instead of adding to it, and value stays untouched if an element fails.
    std::vector<T, A> items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      ReadContext::Scope scope = context.Enter(i);
      T item{};
      ValueCodec<T>::Read(json[i], item, context);
      items.push_back(std::move(item));
    }
    value = std::move(items);
  }
  static void Validate(const std::vector<T, A>& value, ReadContext& context) {
    std::size_t index = 0;
    for (const auto& item : value) {
      ReadContext::Scope scope = context.Enter(index++);
      ValueCodec<T>::Validate(item, context);
    }
  }
  static Json Write(const std::vector<T, A>& value) {
    Json array = Json::array();
    for (const T& item : value) array.push_back(ValueCodec<T>::Write(item));
    return array;
  }
};

// Optional values: null (or absence) means none; a value starts from the current one, if any.
template <class T>
struct ValueCodec<std::optional<T>> {
  // Here null clears even a default that holds a value. An absent field never reaches this method;
  // RecordField then keeps the default and validates it.
  static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    // Starting from the current value lets a partial object override part of a default: {"x": 5}
    // over a default vector of (1, 2) gives (5, 2).
    T item = value.has_value() ? *value : T{};
    ValueCodec<T>::Read(json, item, context);
    value = std::move(item);
  }
  static void Validate(const std::optional<T>& value, ReadContext& context) {
    if (value.has_value()) ValueCodec<T>::Validate(*value, context);
  }
  static Json Write(const std::optional<T>& value) {
    // None is written as an explicit null, so reading it back gives none even where the default
    // holds a value.
    return value.has_value() ? ValueCodec<T>::Write(*value) : Json(nullptr);
  }
};

// Maps from names to values: the keys are free strings, or the member names of an enumeration.
template <class K, class T, class C, class A>
requires(std::same_as<K, std::string> || NamedEnum<K>) struct ValueCodec<std::map<K, T, C, A>> {
  // Enumeration keys are looked up by name only; an unknown one stops the load with a hint or the
  // list of names.
  static K KeyOf(const std::string& name, ReadContext& context) {
    if constexpr (std::same_as<K, std::string>) {
      return name;
    } else {
      std::optional<K> member = EnumFromName<K>(name);
      if (!member) context.Fail(UnknownNameProblem(name, EnumMemberNames<K>()));
      return *member;
    }
  }
  static std::string NameOf(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
      return key;
    } else {
      // A key without a member name falls back to its integer as text, so it can still be shown in
      // a pointer or written.
      std::optional<std::string_view> name = EnumToName(key);
      return name ? std::string(*name)
                  : std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
  }

  static void Read(const Json& json, std::map<K, T, C, A>& value, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object, found " + DescribeJsonKind(json));
    // As with lists, the file's map replaces the default one whole: default entries that the file
    // does not repeat are gone.
    std::map<K, T, C, A> items;
    for (const auto& item : json.items()) {
      // Entered before KeyOf runs, so that an unknown key is reported at its own pointer and not
      // at the map's.
      ReadContext::Scope scope = context.Enter(item.key());
      K key = KeyOf(item.key(), context);
      T element{};
      ValueCodec<T>::Read(item.value(), element, context);
      // If two members give the same key, the later one wins.
      items.insert_or_assign(std::move(key), std::move(element));
    }
    value = std::move(items);
  }
  static void Validate(const std::map<K, T, C, A>& value, ReadContext& context) {
    for (const auto& [key, element] : value) {
      ReadContext::Scope scope = context.Enter(NameOf(key));
      ValueCodec<T>::Validate(element, context);
    }
  }
  static Json Write(const std::map<K, T, C, A>& value) {
    Json object = Json::object();
    // Entries come out in the map's own key order, not in the order of the file they were read
    // from.
    for (const auto& [key, element] : value) object[NameOf(key)] = ValueCodec<T>::Write(element);
    return object;
  }
};

}  // namespace Engine
