/*
 * Wraps SQLite's C interface in objects that free their handles themselves and turn failed opens,
 * prepares and steps into exceptions. The templates in sql.h build a connection, a statement and,
 * for writes, a transaction for each operation, and catch the exception. It then goes to report()
 * or reportSelect(), which write to the log and pass the reason to the one failure handler on the
 * engine thread. Destruction runs in reverse order of creation, so statements are finalized and an
 * open transaction rolled back before the connection closes.
 */
#include "db/sql.h"

#include <sqlite3.h>

#include "base/engine_thread.h"
#include "base/files.h"
#include "base/trace.h"
#include "db/sqlite_manager.h"

namespace {

// Another copy of the program may be writing; its transactions take milliseconds.
constexpr int kBusyTimeoutMs = 3000;

// Engine thread only.
SQLiteManager::FailureHandler failureHandler;

void tellFailureHandler(sql::Failed what, const sql::Error& error) {
    // A refused row, such as a name that is taken, says nothing about the state of the file; the
    // caller learns of it from the returned false.
    if (what == sql::Failed::Change && error.code == SQLITE_CONSTRAINT) return;
    // The text is copied because the task may outlive the exception. The handler is looked up
    // inside the task, so that it is read on the engine thread.
    base::runOnEngineThread([what, reason = std::string(error.what())] {
        if (failureHandler) failureHandler(what, reason);
    });
}

}  // namespace

std::filesystem::path SQLiteManager::file() {
    return base::writableFolder() / "database2.sqlite";
}

void SQLiteManager::setFailureHandler(FailureHandler handler) {
    failureHandler = std::move(handler);
}

namespace sql {

// Must be built before the next call on the connection, which could replace SQLite's message and
// code.
Error::Error(sqlite3* connection, Stage stage)
    : std::runtime_error(sqlite3_errmsg(connection)),
      stage(stage),
      code(sqlite3_errcode(connection)) {}

// For failures that SQLite itself doesn't report. The code is not SQLITE_CONSTRAINT, so the
// failure handler is told.
Error::Error(const std::string& reason)
    : std::runtime_error(reason), stage(Stage::Step), code(SQLITE_ERROR) {}

void report(std::string_view what, const Error& error, Failed failed) {
    base::trace("{}, {}", what, error.what());
    tellFailureHandler(failed, error);
}

void reportSelect(const Error& error) {
    if (error.stage == Error::Stage::Prepare)
        return report("Error in SELECT", error, Failed::Reading);
    base::trace("error: {}!", error.what());
    tellFailureHandler(Failed::Reading, error);
}

Connection::Connection() : handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(SQLiteManager::file().c_str(), &handle);
    // SQLite hands out a handle even when opening fails. Owning it before the throw lets Error
    // read its message and still gets it closed.
    handle_.reset(handle);
    if (result != SQLITE_OK) throw Error(handle, Error::Stage::Prepare);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void Connection::execute(const std::string& text) {
    Statement(*this, text).run();
}

bool Connection::isReadOnly() const {
    return sqlite3_db_readonly(get(), "main") == 1;
}

// Only the first SQL statement in the text is compiled; SQLite ignores what follows it.
Statement::Statement(Connection& connection, const std::string& text)
    : handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(connection.get(), text.c_str(), -1, &handle, nullptr) != SQLITE_OK) {
        throw Error(connection.get(), Error::Stage::Prepare);
    }
    handle_.reset(handle);
}

void Statement::bind(int position, int value) {
    sqlite3_bind_int(handle_.get(), position, value);
}

void Statement::bind(int position, double value) {
    sqlite3_bind_double(handle_.get(), position, value);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the step.
// The size is passed because a string_view need not end in a zero byte.
void Statement::bind(int position, std::string_view value) {
    sqlite3_bind_text(handle_.get(), position, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
}

bool Statement::step() {
    const int result = sqlite3_step(handle_.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) throw Error(sqlite3_db_handle(handle_.get()), Error::Stage::Step);
    // Makes the statement ready for the next run, as the batches need. A reset keeps the bound
    // values, so each run must bind all of its own.
    sqlite3_reset(handle_.get());
    return false;
}

int Statement::integer(int column) const {
    return sqlite3_column_int(handle_.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(handle_.get(), column);
}

std::string Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    // SQL NULL gives a null pointer, which becomes an empty string.
    return bytes ? bytes : "";
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.execute("BEGIN TRANSACTION");
}

Transaction::~Transaction() {
    // SQLite turns autocommit off from BEGIN to COMMIT or ROLLBACK. Asking it also covers a COMMIT
    // that failed and left the transaction open, and errors after which SQLite has already rolled
    // back.
    const bool open = sqlite3_get_autocommit(connection_.get()) == 0;
    // Uses sqlite3_exec and ignores the result, because execute() could throw out of the
    // destructor.
    if (open) sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    connection_.execute("COMMIT TRANSACTION");
}

}  // namespace sql
