// Where a player lives. A city id is a province's code * 10000 + a city's code, or else a bare province code; the
// names are those of config/cityConfig.xml.
#pragma once

#include "game/app/ConfigRecords.h"

#include <span>

namespace profile {

struct Location {
    static constexpr int kNoCity = -1;

    static Location of(int cityId);
    int cityId() const;

    /// Null for what is not configured.
    const app::S_ProvinceCode_Info* province() const;
    const app::S_CityCode_Info* city() const;
    /// The province's cities; none when its code is too high for a city id.
    std::span<const app::S_CityCode_Info> cities() const;

    /// The province's name and then the city's. Empty when either is unknown.
    std::string text() const;

    int provinceCode = -1;
    int cityCode = kNoCity;
};

} // namespace profile
