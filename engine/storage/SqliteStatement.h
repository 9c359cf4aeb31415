// One prepared SQLite statement: values are bound as parameters (never spliced into SQL text), and
// the statement is reset after every use so that no read transaction outlives the call.
#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteStatement final {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Compiles sql on db; returns the SQLite result code (SQLITE_OK on success).
  int Prepare(sqlite3* db, std::string_view sql);
  bool IsPrepared() const { return m_Statement != nullptr; }
  void Finalize();

  // Parameters are numbered from 1. Text is bound without a copy: it must stay alive until Reset.
  // Returns false when the value cannot be bound (for example text longer than SQLite accepts).
  bool BindText(int index, std::string_view text);
  bool BindInt(int index, std::int64_t value);
  bool BindDouble(int index, double value);

  // One step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ends the statement's use: releases its locks and forgets its parameters.
  void Reset();

  // Columns of the current row, numbered from 0.
  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* m_Statement = nullptr;
};

}  // namespace Engine
