// One declared field of a record: its JSON name, the member it fills, and the rules its value
// must keep (limits, non-empty, custom checks). Made by RecordSchema::Field, which returns it so
// that rules can be chained: r.Field("Alpha", &FadeData::Alpha).Range(0.0f, 1.0f).
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/ValueCodec.h"

namespace Engine {

template <class T>
struct ValueCodec;

// The field interface a record reader walks; RecordField is the one implementation per member.
template <class Record>
class FieldBase {
 public:
  explicit FieldBase(std::string_view name) : m_Name(name) {}
  virtual ~FieldBase() = default;
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;

  const std::string& Name() const { return m_Name; }

  // The field is in the JSON object: read it into record and check its rules.
  virtual void Read(const Json& json, Record& record, ReadContext& context) const = 0;
  // The field is not in the JSON object: refuse it if required, else check its default.
  virtual void ReadMissing(Record& record, ReadContext& context) const = 0;
  // Checks the current value of a record that was not read from JSON (a default).
  virtual void Validate(const Record& record, ReadContext& context) const = 0;
  virtual void Write(const Record& record, Json& object) const = 0;

 private:
  std::string m_Name;
};

// The number a numeric rule compares: the member itself, or the value of an optional number.
template <class M>
struct FieldNumber {
  using Type = M;
  static constexpr bool k_Numeric = std::is_arithmetic_v<M> && !std::same_as<M, bool>;
  static const M* Of(const M& value) { return &value; }
};
template <class N>
struct FieldNumber<std::optional<N>> {
  using Type = N;
  static constexpr bool k_Numeric = std::is_arithmetic_v<N> && !std::same_as<N, bool>;
  static const N* Of(const std::optional<N>& value) { return value ? &*value : nullptr; }
};

template <class Record, class M>
class RecordField final : public FieldBase<Record> {
 public:
  using Number = typename FieldNumber<M>::Type;

  RecordField(std::string_view name, M Record::*member)
      : FieldBase<Record>(name), m_Member(member) {}

  // Absence from the JSON object is an error instead of a reason to keep the default.
  RecordField& Required() {
    m_Required = true;
    return *this;
  }

  RecordField& Min(Number lowest) requires FieldNumber<M>::k_Numeric {
    return AddRule([lowest](const M& value) {
      const Number* number = FieldNumber<M>::Of(value);
      return number != nullptr && !(*number >= lowest)
                 ? "must be at least " + FormatNumber(lowest) + ", found " + FormatNumber(*number)
                 : std::string();
    });
  }

  RecordField& Max(Number highest) requires FieldNumber<M>::k_Numeric {
    return AddRule([highest](const M& value) {
      const Number* number = FieldNumber<M>::Of(value);
      return number != nullptr && !(*number <= highest)
                 ? "must be at most " + FormatNumber(highest) + ", found " + FormatNumber(*number)
                 : std::string();
    });
  }

  // Both ends included.
  RecordField& Range(Number lowest, Number highest) requires FieldNumber<M>::k_Numeric {
    return AddRule([lowest, highest](const M& value) {
      const Number* number = FieldNumber<M>::Of(value);
      return number != nullptr && !(*number >= lowest && *number <= highest)
                 ? "must be between " + FormatNumber(lowest) + " and " + FormatNumber(highest) +
                       ", found " + FormatNumber(*number)
                 : std::string();
    });
  }

  // For lists, maps and strings: at least one element (also when the field is absent).
  RecordField& NonEmpty() requires requires(const M& value) {
    { value.empty() } -> std::convertible_to<bool>;
  }
  {
    return AddRule(
        [](const M& value) { return value.empty() ? "must not be empty" : std::string(); });
  }

  // A rule of your own: test returns whether the value is acceptable; message says what is wrong.
  RecordField& Check(std::function<bool(const M&)> test, std::string message) {
    return AddRule([test = std::move(test), message = std::move(message)](const M& value) {
      return test(value) ? std::string() : message;
    });
  }

  // A rule whose message depends on the value: problemOf returns what is wrong, or "" when fine.
  RecordField& Check(std::function<std::string(const M&)> problemOf) {
    return AddRule(std::move(problemOf));
  }

  void Read(const Json& json, Record& record, ReadContext& context) const override {
    ValueCodec<M>::Read(json, record.*m_Member, context);
    ApplyRules(record.*m_Member, context);
  }

  void ReadMissing(Record& record, ReadContext& context) const override {
    if (m_Required) context.Fail("required field is missing");
    // An absent record reads as an empty object, so that its own required fields are reported.
    if constexpr (requires { ValueCodec<M>::ReadAbsent(record.*m_Member, context); }) {
      ValueCodec<M>::ReadAbsent(record.*m_Member, context);
    } else {
      ValueCodec<M>::Validate(record.*m_Member, context);
    }
    ApplyRules(record.*m_Member, context);
  }

  void Validate(const Record& record, ReadContext& context) const override {
    ValueCodec<M>::Validate(record.*m_Member, context);
    ApplyRules(record.*m_Member, context);
  }

  void Write(const Record& record, Json& object) const override {
    object[this->Name()] = ValueCodec<M>::Write(record.*m_Member);
  }

 private:
  template <class F>
  RecordField& AddRule(F rule) {
    m_Rules.emplace_back(std::move(rule));
    return *this;
  }

  void ApplyRules(const M& value, ReadContext& context) const {
    for (const auto& rule : m_Rules) {
      const std::string problem = rule(value);
      if (!problem.empty()) context.Fail(problem);
    }
  }

  M Record::*m_Member;
  bool m_Required = false;
  std::vector<std::function<std::string(const M&)>> m_Rules;
};

}  // namespace Engine
