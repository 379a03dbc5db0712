// What the shop sells and at which terms, read from the same config/shopmall.xml that gives the client the names and
// pictures. Part of the Settings.
#pragma once

#include "server/Goods.h"

#include <filesystem>
#include <string>
#include <vector>

namespace server {

// Gold or items, bought with money.
struct Pack {
    static constexpr std::uint32_t kOneTime = 1;

    std::uint32_t id; // the store's product id
    Gift content;
    float price;
    std::uint32_t flag; // kOneTime, or a badge
    std::vector<Gift> gifts;
};

// Phone credit or goods, had for phone cards or vouchers.
struct Prize {
    std::uint32_t id;
    std::uint32_t cost;
    std::uint32_t phoneCredit;
    std::string name;
};

struct Catalogue {
    std::vector<Pack> packs;
    std::vector<Prize> phoneCredits;
    std::vector<Prize> goods;

    // Throws std::runtime_error, naming the file, when it cannot be read.
    static Catalogue load(const std::filesystem::path& packageFolder);
};

} // namespace server
