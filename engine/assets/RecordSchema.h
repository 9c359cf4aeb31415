// Typed records declared once: the struct holds the fields and their defaults, and a
// DescribeRecord function next to it (found by argument-dependent lookup: a hidden friend, or a
// function in the struct's namespace) names each field in JSON and states its rules:
//
//   struct FadeData {
//     float Time = 0.4f;
//     float Alpha = 0.8f;
//     Engine::Color Color{};
//     friend void DescribeRecord(Engine::RecordSchema<FadeData>& r) {
//       r.Field("Time", &FadeData::Time).Min(0.0f);
//       r.Field("Alpha", &FadeData::Alpha).Range(0.0f, 1.0f);
//       r.Field("Color", &FadeData::Color);
//     }
//   };
//   FadeData fade = Engine::ParseAsset<FadeData>(text, "config/Fade.json");
//
// Reading: a field absent from the file keeps its default; a member of the file that no field
// names is reported as a warning; a wrong type or a broken rule throws AssetError naming the
// file and the JSON pointer. Each schema is built once, on first use, and never changes.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/RecordField.h"
#include "engine/assets/ValueCodec.h"
#include "engine/core/Log.h"

namespace Engine {

template <class T>
class RecordSchema;

template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(RecordSchema<T>& schema) {
  DescribeRecord(schema);
};

template <class T>
class RecordSchema final {
 public:
  static constexpr std::size_t k_NotFound = static_cast<std::size_t>(-1);

  // Declares the field called name in JSON, stored in member (of T or of a base of T). The
  // returned field takes rules: .Min .Max .Range .NonEmpty .Check .Required.
  template <class M, class Owner>
  requires std::derived_from<T, Owner> RecordField<T, M>
  &Field(std::string_view name, M Owner::*member) {
    auto field = std::make_unique<RecordField<T, M>>(name, static_cast<M T::*>(member));
    RecordField<T, M>& declared = *field;
    Add(std::move(field));
    return declared;
  }

  // Declares every field and check of the record Base that T derives from.
  template <DescribedRecord Base>
  requires(std::derived_from<T, Base> && !std::same_as<T, Base>) void Include() {
    const RecordSchema<Base>& base = RecordSchema<Base>::Instance();
    for (const auto& field : base.Fields()) Add(std::make_unique<IncludedField<Base>>(*field));
    for (const auto& check : base.Checks()) {
      m_Checks.emplace_back([&check](const T& record) { return check(record); });
    }
  }

  // A rule over the whole record, checked after all its fields: test returns whether the record
  // is acceptable, message says what is wrong. Errors name the record's own JSON pointer.
  RecordSchema& Check(std::function<bool(const T&)> test, std::string message) {
    m_Checks.emplace_back([test = std::move(test), message = std::move(message)](const T& record) {
      return test(record) ? std::string() : message;
    });
    return *this;
  }

  // A rule whose message depends on the record: problemOf returns what is wrong, or "".
  RecordSchema& Check(std::function<std::string(const T&)> problemOf) {
    m_Checks.push_back(std::move(problemOf));
    return *this;
  }

  static const RecordSchema& Instance() {
    static const RecordSchema schema = Build();
    return schema;
  }

  std::span<const std::unique_ptr<FieldBase<T>>> Fields() const { return m_Fields; }
  std::span<const std::string_view> Names() const { return m_Names; }
  std::span<const std::function<std::string(const T&)>> Checks() const { return m_Checks; }

  std::size_t IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_Names.size(); ++i) {
      if (m_Names[i] == name) return i;
    }
    return k_NotFound;
  }

  void CheckRecord(const T& record, ReadContext& context) const {
    for (const auto& check : m_Checks) {
      const std::string problem = check(record);
      if (!problem.empty()) context.Fail(problem);
    }
  }

 private:
  RecordSchema() = default;

  static RecordSchema Build() {
    RecordSchema schema;
    DescribeRecord(schema);
    return schema;
  }

  void Add(std::unique_ptr<FieldBase<T>> field) {
    GG_ASSERT(IndexOf(field->Name()) == k_NotFound, "a record declares one JSON name twice");
    m_Names.push_back(field->Name());  // the name lives in the field, which never moves
    m_Fields.push_back(std::move(field));
  }

  // A field of a base record, reached through the derived one.
  template <class Base>
  class IncludedField final : public FieldBase<T> {
   public:
    explicit IncludedField(const FieldBase<Base>& field)
        : FieldBase<T>(field.Name()), m_Field(field) {}
    void Read(const Json& json, T& record, ReadContext& context) const override {
      m_Field.Read(json, record, context);
    }
    void ReadMissing(T& record, ReadContext& context) const override {
      m_Field.ReadMissing(record, context);
    }
    void Validate(const T& record, ReadContext& context) const override {
      m_Field.Validate(record, context);
    }
    void Write(const T& record, Json& object) const override { m_Field.Write(record, object); }

   private:
    const FieldBase<Base>& m_Field;  // owned by the base record's schema, which lives forever
  };

  std::vector<std::unique_ptr<FieldBase<T>>> m_Fields;
  std::vector<std::string_view> m_Names;
  std::vector<std::function<std::string(const T&)>> m_Checks;
};

// Records as JSON objects, read field by field in file order.
template <DescribedRecord T>
struct ValueCodec<T> {
  static void Read(const Json& json, T& value, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object, found " + DescribeJsonKind(json));
    const RecordSchema<T>& schema = RecordSchema<T>::Instance();
    const auto fields = schema.Fields();
    std::vector<bool> present(fields.size(), false);
    for (const auto& item : json.items()) {
      const std::size_t index = schema.IndexOf(item.key());
      if (index == RecordSchema<T>::k_NotFound) {
        context.WarnUnknownField(item.key(), schema.Names());
        continue;
      }
      present[index] = true;
      ReadContext::Scope scope = context.Enter(item.key());
      fields[index]->Read(item.value(), value, context);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (present[i]) continue;
      ReadContext::Scope scope = context.Enter(fields[i]->Name());
      fields[i]->ReadMissing(value, context);
    }
    schema.CheckRecord(value, context);
  }

  static void ReadAbsent(T& value, ReadContext& context) {
    static const Json empty = Json::object();
    Read(empty, value, context);
  }

  static void Validate(const T& value, ReadContext& context) {
    const RecordSchema<T>& schema = RecordSchema<T>::Instance();
    for (const auto& field : schema.Fields()) {
      ReadContext::Scope scope = context.Enter(field->Name());
      field->Validate(value, context);
    }
    schema.CheckRecord(value, context);
  }

  static Json Write(const T& value) {
    Json object = Json::object();
    for (const auto& field : RecordSchema<T>::Instance().Fields()) field->Write(value, object);
    return object;
  }
};

// Reads a whole asset document as a T (a record, a list of records, ...), starting from T's
// defaults. file names the asset in messages; numbers beyond largestNumber are refused. Throws
// AssetError.
template <class T>
T ReadAsset(const Json& json, std::string_view file, double largestNumber = ReadContext::kNoLimit) {
  ReadContext context(file, largestNumber);
  T value{};
  ValueCodec<T>::Read(json, value, context);
  return value;
}

// Parses and reads asset text; syntax errors throw AssetError too.
template <class T>
T ParseAsset(std::string_view text, std::string_view file,
             double largestNumber = ReadContext::kNoLimit) {
  return ReadAsset<T>(ParseJson(text, file), file, largestNumber);
}

// The JSON that reads back as value: every declared field, in declaration order.
template <class T>
Json WriteAsset(const T& value) {
  return ValueCodec<T>::Write(value);
}

}  // namespace Engine
