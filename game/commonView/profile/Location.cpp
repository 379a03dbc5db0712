/*
 * Splits a city id into its two codes, joins them again, and finds their names by linear search in
 * the configured provinces.
 */
#include "game/commonView/profile/Location.h"

#include "game/app/App.h"

namespace profile {
namespace {

constexpr int kCodesPerProvince = 10000;

bool hasCities(int provinceCode)
{
    return provinceCode >= 1 && provinceCode <= 70;
}

} // namespace

Location Location::of(int cityId)
{
    // Provinces 1 to 70 split: 120005 becomes province 12, city 5. Id 85 gives 85 / 10000 = 0,
    // which is out of range, so it stays whole as province 85 with no city.
    if (hasCities(cityId / kCodesPerProvince))
        return {cityId / kCodesPerProvince, cityId % kCodesPerProvince};
    return {cityId, kNoCity};
}

int Location::cityId() const
{
    return cityCode == kNoCity ? provinceCode : provinceCode * kCodesPerProvince + cityCode;
}

const app::S_ProvinceCode_Info* Location::province() const
{
    for (const app::S_ProvinceCode_Info& entry : app::globalData().m_provinces) {
        if (entry.code == provinceCode)
            return &entry;
    }
    return nullptr;
}

const app::S_CityCode_Info* Location::city() const
{
    for (const app::S_CityCode_Info& entry : cities()) {
        if (entry.citycode == cityCode)
            return &entry;
    }
    return nullptr;
}

std::span<const app::S_CityCode_Info> Location::cities() const
{
    // The null test must come before `province()->cities` is read.
    if (!province() || !hasCities(provinceCode))
        return {};
    return province()->cities;
}

std::string Location::text() const
{
    if (cityCode == kNoCity)
        return province() ? province()->name : "";
    return city() ? province()->name + city()->cityname : "";
}

} // namespace profile
