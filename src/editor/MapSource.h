#pragma once

#include "engine/object/Class.h"

namespace vorpel {

/// The environment in which a level is played.
enum class MapSource {
    env_junshijidi = 1,
    env_weisuofangjian,
    env_yixingshamo_1,
    env_yixingshamo_2,
    env_junshijidi_boss,
    env_bingfengzhidi_01,
    env_bingfengzhidi_02,
    env_rongyankuangchan_01,
    env_rongyankuangchan_02,
    env_hedianzhan01,
    env_hedianzhan,
    env_jinbi,
};

void Describe(Class<MapSource>& c);

/// Its name, or its number where it has none.
std::string MapSourceName(MapSource source);

/// Takes a name or a number; throws for anything else.
MapSource ParseMapSource(std::string_view text);

} // namespace vorpel
