// SQLite's connection, statement and transaction as objects, and the two patterns that every
// operation follows. Private to this folder.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "db/sqlite_manager.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

using Failed = SQLiteManager::Failed;

// what() is SQLite's message.
class Error : public std::runtime_error {
public:
    enum class Stage { Prepare, Step };
    Error(sqlite3* connection, Stage stage);
    explicit Error(const std::string& reason);

    Stage stage;
    int code;
};

// A failed open counts as a failed prepare.
class Connection {
public:
    Connection();
    void execute(const std::string& text);
    bool isReadOnly() const;
    sqlite3* get() const { return handle_.get(); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
public:
    Statement(Connection& connection, const std::string& text);

    // Positions count from 1, columns from 0.
    void bind(int position, int value);
    void bind(int position, double value);
    void bind(int position, std::string_view value);

    template <typename... Values>
    void bindAll(const Values&... values) {
        [[maybe_unused]] int position = 0;
        (bind(++position, values), ...);
    }

    // Moves to the next row; false, and ready to be bound again, after the last.
    bool step();

    template <typename... Values>
    void run(const Values&... values) {
        bindAll(values...);
        while (step()) {
        }
    }

    int integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
};

// The network game's tables are the local game's with an "r" in front.
inline std::string table(std::string_view name, bool r) {
    return std::string(r ? "r" : "").append(name);
}

inline std::string updatePlayerText(bool r) {
    return "UPDATE " + table("players", r) + " SET rating=?, games_played=? WHERE name=?";
}

inline constexpr std::string_view kInsertFailed = "Error in INSERT 1";
inline constexpr std::string_view kUpdateFailed = "Error in UPDATE 1";

// Logs the failure and, unless it is only a refused row, tells the failure handler.
void report(std::string_view what, const Error& error, Failed failed = Failed::Change);
void reportSelect(const Error& error);

// Runs `write(connection)` in a transaction of its own.
template <typename Write>
bool writeInTransaction(std::string_view failure, Write write) {
    try {
        Connection connection;
        Transaction transaction(connection);
        write(connection);
        transaction.commit();
        return true;
    } catch (const Error& error) {
        report(failure, error);
        return false;
    }
}

// Runs `write(statement)` in a transaction of its own.
template <typename Write>
bool writeRows(const std::string& text, std::string_view failure, Write write) {
    return writeInTransaction(failure, [&](Connection& connection) {
        Statement statement(connection, text);
        write(statement);
    });
}

template <typename... Values>
bool write(const std::string& text, std::string_view failure, const Values&... values) {
    return writeRows(text, failure, [&](Statement& statement) { statement.run(values...); });
}

// Calls `read(statement)` for each row, as far as the rows can be read.
template <typename Read>
void forEachRow(const std::string& text, const std::vector<std::string>& parameters, Read read) {
    try {
        Connection connection;
        Statement statement(connection, text);
        int position = 0;
        for (const std::string& parameter : parameters) statement.bind(++position, parameter);
        while (statement.step()) read(statement);
    } catch (const Error& error) {
        reportSelect(error);
    }
}

template <typename Convert>
auto select(const std::string& text, const std::vector<std::string>& parameters, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Statement&>> rows;
    forEachRow(text, parameters, [&](const Statement& row) { rows.push_back(convert(row)); });
    return rows;
}

}  // namespace sql
