// Every account, held in memory and written to SQLite; owned by the World. Handlers change accounts directly and need
// not say so: save() finds out what differs. Accounts are never removed, so pointers to them stay valid.
#pragma once

#include "server/books/Account.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace server {

class Books {
public:
    // Throws std::runtime_error, naming the file, when it cannot be opened or is damaged.
    explicit Books(const std::filesystem::path& folder);
    ~Books();

    Account* find(const std::string& username);
    Account& add(Account account);
    std::map<std::string, Account>& accounts() { return m_accounts; }

    // Writes all changes or none. After a failure, which is logged, the next call tries again.
    void save();

private:
    void load();

    std::string m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    std::map<std::string, Account> m_accounts;
    std::map<std::string, Account> m_saved;
    bool m_failing = false;
};

} // namespace server
