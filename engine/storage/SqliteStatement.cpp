// Prepared statements of the preference store.
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

namespace Engine {

// Wraps the life of one sqlite3_stmt: Prepare compiles it, the Bind calls fill its parameters,
// Step advances it, the Column calls read the row Step just reported, and Reset makes it ready for
// another run. The handle belongs to this object alone; a move hands it over and leaves null
// behind, so it is finalized once. Bind before the first Step or after a Reset, because SQLite
// refuses to bind in the middle of a run.
SqliteStatement::~SqliteStatement() { Finalize(); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is released first, or its handle would leak when overwritten.
    Finalize();
    m_Statement = std::exchange(other.m_Statement, nullptr);
  }
  return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
  Finalize();
  if (sql.size() > INT_MAX) return SQLITE_TOOBIG;
  // Persistent: these statements live as long as the store and are stepped on every access.
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                            &m_Statement, nullptr);
}

void SqliteStatement::Finalize() {
  if (m_Statement != nullptr) sqlite3_finalize(m_Statement);
  m_Statement = nullptr;
}

bool SqliteStatement::BindText(int index, std::string_view text) {
  if (text.size() > INT_MAX) return false;
  // SQLite wants a non-null pointer for an empty text, or it binds NULL.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text(m_Statement, index, data, static_cast<int>(text.size()),
                           SQLITE_STATIC) == SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value) {
  return sqlite3_bind_int64(m_Statement, index, value) == SQLITE_OK;
}

bool SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(m_Statement, index, value) == SQLITE_OK;
}

int SqliteStatement::Step() { return sqlite3_step(m_Statement); }

void SqliteStatement::Reset() {
  // sqlite3_reset keeps the bindings, so they are cleared separately; otherwise the statement
  // would still point at text whose owner may be gone.
  sqlite3_reset(m_Statement);
  sqlite3_clear_bindings(m_Statement);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(m_Statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(m_Statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(m_Statement, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  // Fetch the text before its size: sqlite3_column_text may convert the value, and
  // sqlite3_column_bytes then counts the converted bytes. The view points into SQLite's memory and
  // ends with the next Step, Reset or Finalize.
  const unsigned char* text = sqlite3_column_text(m_Statement, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column))};
}

}  // namespace Engine
